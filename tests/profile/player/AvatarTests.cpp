/*
 * Checks how avatar addresses are built and how a picture from the gallery is uploaded, counted
 * and removed. The address test needs only an AvatarConfig. The upload tests share a fixture that
 * runs the avatar services against a fake web API and a desktop gallery whose next picture and
 * permission they set, and then compare the request, the callbacks and the stored AvatarData.
 */
#include "framework/config/user/ObjectUserConfig.h"
#include "platform/host/DesktopMedia.h"
#include "platform/host/Stage.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "profile/ProfileInstaller.h"
#include "profile/avatars/AvatarConfig.h"
#include "profile/avatars/IAvatarService.h"
#include "support/network/WebApi.h"
#include "support/stage/Player.h"

using CV::Framework::UserConfig::Core::Delivery::DirectUserConfigMessageTransmitter;
using CV::Framework::UserConfig::Core::Models::UserConfigModel;
using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;

namespace Testing {
namespace {

using namespace CV::Framework::Avatars;

TEST(AvatarAddresses, AreCompletedAndAlwaysSecure) {
  // In the first pattern the name is lowercased and percent-encoded, so the "<size>" inside it
  // stays text and does not turn into 300, and both http addresses become https. A pattern with a
  // leading slash goes below base and "game"; one without goes below base alone.
  const std::pair<const char*, const char*> cases[]{
      {"http://img/<corvane_platform>/<size>/<name>?from=http://x",
       "https://img/de/300/a%2F..%3Fb%20%3Csize%3E?from=https://x"},
      {"/p/<size>", "https://base/game/p/300"},
      {"p/<size>", "https://base/p/300"},
  };
  AvatarConfig config;
  config.CorvanePlatform = "de";
  config.MobileBaseUrl = "base";
  for (const auto& [pattern, address] : cases) {
    config.AvatarUrl = pattern;
    EXPECT_EQ(config.GetAvatarUrlPath("A/..?b <size>", AvatarSize::SQUARE_NORMAL_SIZE, "game"), address);
  }
  ExpectError("Wasn't able to get SQUARE_PHOTO_URL param");
  EXPECT_EQ(config.GetAvatarUrlPath("ann", AvatarSize::NANO_SIZE, "game"), "");
}

class AvatarUploads : public WebApiTest {
 protected:
  AvatarUploads() {
    Services->Bind<UserConfigModel>();
    Services->Bind<DirectUserConfigMessageTransmitter>();
    Plumtide::Profile::InstallAvatars(*Services);
    Services->Start();
    Auth().SetAuthData(7, "password");
    web.On("/users/7/avatar", {{.Body = R"({"AvatarUrls":{"square":"x"}})"}});
    // Both sides are halved by the upload limit, 2048 by 512 becoming 1024 by 256, so the
    // shrinking shows in the posted size.
    Files::Write(data / "photo.png", ToText(Sprite::Load("Icons/coin").Scaled(2048, 512).Encode(Sprite::Format::Png)));
  }

  void UploadFromGallery(TextureUploadParameters parameters = {}) {
    // Both callbacks append to one string, which therefore tells which of them ran, how often and
    // in what order.
    const UploadConfig config{{owner, [this] { outcomes += "done "; }}, {owner, [this] { outcomes += "failed "; }}};
    Services->Resolve<IAvatarService>()->UploadFromGallery("Choose", config, parameters);
    StepFor(200ms);
  }

  DesktopGallery& Gallery() { return *Services->Resolve<DesktopGallery>(); }
  AvatarData& Stored() { return Services->Resolve<ObjectUserConfig<AvatarData>>()->Data(); }

  std::string outcomes;
  // The file dialog is a window of the game's.
  Stage stage{{.DrawsFrames = false}};
  Player player;
};

TEST_F(AvatarUploads, APickedPictureIsShrunkPostedAndCounted) {
  Stored().AvatarsUploaded = 3;
  Gallery().NextPicture = data / "photo.png";
  // The crop travels in the query only: the posted picture is still the whole one. Each flag of
  // the type mask becomes its own typesToProcess entry.
  UploadFromGallery({true, 10, 20, 300, 300, TypeToProcess::Raw | TypeToProcess::Votw, ImageEncodingFormat::PNG});
  const auto request = web.RequestsTo("/users/7/avatar").at(0);
  EXPECT_EQ(Replace(Replace(request.Query, "%5B", "["), "%5D", "]"),
            "typesToProcess[0]=raw&typesToProcess[1]=votw&cropImage=1&startX=10&startY=20&width=300&height=300");
  EXPECT_TRUE(Contains(request.Body, "filename=\"avatar.png\"") && Contains(request.Body, "image/png"));
  // The body wraps the file in form data, so decoding starts at the PNG signature.
  EXPECT_EQ(Sprite::Decode(AsBytes(request.Body.substr(request.Body.find("\x89PNG")))).Size(), (Vector2{1024, 256}));
  EXPECT_EQ(outcomes, "done ");
  EXPECT_EQ(Stored().CurrentAvatarVersion, 4);

  StepFor(5s);
  Services->Resolve<IAvatarService>()->RemoveAvatar();
  StepFor(200ms);
  // Removal resets the current version to 0 but leaves the upload count at 4.
  EXPECT_EQ(std::pair(Stored().CurrentAvatarVersion, Stored().AvatarsUploaded), std::pair(0, 4));
}

TEST_F(AvatarUploads, WhatIsNotUploadedCountsNothing) {
  Gallery().NextPicture = data / "missing.png";
  UploadFromGallery();

  AllowError("users/7/avatar");
  ExpectError("Failed to upload avatar.");
  web.On("/users/7/avatar", {{.Status = 500}});
  Gallery().NextPicture = data / "photo.png";
  UploadFromGallery();

  ExpectError("Avatar could not be selected because of permission: Denied");
  Gallery().Permission = MediaPermission::ShouldAsk;
  Gallery().AnswerWhenAsked = MediaPermission::Denied;
  UploadFromGallery();
  // Three attempts give two reports: one of them ends without calling either callback.
  EXPECT_EQ(outcomes, "failed failed ");
  EXPECT_EQ(Stored().AvatarsUploaded, 0);
}

TEST_F(AvatarUploads, TheGalleryIsAFileDialogThatCanBeCancelled) {
  // No NextPicture is set here, so the choice stays open until the dialog is answered. Going back
  // completes it with no path instead of failing it.
  const auto choice = Gallery().PickImage("Choose");
  StepFor(1s);
  player.Screenshot("file-picker");
  EXPECT_FALSE(choice.IsCompleted());
  player.PressBack();
  ASSERT_TRUE(StepUntil([&] { return choice.IsCompleted(); }, 2s));
  EXPECT_EQ(choice.Result(), std::nullopt);
}

}  // namespace
}  // namespace Testing
