#pragma once

// The device's gallery, camera and share sheet.

#include <optional>
#include <string>
#include <vector>

#include "platform/reflection/Describe.h"
#include "platform/storage/Paths.h"
#include "platform/tasks/Task.h"

namespace Platform {

enum class MediaPermission { Denied, Granted, ShouldAsk };
DESCRIBE_ENUM(MediaPermission, Denied, Granted, ShouldAsk)

/// A source of pictures that the player must allow the game to use.
class IPictureSource {
 public:
  /// The picture's file; none if the player cancels.
  using Choice = Task<std::optional<Path>>;

  virtual ~IPictureSource() = default;
  virtual MediaPermission CheckPermission() const = 0;
  virtual MediaPermission RequestPermission() = 0;
  /// The page of the system's settings on which a denied permission can be given.
  virtual bool CanOpenSettings() const = 0;
  virtual void OpenSettings() = 0;
};

class IGallery : public IPictureSource {
 public:
  virtual Choice PickImage(std::string title) = 0;
};

class ICamera : public IPictureSource {
 public:
  /// As a JPEG file, with no side longer than `maxSize` if that is given.
  virtual Choice TakePicture(std::optional<int> maxSize, bool preferFrontCamera) = 0;
};

struct ShareData {
  std::string Subject;
  std::string Text;
  std::string Title;
  std::vector<Path> Files;
};

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void Share(const ShareData& data) = 0;
};

}  // namespace Platform
