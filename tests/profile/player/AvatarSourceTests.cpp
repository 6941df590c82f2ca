/*
 * Checks where avatar pictures and bot names come from: suggested friends and web presets for
 * bots, Facebook for a linked account, and the desktop camera. Each test binds the services it
 * needs to the container of WebApiTest, starts them where they take part in messages, and then
 * looks at the sprite that a callback or a task hands back.
 */
#include "accounts/users/SsoInfoService.h"
#include "game/round/messages/RoundSyncs.h"
#include "platform/host/DesktopMedia.h"
#include "platform/outside/ConsentPrompt.h"
#include "platform/storage/Files.h"
#include "profile/avatars/CameraSystem.h"
#include "profile/avatars/FbAvatarLoaders.h"
#include "profile/avatars/PtdBotAvatarService.h"
#include "services/cache/CacheSystemInstaller.h"
#include "social/friends/FriendWebSignals.h"
#include "social/friends/IFriendListService.h"
#include "support/network/WebApi.h"

using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;

namespace Testing {
namespace {

using namespace CV::Framework::Avatars;
using namespace CV::Framework::Friends;
using namespace CV::Framework::Users;
using namespace Plumtide::Profile::Avatars;

// Keeps nothing but the limit of the last request for suggestions. It sends no answer, so a test
// has to send SuggestedFriendsResponse itself.
struct QuietFriendList final : IFriendListService {
  DESCRIBE_BASES(QuietFriendList, IFriendListService)
  void AddFriend(const std::string&) override {}
  void AnswerFriendshipRequest(int, bool) override {}
  void RemoveFriend(int) override {}
  void CancelFriendshipRequest(int) override {}
  void SyncFacebookFriends() override {}
  void RequestSuggestedFriends(int limit) override { Asked = limit; }
  int Asked = 0;
};

// Says yes to both questions, whether the account is linked to Facebook and whether the player
// consents, and awaits nothing for either.
struct LinkedAndWilling final : ISsoInfoService, IConsentPrompt {
  DESCRIBE_BASES(LinkedAndWilling, ISsoInfoService, IConsentPrompt)
  Task<std::optional<SsoConnectionInfo>> GetSsoConnectionInfo() override {
    co_return SsoConnectionInfo{.FacebookConnected = true};
  }
  Task<bool> Ask(std::string) override { co_return true; }
};

using AvatarSources = WebApiTest;

TEST_F(AvatarSources, BotsBorrowTheNamesSuggestedForThisRoundAndPresetsComeFromTheWebApi) {
  Plumtide::Services::CacheSystem::Installer::CacheSystemInstaller::InstallBindings(*Services);
  Services->Bind<QuietFriendList>();
  Services->Bind<PtdBotAvatarService>();
  Services->Start();
  IPtdBotAvatarService& bots = *Services->Resolve<IPtdBotAvatarService>();
  const auto startRound = [&] { static_cast<IMessageSyncSender&>(*Messages).Send(GameLoadedSync()); };

  // The start of a round is what makes the bot service ask for suggestions; nothing has been
  // requested before it.
  startRound();
  EXPECT_EQ(Services->Resolve<QuietFriendList>()->Asked, 25);
  Signals->Send(
      SuggestedFriendsResponse{.SuggestedFriends = {std::vector<SuggestedFriendDto>{{.UserName = "Zed"}, {}}}});
  EXPECT_EQ(bots.GetRandomBotUsername(), "Zed");
  // No answer follows this second request, and "Zed" belonged to the round before. The name must
  // now come from elsewhere and still not be empty.
  startRound();
  EXPECT_THAT(bots.GetRandomBotUsername(), testing::Not(testing::AnyOf("Zed", "")));

  web.On("/presets/default_user_yellow.png",
         {{.Body = ToText(Sprite::Load("Icons/coin").Encode(Sprite::Format::Png))}});
  Sprite preset;
  bots.GetDefaultAvatar(5, {owner, [&](Sprite sprite) { preset = sprite; }});
  EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(preset); }, 1s));
}

TEST_F(AvatarSources, FacebookGivesAPictureOnlyWhileItCanBeReached) {
  Services->Bind<LinkedAndWilling>();
  Services->Bind<LocalFacebookService>();
  Services->Bind<PTDFbAvatarLoader>();
  const auto facebook = Services->Resolve<LocalFacebookService>();
  facebook->LogInWithReadPermissions({"public_profile"});
  Services->Start();
  const auto loader = Services->Resolve<IPTDFbAvatarLoader>();
  EXPECT_TRUE(StepUntil([&] { return loader->IsInitedAndLoggedIn(); }, 1s));

  // The reachable pass comes first, so the second one also shows that a picture loaded earlier is
  // not handed out again once Facebook is out of reach. The task then still completes, with an
  // empty sprite.
  for (const bool reachable : {true, false}) {
    facebook->Reachable = reachable;
    const Task<Sprite> picture = loader->LoadAvatar();
    StepFrames(5);
    EXPECT_EQ(static_cast<bool>(picture.Result()), reachable);
  }
}

TEST_F(AvatarSources, ACameraPictureIsTurnedUpright) {
  Services->Bind<DesktopCamera>();
  Files::Write(data / "photo.jpg", ToText(Sprite::Load("Icons/coin").Scaled(40, 30).Encode(Sprite::Format::Jpeg)));
  Services->Resolve<DesktopCamera>()->NextPicture = data / "photo.jpg";
  Sprite photo;
  const auto camera = Services->Create<CameraSystem>();
  camera->ShowCamera({owner, [&](Sprite sprite) { photo = sprite; }}, nullptr);
  // The file is 40 wide and 30 high, and the sprite has the sides swapped. It is read with no
  // frame in between, so the callback has to run before ShowCamera returns.
  EXPECT_EQ(photo.Size(), (Vector2{30, 40}));

  // Both sizes are exact, which holds only while the pixels are written uncompressed. TGA takes 18
  // + 1200 * 4 = 4818 bytes. EXR adds a prefix to each of the 40 lines: 331 + 640 + 1200 * 16 =
  // 20171.
  constexpr int pixels = 30 * 40, tgaHeader = 18, exrHeader = 331, exrLinePrefix = 16;
  EXPECT_EQ(photo.Encode(Sprite::Format::Tga).size(), tgaHeader + pixels * 4);
  EXPECT_EQ(photo.Encode(Sprite::Format::Exr).size(), exrHeader + 40 * exrLinePrefix + pixels * 16);
}

}  // namespace
}  // namespace Testing
