#include "accounts/ui/WaitingController.h"
#include "ui/SharedUiTest.h"
#include "ui/dialogs/DialogController.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Plumtide::Services::AccountRemovalAndSsoUnlinking::NewWaitingController;

struct WaitingDialog : SharedUiTest {
  WaitingDialog() {
    Enter();
    waiting = NewWaitingController(*Scene::Active()->GetContainer());
  }

  std::shared_ptr<CV::Framework::Users::IWaitingController> waiting;
};

TEST_F(WaitingDialog, ShowsUntilItIsHidden) {
  waiting->Show();
  player.WaitFor("dialog");
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("Waiting..."));
  EXPECT_FALSE(player.Sees("dialog/close"));
  waiting->Hide();
  player.WaitUntilGone("dialog");
}

// A flow that is answered at once hides the indicator before the dialog in front has made way for it.
TEST_F(WaitingDialog, HiddenBeforeItsTurnOnTheLayerItCloses) {
  Windows().Open<DialogController>(DialogParameters().WithMessage("In front").WithLocalizedButton("btn_ok"));
  StepFor(500ms);
  waiting->Show();
  waiting->Hide();
  StepFor(2s);
  EXPECT_EQ(player.TextOf("dialog"), "In front OK");

  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("dialog"));
}

}  // namespace
}  // namespace Testing
