// The name selection's script with the real letter and rename service: the letter opens after Devade's word, its sign
// button comes after two seconds, and the stage ends once a name has been accepted.

#include "accounts/users/UsersSignals.h"
#include "profile/player/PTDProfileModel.h"
#include "profile/profilescreen/ProfileScreen.h"
#include "profile/profilescreen/Rename.h"
#include "tutorial/stage/FtueFactory.h"
#include "tutorial/stages/FtueStageViews.h"
#include "tutorial/stages/NameSelection/NameSelectionFtue.h"
#include "tutorial/stages/StageFakes.h"
#include "ui/SharedUiTest.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace StageFakes;
using Scenes::FTUE::NameSelection::UI::NameSelectionFtueModel;
using Scenes::FTUE::NameSelection::UI::NameSelectionFtuePresenter;
using Scenes::FTUE::NameSelection::UI::NameSelectionFtueView;
using testing::ElementsAre;

// Starts the script in its constructor and closes Devade's story, so each test begins with the
// letter open and its sign button still hidden. The letter, dialogs and rename service are real;
// the story, manager, steps and HUD are fakes whose records the tests read.
class NameSelectionStage : public SharedUiTest {
 protected:
  NameSelectionStage() {
    Profile::Screen::RegisterProfileScreenViews();
    Scenes::FTUE::RegisterFtueStageViews();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Services->Bind<Scenes::FTUE::FtueFactory>();
    SharedUiTest::Enter([this](Container& scene) {
      Profile::Screen::InstallRename(scene);
      // The script is created from the scene's container below, so the fakes have to be bound here
      // first. They exist already, as members are built before the constructor's body runs.
      scene.BindInstance(stories);
      scene.BindInstance(manager);
      scene.BindInstance(steps);
      scene.BindInstance(hud);
    });
    // Must be set before a name is signed: signing exactly this name is what goes through without
    // a request.
    Resolve<Plumtide::Profile::PTDProfileModel>()->SetUserName("Guest 4711");
    const Ref<Node> node = Show(R"(Item { View { type: "NameSelectionFtueView" } })");
    script = Scene::Active()->GetContainer()->Create<NameSelectionFtuePresenter>(
        node->GetComponent<NameSelectionFtueView>(), std::make_shared<NameSelectionFtueModel>());
    script->StartSequence();
    // The script needs these frames to open its story. Without a window at(0) throws, and the
    // letter would not come, since it waits for the story to close.
    StepFrames(2);
    stories->Windows.at(0)->Close();
    player.WaitFor("welcomeLetter");
  }

  /// Writes the name in the letter's name dialog, and confirms it.
  void Sign(std::string_view name) {
    // Works only once the sign button has come, about two seconds after the letter, hence the 2100
    // ms steps before each call. It does not wait for an answer to the rename.
    player.Tap("welcomeLetter/sign");
    player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText(name);
    player.Tap("nameDialog/accept");
    player.Tap("dialog/first");
  }

  std::shared_ptr<FakeStories> stories = std::make_shared<FakeStories>();
  std::shared_ptr<Manager> manager = std::make_shared<Manager>();
  std::shared_ptr<StageFakes::Steps> steps = std::make_shared<StageFakes::Steps>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<NameSelectionFtuePresenter> script;
  const std::vector<CV::Framework::Users::Rest::Requests::UserRenameRequestSignal>& renames =
      Record<CV::Framework::Users::Rest::Requests::UserRenameRequestSignal>();
};

TEST_F(NameSelectionStage, ThePlayersOwnNameEndsTheStageAboutThreeSecondsLaterWithoutARequest) {
  EXPECT_THAT(stories->Told, ElementsAre("NameSelection_1"));
  EXPECT_FALSE(player.Sees("welcomeLetter/sign"));
  // Just past the two seconds after which the sign button is shown.
  StepFor(2100ms);
  Sign("Guest 4711");
  // After the accepted name the signature stays to be read while the sign button is gone. At 2.8 s
  // nothing is reported yet; at 3.3 s the letter is closed and the stage reported once.
  StepFor(1.5s);
  EXPECT_TRUE(player.Sees("welcomeLetter/signature"));
  EXPECT_FALSE(player.Sees("welcomeLetter/sign"));
  StepFor(1.3s);
  EXPECT_EQ(manager->Reports, 0);
  StepFor(0.5s);
  EXPECT_EQ(manager->Reports, 1);
  EXPECT_FALSE(player.Sees("welcomeLetter"));
  EXPECT_TRUE(renames.empty());
  EXPECT_THAT(steps->Reported, ElementsAre("011_nameselect_01_dialogue", "011_nameselect_02_tapSignLetter",
                                           "011_nameselect_03_tapSign"));
}

TEST_F(NameSelectionStage, ARefusedNameKeepsTheLetterOpenAndTheSignTapIsReportedOnce) {
  StepFor(2100ms);
  Sign("Devade");
  // Sent by hand with no error text, so this is the refusal without a known reason. The message it
  // brings is closed by the tap on dialog/first.
  CV::Framework::Users::Rest::Response::UserRenameResponseSignal refusal;
  refusal.Success = false;
  Signals->Send(refusal);
  player.Tap("dialog/first");
  // Longer than the roughly three seconds an accepted name takes to end the stage, so a refusal
  // taken for a success would show here.
  StepFor(5s);
  EXPECT_EQ(manager->Reports, 0);
  EXPECT_TRUE(player.Sees("nameDialog"));

  // The name dialog is still open, so the second name goes straight in and the letter's sign
  // button is not tapped again.
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("Marlene");
  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  CV::Framework::Users::Rest::Response::UserRenameResponseSignal success;
  success.Success = true;
  success.NewUserName = "Marlene";
  Signals->Send(success);
  StepFor(3.5s);
  EXPECT_EQ(manager->Reports, 1);
  EXPECT_EQ(std::ranges::count(steps->Reported, "011_nameselect_02_tapSignLetter"), 1);
}

}  // namespace
}  // namespace Testing
