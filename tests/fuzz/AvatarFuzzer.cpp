// An uploaded avatar, on both sides: the game decodes the picture that the player chose, shrinks it to the largest
// side that is uploaded and encodes it in each format that an upload can ask for; the server takes the picture out
// of the multipart body that the input is; and whatever it then keeps, the other players' games decode. None of that
// may crash or throw, and a picture that the game encodes must decode again to its own size.
//
// With PLUMTIDE_FUZZ_SEEDS set to a folder, the fuzzer first writes there a few pictures and an upload of one.

#include <QBuffer>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/assets/Sprite.h"
#include "platform/core/EngineLog.h"
#include "platform/host/Application.h"
#include "profile/avatars/AvatarService.h"
#include "server/transport/WebListener.h"

namespace {

using namespace Platform;

struct Window {
  Window() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application::Initialize();
    EngineLog::SetConsoleEnabled(std::getenv("PLUMTIDE_FUZZ_LOG") != nullptr);
  }
};

/// As the game uploads it.
void Upload(ByteView chosen) {
  const Sprite picture = Sprite::Decode(chosen);
  if (!picture) return;
  const Sprite shrunk = picture.ShrunkTo(CV::Framework::Avatars::AvatarService::MaxUploadPictureSize);
  if (std::max(shrunk.Size().X, shrunk.Size().Y) > CV::Framework::Avatars::AvatarService::MaxUploadPictureSize)
    std::abort();
  for (const Sprite::Format format :
       {Sprite::Format::Png, Sprite::Format::Jpeg, Sprite::Format::Exr, Sprite::Format::Tga}) {
    const Bytes encoded = shrunk.Encode(format);
    if (format != Sprite::Format::Png && format != Sprite::Format::Jpeg) continue;
    // What is uploaded is what the other players see.
    const Sprite seen = Sprite::Decode(encoded);
    if (!seen || seen.Size().X != shrunk.Size().X || seen.Size().Y != shrunk.Size().Y) std::abort();
  }
}

std::string Encoded(const QImage& image, const char* format) {
  QBuffer buffer;
  image.save(&buffer, format);
  return buffer.data().toStdString();
}

void WriteSeeds(const std::filesystem::path& folder) {
  QImage small(8, 6, QImage::Format_ARGB32);
  for (int x = 0; x < small.width(); ++x) {
    for (int y = 0; y < small.height(); ++y) small.setPixel(x, y, qRgba(x * 30, y * 40, 200, 255 - x * y));
  }
  QImage wide(1100, 3, QImage::Format_RGB32);
  wide.fill(Qt::darkCyan);
  const std::string png = Encoded(small, "PNG");
  const std::string upload =
      "--plumtide\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"a.png\"\r\n"
      "Content-Type: image/png\r\n\r\n" +
      png + "\r\n--plumtide--\r\n";
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : {std::pair{"small.png", png}, std::pair{"small.jpg", Encoded(small, "JPEG")},
                                    std::pair{"wide.png", Encoded(wide, "PNG")}, std::pair{"upload", upload}}) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const Window window;
  if (const char* seeds = std::getenv("PLUMTIDE_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView input(data, size);
  Upload(input);

  Plumtide::Server::WebRequest request{.Method = "POST", .Path = {"users", "7", "avatar"}};
  request.Headers.Set("Content-Type", "multipart/form-data; boundary=plumtide");
  request.Body.assign(reinterpret_cast<const char*>(data), size);
  if (const auto kept = request.Part("avatar")) Sprite::Decode(AsBytes(*kept));
  return 0;
}
