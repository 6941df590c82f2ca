#pragma once

// What a desktop has in place of a phone's gallery, camera and share sheet.

#include "platform/outside/Media.h"

namespace Platform {

/// A desktop asks for no permission. Tests play a player who refuses it.
template <class TSource>
class DesktopPictureSource : public Object, public TSource {
 public:
  MediaPermission CheckPermission() const override { return Permission; }
  MediaPermission RequestPermission() override { return Permission = AnswerWhenAsked; }
  bool CanOpenSettings() const override { return false; }
  void OpenSettings() override {}

  MediaPermission Permission = MediaPermission::Granted;
  MediaPermission AnswerWhenAsked = MediaPermission::Granted;
  /// Chosen the next time, without a dialog.
  std::optional<Path> NextPicture;

 protected:
  IPictureSource::Choice Choose(std::string title);
};

/// A file picker.
class DesktopGallery final : public DesktopPictureSource<IGallery> {
 public:
  DESCRIBE_BASES(DesktopGallery, IGallery)
  Choice PickImage(std::string title) override;
};

/// Also a file picker.
class DesktopCamera final : public DesktopPictureSource<ICamera> {
 public:
  DESCRIBE_BASES(DesktopCamera, ICamera)
  Choice TakePicture(std::optional<int> maxSize, bool preferFrontCamera) override;
};

/// Puts what is shared on the clipboard, a line for each part.
class DesktopShareSheet final : public IShareSheet {
 public:
  DESCRIBE_BASES(DesktopShareSheet, IShareSheet)
  void Share(const ShareData& data) override;
};

}  // namespace Platform
