// The two small profile windows, which no button of the game opens: the default pop-up, which the clubhouse
// registers, and the mini profile. Each is opened as a feature would, in the real clubhouse against the local server.

#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/host/DesktopMedia.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/widgets/Image.h"
#include "profile/profilepopups/ProfilePopUps.h"
#include "server/core/Account.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace CV::Framework::Profile;
using CV::ISignalSubscriber;
using CV::IWindowManager;
using CV::Framework::SharedModels::User::IUserModel;

struct ProfilePopUps : Journey {
  static const IUserModel& User() { return Get<IUserModel>(); }
};

TEST_F(ProfilePopUps, TheDefaultPopUpShowsThePlayerAndTakesAPictureFromTheGallery) {
  ArriveAtTheMap();
  int balanceTaps = 0;
  int avatarTaps = 0;
  Get<ISignalSubscriber>().Subscribe<BalanceClickSignal>(Lifetime::Forever(), [&](const auto&) { ++balanceTaps; });
  Get<ISignalSubscriber>().Subscribe<AvatarClickSignal>(Lifetime::Forever(), [&](const auto&) { ++avatarTaps; });

  Get<IWindowManager>().Open<DefaultProfilePopUpController>();
  player.WaitFor("defaultProfile");
  StepFor(800ms);
  EXPECT_EQ(player.TextOf("defaultProfile/userName"), *User().UserName());
  EXPECT_EQ(player.TextOf("defaultProfile/userId"), "ID " + std::to_string(UserId()));
  EXPECT_EQ(player.TextOf("defaultProfile/balanceAmount"), std::to_string(*User().Balance()));
  player.Screenshot("profile-popup-default");

  player.Tap("defaultProfile/balance");
  EXPECT_EQ(balanceTaps, 1);

  // The gallery is the desktop's file dialog; its next choice is a picture on disk.
  const auto shown = [&] { return player.Find("defaultProfile/avatar")->GetComponent<Platform::Image>()->GetSprite(); };
  const Sprite before = shown();
  const int version = server.AccountOf(UserId()).AvatarVersion;
  Files::Write(data / "photo.png", ToText(Sprite::Load("Icons/gift").Scaled(600, 600).Encode(Sprite::Format::Png)));
  Get<DesktopGallery>().NextPicture = data / "photo.png";
  player.Tap("defaultProfile/changeAvatar");
  EXPECT_EQ(avatarTaps, 1);
  EXPECT_TRUE(StepUntil([&] { return server.AccountOf(UserId()).AvatarVersion > version; }));
  EXPECT_TRUE(StepUntil([&] { return shown() && shown() != before; }));
  StepFor(500ms);
  player.Screenshot("profile-popup-new-avatar");

  player.Tap("defaultProfile/close");
  player.WaitUntilGone("defaultProfile");
  player.Tap("clubhouseHud/catalog");
  player.WaitFor("catalog");
}

TEST_F(ProfilePopUps, TheMiniProfileShowsTheAccountsIdNameAndAddress) {
  ArriveAtTheMap();
  // The framework's mapper registers it along with the default pop-up.
  const auto mapper = Scene::Active()->GetContainer()->Create<ProfileMapper>();
  mapper->Initialize();

  Get<IWindowManager>().Open<MiniProfileController>();
  player.WaitFor("miniProfile");
  StepFor(800ms);
  EXPECT_EQ(player.TextOf("miniProfile/userId"), std::to_string(UserId()));
  EXPECT_EQ(player.TextOf("miniProfile/userName"), *User().UserName());
  // A guest has no address yet.
  EXPECT_EQ(player.TextOf("miniProfile/email"), "");
  player.Screenshot("profile-popup-mini");

  player.Tap("miniProfile/close");
  player.WaitUntilGone("miniProfile");
}

}  // namespace
}  // namespace Testing
