/*
 * Opens dialogs as the game would, taps them as a player would, and compares the buttons they
 * report. Open steps past the opening before it returns, and its callback appends each answer to
 * one list, so a test reads the outcomes of several dialogs in the order in which they ended. The
 * last test bypasses the dialog controller and goes to the system's dialog, which takes plain
 * callbacks instead of reporting a button.
 */
#include "ui/SharedUiTest.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/NativeWindow.h"

namespace Testing {
namespace {

using namespace Plumtide;
using testing::ElementsAre;

class Dialogs : public SharedUiTest {
 protected:
  Dialogs() { Enter(); }

  void Open(const DialogParameters& parameters) {
    Windows().Open<DialogController>(parameters)->WithResultCallback({&stage, [this](DialogButton button) {
                                                                        results.push_back(button);
                                                                      }});
    StepFor(500ms);
  }

  std::vector<DialogButton> results;
};

TEST_F(Dialogs, ButtonsFillTheSlotsAndReportTheirPlace) {
  Open(DialogParameters()
           .WithTitleKey("error_connectionfailed_title")
           .WithMessage("Remove <b>Wilhelmina-Theodora von Seestern</b> and her 1 250 000 coins from your friends?")
           .WithIcon(Sprite::Load("Icons/gift"))
           .WithCloseButtonActive(true)
           .WithLocalizedButton("btn_retry")
           .WithButton("Maybe")
           .WithButton("Never")
           .WithButton("Dropped"));
  EXPECT_TRUE(WasLogged("button count limit reached"));
  player.Screenshot("dialog-en");
  Speak("de");
  // The language changed while the dialog was open, so a button given by key must translate itself
  // again in place.
  EXPECT_EQ(player.TextOf("dialog/first"), "Noch einmal");

  player.Tap("dialog/second");
  // The tap has already settled the answer. Closing the windows on top of it must not add a second
  // result.
  Windows().CloseWindows(true);
  player.WaitUntilGone("dialog");
  EXPECT_THAT(results, ElementsAre(DialogButton::Second));
}

TEST_F(Dialogs, EveryOtherWayOutHasItsOwnResult) {
  Speak("de");
  Open(DialogParameters().WithTitleKey("error_nobankserver_title").WithMessageKey("error_nobankserver_desc"));
  EXPECT_FALSE(player.Sees("dialog/close") || player.Sees("dialog/first"));
  player.Screenshot("dialog-de");
  player.TapAt({10, 10});
  // Without the click-outside option the tap did nothing, so it is this call that ends the dialog,
  // and the result is None. Had the tap closed it, the list would start with Close.
  Windows().CloseWindows(true);

  Open(DialogParameters().WithCloseOnClickOutside(true));
  StepFor(500ms);
  player.TapAt({10, 10});
  player.WaitUntilGone("dialog");
  Open(DialogParameters().WithCloseButtonActive(true));
  player.Tap("dialog/close");
  EXPECT_THAT(results, ElementsAre(DialogButton::None, DialogButton::Close, DialogButton::Close));
}

TEST_F(Dialogs, ADialogThatIsShownAgainKeepsItsOneContent) {
  int spawned = 0;
  Open(DialogParameters().WithBlueprint("Prefabs/Windows/OutsideAreaButton", {&stage, [&] { ++spawned; }}));
  Open(DialogParameters().WithButton("Back"));
  // Answering the second dialog brings the first one back. Its blueprint must not be spawned
  // again, so the count stays at one.
  player.Tap("dialog/first");
  StepFor(1s);
  EXPECT_TRUE(player.Sees("dialog"));
  EXPECT_EQ(spawned, 1);
}

TEST_F(Dialogs, TheSystemsDialogRunsTheChosenAction) {
  int yes = 0;
  // The second callback is empty, so "no" has to close the dialog with nothing to call. Of the two
  // rounds just one counts.
  for (const char* answer : {"MobileDialogConfirm/no", "MobileDialogConfirm/yes"}) {
    CV::Framework::NativeDialog::Dialog::NativeWindow::OpenDialog("Camera", "Open the settings to allow the camera?",
                                                                  "Settings", "Not now", {&stage, [&] { ++yes; }}, {});
    player.Screenshot("dialog-system");
    player.Tap(answer);
    player.WaitUntilGone("MobileDialogConfirm", 1s);
  }
  EXPECT_EQ(yes, 1);
}

}  // namespace
}  // namespace Testing
