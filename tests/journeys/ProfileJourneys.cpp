// The player's profile screen, by taps in the real game against the local server.

#include "framework/core/shared/IUserModel.h"
#include "platform/host/Stage.h"
#include "platform/widgets/FilePicker.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "server/core/Account.h"
#include "server/core/Store.h"
#include "support/DataFolder.h"
#include "support/journey/WithFaults.h"

namespace Testing {
namespace {

using testing::HasSubstr;

struct Profile : Journey {
  /// A player of another device becomes a friend, whose profile the own player opens from the friend list. Gives
  /// the friend's id and name.
  std::pair<int, std::string> OpenAFriendsProfile() {
    DataFolder otherDevice;
    otherDevice.Use();
    ArriveAtTheMap();
    const int other = UserId();
    const std::string otherName = Name();
    Quit();
    data.Use();
    ArriveAtTheMap();
    const int own = UserId();
    server->Change(own, [&](auto& account) { account.Buddies[other] = Plumtide::Server::BuddyState::Confirmed; });
    server->Change(other, [&](auto& account) { account.Buddies[own] = Plumtide::Server::BuddyState::Confirmed; });
    Quit();
    ArriveAtTheMap();

    player.Tap("clubhouseHud/friends");
    player.WaitFor("friendList");
    StepFor(1s);
    player.Tap("friendList/friends/user_" + otherName + "/open");
    player.WaitFor("profileScreen");
    StepFor(600ms);
    return {other, otherName};
  }

  static std::string Name() { return *Get<CV::Framework::SharedModels::User::IUserModel>().UserName(); }
};

TEST_F(Profile, TheLevelButtonShowsTheOwnProfileWithItsStatistics) {
  ArriveAtTheMap();
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(600ms);
  player.Screenshot("profile");
  EXPECT_EQ(player.TextOf("profileScreen/userName"), Name());
  EXPECT_EQ(player.TextOf("profileScreen/userId"), "ID " + std::to_string(UserId()));
  EXPECT_EQ(player.TextOf("profileScreen/level"), "1");
  EXPECT_EQ(player.TextOf("profileScreen/clubHouseName"), Name() + "`s clubhouse");
  EXPECT_THAT(player.TextOf("profileScreen/estimatedWorth"), testing::StartsWith("$"));

  player.Tap("profileScreen/inventory");
  player.WaitFor("collectibles");
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("profileScreen"));
  player.Tap("inventoryPopUp/close");
  player.WaitFor("profileScreen");
  player.Tap("profileScreen/close");
  player.WaitUntilGone("profileScreen");

  player.Tap("topBar/settings");
  player.WaitFor("settingsPopUp");
  StepFor(400ms);
  player.Tap("settingsPopUp/profile");
  player.WaitFor("profileScreen");
}

TEST_F(Profile, APresetAvatarIsChosenUploadedAndShownAtOnce) {
  ArriveAtTheMap();
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(600ms);
  const auto shown = [&] { return player.Find("profileScreen/avatar")->GetComponent<Platform::Image>()->GetSprite(); };
  const Sprite before = shown();
  const int version = server.AccountOf(UserId()).AvatarVersion;

  player.Tap("profileScreen/editAvatar");
  player.WaitFor("changeAvatar");
  StepFor(800ms);
  EXPECT_EQ(player.TextOf("changeAvatar/counter"), "Avatar 1 of 6");
  EXPECT_FALSE(player.Sees("changeAvatar/previous"));
  player.Tap("changeAvatar/next");
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("changeAvatar/counter"), "Avatar 2 of 6");
  EXPECT_TRUE(player.Sees("changeAvatar/previous"));
  player.Screenshot("change-avatar");

  player.Tap("changeAvatar/selectPreset");
  player.WaitUntilGone("changeAvatar");
  EXPECT_TRUE(StepUntil([&] { return server.AccountOf(UserId()).AvatarVersion > version; }));
  EXPECT_TRUE(shown());
  EXPECT_NE(shown(), before);
  player.Screenshot("profile-new-avatar");
}

TEST_F(Profile, TheDialogForAPictureOfTheOwnCoversTheGameUntilItIsCancelled) {
  ArriveAtTheMap();
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(600ms);
  player.Tap("profileScreen/editAvatar");
  player.WaitFor("changeAvatar");
  StepFor(800ms);
  const auto pickers = [] {
    return Node::Of(&Stage::Current().Root())->GetComponentsInChildren<Platform::FilePicker>().size();
  };
  const Vector2 pick = player.Reach("changeAvatar/pick");
  const Vector2 close = player.Reach("changeAvatar/close");

  player.TapAt(pick);
  StepFor(800ms);
  player.Screenshot("change-avatar-file-dialog");
  EXPECT_EQ(pickers(), 1u);
  EXPECT_TRUE(player.SeesQtText("Choose a picture for your avatar"));
  EXPECT_FALSE(player.CanTap("changeAvatar/pick"));
  EXPECT_FALSE(player.CanTap("changeAvatar/close"));
  // The "+" lies under the dialog, and the close beside it: the one tap lands on the dialog, the other cancels it,
  // and neither reaches the window behind.
  player.TapAt(pick);
  StepFor(500ms);
  EXPECT_EQ(pickers(), 1u);
  player.TapAt(close);
  StepFor(500ms);
  EXPECT_EQ(pickers(), 0u);
  EXPECT_TRUE(player.Sees("changeAvatar"));

  player.Tap("changeAvatar/pick");
  StepFor(800ms);
  EXPECT_TRUE(player.TapQtButton("Cancel"));
  StepFor(500ms);
  EXPECT_EQ(pickers(), 0u);

  // The back key answers the dialog alone; the next one closes the window.
  player.Tap("changeAvatar/pick");
  StepFor(800ms);
  EXPECT_EQ(pickers(), 1u);
  player.PressBack();
  StepFor(500ms);
  EXPECT_EQ(pickers(), 0u);
  EXPECT_TRUE(player.Sees("changeAvatar"));
  player.PressBack();
  player.WaitUntilGone("changeAvatar");
}

TEST_F(Profile, ARenameIsConfirmedAndShownAtOnceAndATakenNameIsRefused) {
  ArriveAtTheMap();
  const std::string taken = "Marigold";
  // Another player, who has the name already.
  server->Change(UserId(), [&](auto&) { server->Get<Plumtide::Server::Store>().Create().Name = taken; });
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(600ms);
  EXPECT_EQ(player.TextOf("profileScreen/renameHint"), "3 renames left");

  const auto rename = [&](std::string_view name) {
    player.Tap("profileScreen/rename");
    player.WaitFor("editField");
    StepFor(400ms);
    auto field = player.Find("editField/input")->GetComponent<Platform::InputField>();
    EXPECT_EQ(field->Text(), Name());
    // As a player who selects the old name and types over it.
    field->SetText("");
    player.Type("editField/input", name);
    player.Screenshot("rename");
    player.Tap("editField/send");
    player.WaitFor("dialog");
    StepFor(400ms);
    EXPECT_THAT(player.TextOf("dialog"), HasSubstr("Change your name?"));
    player.Tap("dialog/first");
    StepFor(800ms);
  };

  // The rules of names stand under the field as the player types, and only a name that keeps them can be sent.
  player.Tap("profileScreen/rename");
  player.WaitFor("editField");
  StepFor(400ms);
  player.Find("editField/input")->GetComponent<Platform::InputField>()->SetText("");
  player.Type("editField/input", "Jo");
  EXPECT_EQ(player.TextOf("editField/brokenRule"), "A name has 3 to 20 characters");
  EXPECT_FALSE(player.CanTap("editField/send"));
  player.Screenshot("rename-too-short");
  player.Type("editField/input", "y!");
  EXPECT_EQ(player.TextOf("editField/brokenRule"), "Only letters and digits, please");
  player.Find("editField/input")->GetComponent<Platform::InputField>()->SetText("Joy");
  StepFrames(2);
  EXPECT_FALSE(player.Sees("editField/brokenRule"));
  EXPECT_EQ(player.TextOf("editField/rule"), "3 to 20 letters and digits");
  EXPECT_TRUE(player.CanTap("editField/send"));
  // Cancel looks the same in the field's dialog and in the question that follows it.
  const std::string cancelColour = player.ColourOf("editField/cancel");
  player.Tap("editField/cancel");
  player.WaitUntilGone("editField");

  rename(taken);
  player.WaitFor("dialog");
  StepFor(400ms);
  EXPECT_THAT(player.TextOf("dialog"), HasSubstr("Name taken"));
  // Its OK is all it has: the back key answers with it.
  player.PressBack();
  player.WaitUntilGone("dialog");
  StepFor(600ms);

  player.Tap("profileScreen/rename");
  player.WaitFor("editField");
  StepFor(400ms);
  player.Find("editField/input")->GetComponent<Platform::InputField>()->SetText("Seashell");
  player.Tap("editField/send");
  player.WaitFor("dialog");
  StepFor(400ms);
  EXPECT_EQ(player.TextOf("dialog/second"), "Cancel");
  EXPECT_EQ(player.ColourOf("dialog/second"), cancelColour);
  player.Tap("dialog/second");
  player.WaitUntilGone("dialog");
  StepFor(400ms);
  EXPECT_NE(server.AccountOf(UserId()).Name, "Seashell");

  rename("Seashell");
  player.WaitFor("profileScreen");
  StepFor(600ms);
  EXPECT_EQ(Name(), "Seashell");
  EXPECT_EQ(player.TextOf("profileScreen/userName"), "Seashell");
  EXPECT_EQ(player.TextOf("profileScreen/renameHint"), "2 renames left");
  EXPECT_EQ(player.TextOf("profileScreen/clubHouseName"), "Seashell`s clubhouse");
  EXPECT_EQ(server.AccountOf(UserId()).Name, "Seashell");

  // The longest name of the widest letters is cut short beside the pencil, and the last rename but one is one.
  const std::string widest(20, 'W');
  rename(widest);
  player.WaitFor("profileScreen");
  StepFor(600ms);
  EXPECT_EQ(player.TextOf("profileScreen/userName"), widest);
  EXPECT_EQ(player.TextOf("profileScreen/renameHint"), "1 rename left");
  player.Screenshot("profile-widest-name");
}

TEST_F(Profile, AFriendsRowOpensTheirProfileWithoutTheOwnersButtons) {
  const auto [other, otherName] = OpenAFriendsProfile();
  player.Screenshot("profile-friend");
  EXPECT_EQ(player.TextOf("profileScreen/userName"), otherName);
  EXPECT_EQ(player.TextOf("profileScreen/userId"), "ID " + std::to_string(other));
  EXPECT_FALSE(player.Sees("profileScreen/rename"));
  EXPECT_FALSE(player.Sees("profileScreen/editAvatar"));
  EXPECT_FALSE(player.Sees("profileScreen/inventory"));
  EXPECT_FALSE(player.Sees("profileScreen/accountSettings"));
  EXPECT_TRUE(player.Sees("profileScreen/friendship/remove"));
  EXPECT_FALSE(player.Sees("profileScreen/friendship/add"));

  player.Tap("profileScreen/visit");
  WaitForState(AppState::FriendClubhouse, 40s);
  player.Screenshot("profile-friend-visit");
}

TEST_F(Profile, RemovingAFriendFromTheirProfileOffersTheFriendshipAgain) {
  const int other = OpenAFriendsProfile().first;
  player.Tap("profileScreen/friendship");
  // Once the server has parted them, the profile offers the friendship again, and no visit.
  player.WaitFor("profileScreen/friendship/add", 10s);
  EXPECT_FALSE(player.Sees("profileScreen/visit"));
  player.Screenshot("profile-friend-removed");
  EXPECT_FALSE(server.AccountOf(UserId()).Buddies.contains(other));
}

/// What the player changes on the own profile while the connection is struck: the name, or the avatar, which is
/// uploaded.
TEST_F(Profile, ATripleTapOnTheRenamesConfirmLeavesTheNextDialogToBeAnswered) {
  ArriveAtTheMap();
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(600ms);
  player.Tap("profileScreen/rename");
  player.WaitFor("editField");
  StepFor(400ms);
  player.Find("editField/input")->GetComponent<Platform::InputField>()->SetText("");
  player.Type("editField/input", "Seashell");
  // A quick hand: the taps after the first come where the next dialog's buttons stand.
  const Vector2 send = player.Reach("editField/send");
  for (int tap = 0; tap < 3; ++tap) {
    player.TapAt(send);
    StepFor(150ms);
  }
  StepFor(1s);
  ASSERT_TRUE(player.Sees("dialog"));
  EXPECT_THAT(player.TextOf("dialog"), HasSubstr("Change your name?"));
  player.Tap("dialog/first");
  ASSERT_TRUE(StepUntil([&] { return server.AccountOf(UserId()).Name == "Seashell"; }, 10s));
}

enum class ProfileChange { Rename, AvatarUpload };

struct ProfileFaults : WithFaults<Profile>, testing::WithParamInterface<std::tuple<ProfileChange, Moment, Fault>> {
  void OpenTheOwnProfile() {
    player.Tap("topBar/level");
    player.WaitFor("profileScreen");
    StepFor(600ms);
  }

  void Rename(std::string_view name) {
    player.Tap("profileScreen/rename");
    player.WaitFor("editField");
    StepFor(400ms);
    player.Find("editField/input")->GetComponent<Platform::InputField>()->SetText("");
    player.Type("editField/input", name);
    player.Tap("editField/send");
    player.WaitFor("dialog");
    StepFor(400ms);
    Hold(moment, "PUT users/{user}/rename");
    player.Tap("dialog/first");
  }

  void UploadAnAvatar() {
    player.Tap("profileScreen/editAvatar");
    player.WaitFor("changeAvatar");
    StepFor(800ms);
    player.Tap("changeAvatar/next");
    StepFor(500ms);
    Hold(moment, "POST users/{user}/avatar");
    player.Tap("changeAvatar/selectPreset");
  }

  const ProfileChange change = std::get<0>(GetParam());
  const Moment moment = std::get<1>(GetParam());
  const Fault fault = std::get<2>(GetParam());
};

TEST_P(ProfileFaults, LeaveThePlayerAtAWorkingScreenWithTheServersBalances) {
  SCOPED_TRACE(fmt::format("{} in a change of the profile, PLUMTIDE_SEED={}", NameOf(fault), seed));
  // An upload that gets no answer fails, and says so.
  AllowError("Failed to upload avatar");
  PlayThrough(
      fmt::format("profile-fault-{}-{}-{}", static_cast<int>(change), static_cast<int>(moment),
                  static_cast<int>(fault)),
      [&] {
        ArriveAtTheMap();
        OpenTheOwnProfile();
        if (change == ProfileChange::Rename) {
          Rename("Seashell");
        } else {
          UploadAnAvatar();
        }
        WaitUntilHeld();
        Inflict(fault);
        PlayOn();
        WaitOutTheHold();
        ExpectTheServersBalances();
        if (moment == Moment::Before && fault == Fault::StalledReply) {
          // The call came through once the game had given up on it, and the server carried it out: the game hears of
          // that when it signs in next.
          Quit();
          ArriveAtTheMap();
        }
        // Once the answer that was held back has come, the game's name is the server's, and the profile opens again,
        // with it and with an avatar.
        const auto held = [&] { return server.AccountOf(UserId()).Name; };
        EXPECT_TRUE(StepUntil([&] { return Name() == held(); }, 90s)) << Name() << " shown, " << held() << " held";
        if (!player.Sees("profileScreen")) {
          player.WaitFor("clubhouseHud/play", 20s);
          OpenTheOwnProfile();
        }
        EXPECT_EQ(player.TextOf("profileScreen/userName"), held());
        // And so are the renames left, which the rename may have spent though its answer was lost.
        const auto left = [&] {
          const int count = 3 - server.AccountOf(UserId()).Renames;
          if (count < 1) return std::string("No renames left");
          return fmt::format("{} {}", count, count == 1 ? "rename left" : "renames left");
        };
        EXPECT_TRUE(StepUntil([&] { return player.TextOf("profileScreen/renameHint") == left(); }, 20s))
            << player.TextOf("profileScreen/renameHint") << " shown, " << left() << " held";
        const auto hasAvatar = [&] {
          return static_cast<bool>(player.Find("profileScreen/avatar")->GetComponent<Platform::Image>()->GetSprite());
        };
        EXPECT_TRUE(StepUntil(hasAvatar, 10s));
      });
}

std::string ProfileFaultName(const testing::TestParamInfo<std::tuple<ProfileChange, Moment, Fault>>& info) {
  constexpr std::array changes{"Rename", "AvatarUpload"};
  const auto [change, moment, fault] = info.param;
  return fmt::format("{}{}{}", CaseNameOf(fault), CaseNameOf(moment), changes.at(static_cast<int>(change)));
}

INSTANTIATE_TEST_SUITE_P(Journeys, ProfileFaults,
                         testing::Combine(testing::Values(ProfileChange::Rename, ProfileChange::AvatarUpload),
                                          EveryMoment(), EveryFault()),
                         ProfileFaultName);

}  // namespace
}  // namespace Testing
