/*
 * Records picture requests instead of loading anything: both QueueLoadAvatar overloads end up in
 * Requests, in the order they came. A test answers by calling the callback kept in a request, for
 * example with Picture(). Uploads, removal and the camera do nothing.
 */
#pragma once

#include <vector>

#include "profile/avatars/IAvatarService.h"
#include "profile/avatars/IPtdBotAvatarService.h"

namespace Testing {

using namespace Platform;
namespace Avatars = CV::Framework::Avatars;

/// Keeps each request for a picture, for the test to answer. Its bots are "Bot 1", "Bot 2" and so on.
struct FakeAvatars final : Avatars::IAvatarService, Plumtide::Profile::Avatars::IPtdBotAvatarService {
  DESCRIBE_BASES(FakeAvatars, IAvatarService, IPtdBotAvatarService)
  using DialogData = std::optional<Avatars::PermissionDialogData>;

  static Sprite Picture() { return Sprite::Load("Avatars/bot_01"); }

  void QueueLoadAvatar(const Avatars::AvatarModelRequest& request) override { Requests.push_back(request); }
  // Packs the loose arguments into the same request type as the other overload, so a test reads
  // one list however the picture was asked for.
  void QueueLoadAvatar(std::string userName, const Avatars::AvatarSize& size, Callback<void(Sprite)> loaded) override {
    Requests.push_back({std::move(userName), size, std::move(loaded)});
  }
  // The method is const, which is why the counter is mutable. It counts up before formatting, so
  // the first name has the number 1.
  std::string GetRandomBotUsername() const override { return fmt::format("Bot {}", ++BotsNamed); }

  void UploadAvatar(const Avatars::TextureUploadConfig&, const Avatars::TextureUploadParameters&) override {}
  void UploadFromGallery(std::string, Avatars::UploadConfig, Avatars::TextureUploadParameters,
                         const DialogData&) override {}
  void TakeImageFromCamera(Avatars::UploadConfig, Avatars::TextureUploadParameters, bool, const DialogData&) override {}
  void RemoveAvatar() override {}
  // The callback is dropped, so code that waits for a default avatar gets no answer from here.
  void GetDefaultAvatar(int, Callback<void(Sprite)>) override {}
  int DefaultAvatarsCount() const override { return 0; }

  std::vector<Avatars::AvatarModelRequest> Requests;
  mutable int BotsNamed = 0;
};

}  // namespace Testing
