/*
 * Drives the welcome letter and its name dialog as a player would, with the test in the place of
 * the server. The fixture opens the letter through the window system and records three things:
 * taps on sign, rename requests and accepted names. Propose goes from the letter through the name
 * dialog to the confirmation. A tap on dialog/first then sends the request, and Answer replies to
 * the latest one. A name counts as accepted only after a successful answer, or at once if it is
 * the name the player already has.
 */
#include "accounts/users/UsersSignals.h"
#include "engine/core/PtdFactory.h"
#include "platform/widgets/InputField.h"
#include "profile/player/PTDProfileModel.h"
#include "profile/profilescreen/ProfileScreen.h"
#include "profile/profilescreen/Rename.h"
#include "tutorial/stages/FtueStageViews.h"
#include "tutorial/stages/NameSelection/NameSelectionLetter.h"
#include "ui/SharedUiTest.h"

using CV::Framework::Users::Rest::Requests::UserRenameRequestSignal;
using CV::Framework::Users::Rest::Response::UserRenameResponseSignal;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace CV::Framework::Users;
using Scenes::FTUE::NameSelection::UI::Letter::NameSelectionLetterPresenter;
using Scenes::FTUE::NameSelection::UI::Letter::NameSelectionLetterView;
using testing::ElementsAre;
using testing::IsEmpty;

/// The welcome letter in a scene with the real rename service, whose web answers the test gives.
class NameSelectionLetter : public SharedUiTest {
 protected:
  // The order matters: the views are registered first, the factory is resolved only after Enter
  // has bound it in the scene, and the presenter is registered before Open asks for it.
  NameSelectionLetter() {
    Profile::Screen::RegisterProfileScreenViews();
    Scenes::FTUE::RegisterFtueStageViews();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    SharedUiTest::Enter([](Container& scene) {
      Profile::Screen::InstallRename(scene);
      scene.Bind<Engine::Core::PtdFactory>();
    });
    factory = Resolve<Engine::Core::PtdFactory>();
    // Set before the letter opens, as the name dialog starts with this name in its field.
    Resolve<Plumtide::Profile::PTDProfileModel>()->SetUserName("Guest 4711");
    Registration().Register<NameSelectionLetterPresenter>(factory.get(), [this](Ref<Node> parent) {
      return factory->InstantiateObject<NameSelectionLetterView>("CommonUI/FTUE/NameSelection/WelcomeLetterPopUp",
                                                                 std::move(parent));
    });
    letter = Windows().Open<NameSelectionLetterPresenter>();
    // Subscribed right after opening and before a test can tap, so signTaps and accepted hold
    // everything from the first tap on.
    letter->SignButtonClicked.Subscribe(Services.get(), [this] { ++signTaps; });
    letter->NameSuccesfullyEntered.Subscribe(Services.get(),
                                             [this](const std::string& name) { accepted.push_back(name); });
    player.WaitFor("welcomeLetter");
    StepFor(500ms);
  }

  /// Taps sign, writes the name in place of what the field holds, and accepts it.
  void Propose(std::string_view name) {
    // Needs a letter whose sign button has been enabled, and returns with the confirmation open
    // but not yet answered.
    player.Tap("welcomeLetter/sign");
    // Emptied first so that the typed name stands alone and is not added to the one already there.
    player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("");
    player.Type("nameDialog/name", name);
    player.Tap("nameDialog/accept");
    player.WaitFor("dialog/first");
  }

  void Answer(bool success, std::string error = "") {
    UserRenameResponseSignal response;
    response.Success = success;
    // Echoes the name of the latest request, so a request must have been recorded before: back()
    // on an empty vector is undefined.
    response.NewUserName = renames.back().Username;
    if (!success) response.ErrorInfo = {.Message = std::move(error)};
    Signals->Send(response);
    StepFor(500ms);
  }

  std::shared_ptr<Engine::Core::PtdFactory> factory;
  std::shared_ptr<NameSelectionLetterPresenter> letter;
  const std::vector<UserRenameRequestSignal>& renames = Record<UserRenameRequestSignal>();
  std::vector<std::string> accepted;
  int signTaps = 0;
};

TEST_F(NameSelectionLetter, AConfirmedNameIsRenamedOnTheServerAndSignsTheLetter) {
  // The sign button is hidden until SetButtonEnabled(true), which the stage's script would
  // otherwise call.
  EXPECT_FALSE(player.Sees("welcomeLetter/sign"));
  letter->SetButtonEnabled(true);
  player.Tap("welcomeLetter/sign");
  EXPECT_EQ(signTaps, 1);
  player.WaitFor("nameDialog");
  StepFor(500ms);
  EXPECT_EQ(player.WaitFor("nameDialog/name")->GetComponent<InputField>()->Text(), "Guest 4711");
  player.Screenshot("ftue-letter-name");

  // Propose taps sign once more, which makes the second tap counted below.
  Propose("Marlene");
  EXPECT_EQ(signTaps, 2);
  EXPECT_THAT(player.TextOf("dialog/message"), testing::HasSubstr("Marlene"));
  StepFor(500ms);
  player.Screenshot("ftue-letter-confirm");
  // Only this confirmation sends the request; accepting in the name dialog just opened the
  // question.
  player.Tap("dialog/first");
  StepFor(300ms);
  ASSERT_THAT(renames, testing::SizeIs(1));
  EXPECT_EQ(renames[0].Username, "Marlene");
  // The overlay keeps the name dialog from a second name while the first is on its way.
  EXPECT_THROW(player.Tap("nameDialog/accept", 200ms), std::exception);
  EXPECT_THAT(accepted, IsEmpty());

  // The success closes the name dialog, writes the signature and reports the name, none of which
  // had happened while the request was out.
  Answer(true);
  EXPECT_FALSE(player.Sees("nameDialog"));
  EXPECT_EQ(player.TextOf("welcomeLetter/signature"), "~Marlene &");
  EXPECT_THAT(accepted, ElementsAre("Marlene"));
  letter->SetButtonEnabled(false);
  StepFor(100ms);
  player.Screenshot("ftue-letter-signed");
}

TEST_F(NameSelectionLetter, ARefusedNameLeavesTheDialogOpenForAnother) {
  letter->SetButtonEnabled(true);
  Propose("Devade");
  player.Tap("dialog/first");
  // This message is the one the client turns into its own text about a name already taken.
  Answer(false, Profile::Screen::UserRenameManager::NameAlreadyExistsErrorMessage);
  EXPECT_EQ(player.TextOf("dialog/message"), "Somebody plays under this name already. Try another one.");
  // The same button now belongs to the error message and closes it, with the name dialog still
  // open beneath.
  player.Tap("dialog/first");
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("nameDialog"));
  EXPECT_FALSE(player.Sees("welcomeLetter/signature"));
  EXPECT_THAT(accepted, IsEmpty());

  // Cancelling the confirmation keeps the dialog with the name as it stands.
  player.Tap("nameDialog/accept");
  player.Tap("dialog/second");
  StepFor(500ms);
  EXPECT_EQ(player.Find("nameDialog/name")->GetComponent<InputField>()->Text(), "Devade");
  // Still the one request from the first try: the cancelled confirmation sent nothing.
  EXPECT_THAT(renames, testing::SizeIs(1));

  // Written straight into the open dialog, without Propose, which would go through the letter's
  // sign button again.
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("Devade's Friend");
  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  // The answer takes its name from the newest request, now "Devade's Friend", and not from the
  // refused "Devade".
  Answer(true);
  EXPECT_THAT(accepted, ElementsAre("Devade's Friend"));
}

TEST_F(NameSelectionLetter, TheOwnNameIsAcceptedWithoutARequestAndAnEmptyOneNotAtAll) {
  Speak("de");
  letter->SetButtonEnabled(true);
  StepFor(300ms);
  player.Screenshot("ftue-letter-de");
  player.Tap("welcomeLetter/sign");
  const Ref<InputField> field = player.WaitFor("nameDialog/name")->GetComponent<InputField>();
  field->SetText("");
  StepFor(100ms);
  // With an empty field the accept button cannot be tapped, so Tap gives up after 200 ms and
  // throws.
  EXPECT_THROW(player.Tap("nameDialog/accept", 200ms), std::exception);

  field->SetText("Guest 4711");
  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  StepFor(500ms);
  // The name equals the profile's own, so the letter is signed without an Answer from the test.
  EXPECT_THAT(renames, IsEmpty());
  EXPECT_THAT(accepted, ElementsAre("Guest 4711"));
  EXPECT_EQ(player.TextOf("welcomeLetter/signature"), "~Guest 4711 &");
}

}  // namespace
}  // namespace Testing
