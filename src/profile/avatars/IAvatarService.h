#pragma once

#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Callback.h"
#include "platform/reflection/Describe.h"
#include "profile/avatars/AvatarSize.h"

namespace CV::Framework::Avatars {

enum class LogType { Avatars };
DESCRIBE_ENUM(LogType, Avatars)

/// Stored for the player as a user config.
struct AvatarData {
  /// 0 while the player has no avatar of their own.
  int CurrentAvatarVersion = 0;
  int AvatarsUploaded = 0;
  DESCRIBE(AvatarData, (), (CurrentAvatarVersion, AvatarsUploaded))
};

struct AvatarModelRequest {
  std::string UserName;
  Avatars::AvatarSize AvatarSize = Avatars::AvatarSize::SQUARE_NORMAL_SIZE;
  /// With no sprite if the download fails.
  Callback<void(Sprite)> OnLoaded;
};

/// Flags for the variants that the server is to make of an upload.
enum class TypeToProcess { None = 0, Raw = 1, Square = 2, Votw = 4, All = 7 };
DESCRIBE_ENUM(TypeToProcess, None, Raw, Square, Votw, All)

constexpr TypeToProcess operator|(TypeToProcess a, TypeToProcess b) {
  return static_cast<TypeToProcess>(static_cast<int>(a) | static_cast<int>(b));
}

enum class ImageEncodingFormat { JPG, PNG, EXR, TGA };
DESCRIBE_ENUM(ImageEncodingFormat, JPG, PNG, EXR, TGA)

struct TextureUploadParameters {
  void Reset() { *this = {.StartX = -1, .StartY = -1, .Width = -1, .Height = -1}; }

  bool CropImage = false;
  int StartX = 0;
  int StartY = 0;
  int Width = 0;
  int Height = 0;
  TypeToProcess TypesToProcess = TypeToProcess::None;
  Avatars::ImageEncodingFormat ImageEncodingFormat = Avatars::ImageEncodingFormat::JPG;
  DESCRIBE(TextureUploadParameters, (), (CropImage, StartX, StartY, Width, Height, TypesToProcess, ImageEncodingFormat))
};

struct UploadConfig {
  Action OnSuccess;
  Action OnFail;
};

struct TextureUploadConfig {
  Sprite Avatar;
  Action OnSuccess;
  Action OnFail;
};

/// The texts of the dialog that offers to open the settings, after a permission was denied for good.
struct PermissionDialogData {
  std::string Title;
  std::string Message;
  std::string OkButtonText;
  std::string CancelButtonText;
};

/// Loads any player's avatar by their name, and changes the player's own.
///
/// Only the latest upload's callbacks run, and none if the player cancels or refuses the permission.
class IAvatarService {
 public:
  virtual ~IAvatarService() = default;

  /// Never calls back for an empty name, or before the server has said where avatars are.
  virtual void QueueLoadAvatar(const AvatarModelRequest& request) = 0;

  virtual void UploadAvatar(const TextureUploadConfig& config, const TextureUploadParameters& parameters) = 0;
  virtual void UploadFromGallery(std::string pickTitle, UploadConfig config, TextureUploadParameters parameters,
                                 const std::optional<PermissionDialogData>& dialogData = {}) = 0;
  virtual void TakeImageFromCamera(UploadConfig config, TextureUploadParameters parameters, bool preferFrontCamera,
                                   const std::optional<PermissionDialogData>& dialogData = {}) = 0;
  virtual void RemoveAvatar() = 0;
};

}  // namespace CV::Framework::Avatars
