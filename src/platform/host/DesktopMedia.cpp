/*
 * Stands in for gallery, camera and share sheet with a file picker and the clipboard.
 */
#include "platform/host/DesktopMedia.h"

#include "platform/device/Clipboard.h"
#include "platform/text/Strings.h"
#include "platform/widgets/FilePicker.h"

namespace Platform {

template <class TSource>
IPictureSource::Choice DesktopPictureSource<TSource>::Choose(std::string title) {
  // The exchange empties NextPicture, so a preset picture serves one call and the next opens the
  // dialog.
  return NextPicture ? FromResult(std::exchange(NextPicture, std::nullopt)) : FilePicker::PickImage(std::move(title));
}

IGallery::Choice DesktopGallery::PickImage(std::string title) { return Choose(std::move(title)); }

ICamera::Choice DesktopCamera::TakePicture(std::optional<int> /*maxSize*/, bool /*preferFrontCamera*/) {
  return Choose("");
}

void DesktopShareSheet::Share(const ShareData& data) {
  std::vector<std::string> lines{data.Title, data.Subject, data.Text};
  lines.insert(lines.end(), data.Files.begin(), data.Files.end());
  // Empty parts go before joining, or they would leave blank lines.
  std::erase(lines, "");
  Clipboard::SetText(Join(lines, "\n"));
}

}  // namespace Platform
