#include "platform/assets/Sprite.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <ranges>
#include <system_error>

#include <fmt/format.h>

#include "platform/assets/ImageEncoders.h"
#include "platform/assets/KeptPixels.h"
#include "platform/assets/SpriteFrame.h"
#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/crypto/Gzip.h"
#include "platform/qt/Conversions.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

/// Drawings that take longer than this to paint are kept as pixels in the data folder, so that the next start finds
/// them ready: a large drawing can take half a second on a slow machine. Reading the pixels back is many times quicker
/// than painting them for all but the smallest drawings, and a scene that comes in paints a hundred drawings of a few
/// milliseconds each, which side by side hold up its first frame as long as a few large ones would.
constexpr std::chrono::milliseconds WorthKeeping{2};

/// What the calling thread has spent on the processor: what a paint costs, whatever else the machine runs meanwhile,
/// so that the drawings that are kept do not depend on the load.
std::chrono::nanoseconds ThreadTime() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

QSize PixelsOf(const Sprite& sprite) { return {RoundToInt(sprite.Size().X), RoundToInt(sprite.Size().Y)}; }

/// The size that a drawing gives itself in its first element, if it is a plain number of pixels. Reading that alone
/// is many times quicker than reading the whole drawing, which is read again when it is painted.
std::optional<QSize> DeclaredSizeOf(const Path& file) {
  QFile source(ToQt(file.native()));
  if (!source.open(QIODevice::ReadOnly)) return std::nullopt;
  QXmlStreamReader reader(&source);
  while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
  }
  if (!reader.isStartElement() || reader.name() != u"svg") return std::nullopt;
  const auto length = [&](const QString& name) -> std::optional<double> {
    QStringView text = reader.attributes().value(name).trimmed();
    if (text.endsWith(u"px")) text.chop(2);
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && value > 0 ? std::optional(value) : std::nullopt;
  };
  const auto width = length("width"), height = length("height");
  if (!width || !height) return std::nullopt;
  return QSizeF(*width, *height).toSize();
}

/// Kept pixels are the painted image's own bytes, packed. A scene that comes in unpacks dozens of them before its first
/// frame, and that is many times quicker than decoding as many PNG images.
std::optional<QImage> ReadKept(const Path& kept, const QSize& pixels) {
  const std::optional<std::string> packed = Files::TryRead(kept);
  if (!packed) return std::nullopt;
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  const std::span bytes(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
  // A file that has been cut short or garbled does not unpack to the size of the picture.
  if (!Gzip::DecompressInto(AsBytes(*packed), bytes)) return std::nullopt;
  return image;
}

bool WriteKept(const QImage& image, const Path& file) {
  const ByteView bytes(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
  const Bytes packed = Gzip::Compress(bytes, Gzip::Packing::Quick);
  QFile written(ToQt(file.native()));
  return written.open(QIODevice::WriteOnly) &&
         written.write(reinterpret_cast<const char*>(packed.data()), std::ssize(packed)) == std::ssize(packed) &&
         written.flush();
}

QImage Painted(QSvgRenderer& drawing, const QSize& pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  drawing.render(&painter);
  return image;
}

/// Paints the drawing in the file, or reads the pixels that an earlier paint kept. The drawing is read for the paint
/// only: what Qt makes of a drawing takes many times the file's size, and sprites may be held for as long as the game
/// runs, while their pixels are kept by those who show them.
QImage PaintedOrKept(const Path& file, const QSize& pixels, const std::optional<Path>& kept) {
  // A file that cannot be read is painted again, and replaced.
  if (std::optional<QImage> image = kept ? ReadKept(*kept, pixels) : std::nullopt) return *std::move(image);

  const auto started = ThreadTime();
  QSvgRenderer drawing(ToQt(file.native()));
  QImage image = Painted(drawing, pixels);
  if (!kept || ThreadTime() - started < WorthKeeping) return image;
  std::error_code error;
  std::filesystem::create_directories(kept->parent_path(), error);
  // Written beside, then moved, so that a game that ends meanwhile leaves no half file. A drawing may be painted on
  // the main thread while another thread paints it ahead, so each paint writes a file of its own.
  static std::atomic<unsigned> paints = 0;
  const Path written = Path(*kept).concat(fmt::format(".{}.part", paints++));
  if (error || !WriteKept(image, written)) {
    std::filesystem::remove(written, error);
    static std::atomic<bool> warned = false;
    if (warned.exchange(true)) return image;
    // This may run on another thread, and the log's listeners belong to the main thread.
    FrameLoop::Post({Lifetime::Forever(), [message = fmt::format("Cannot keep the pixels of {} in {}", file.string(),
                                                                 kept->parent_path().string())] {
                       EngineLog::Write(LogSeverity::Warning, message);
                     }});
    return image;
  }
  std::filesystem::rename(written, *kept, error);
  return image;
}

/// Drawings painted ahead on other threads, in the order in which they were asked for, each until a Render takes it.
/// A scene that comes in asks for all its drawings before the first of them is shown, so that they are painted side by
/// side rather than one after another.
class Ahead {
 public:
  using Key = std::pair<std::string, std::pair<int, int>>;

  /// True if the drawing is painted. If it is not, it is painted soon, unless it is already on its way.
  bool Ask(const Key& key, Path file, QSize pixels, std::optional<Path> kept) {
    const std::scoped_lock lock(_mutex);
    Forget();
    const auto [entry, added] = _entries.try_emplace(key);
    if (!added) return entry->second.At == Step::Ready;
    entry->second.Asked = {std::move(file), pixels, std::move(kept)};
    _waiting.push_back(key);
    Start();
    return false;
  }

  /// The pixels, once painted, if they were asked for. A paint under way is waited for; one that has not begun is left
  /// to the caller.
  std::optional<QImage> Take(const Key& key) {
    std::unique_lock lock(_mutex);
    Forget();
    const auto found = _entries.find(key);
    if (found == _entries.end()) return std::nullopt;
    if (found->second.At == Step::Waiting) {
      std::erase(_waiting, key);
      _entries.erase(found);
      return std::nullopt;
    }
    _painted.wait(lock, [&] { return found->second.At == Step::Ready; });
    QImage image = std::move(found->second.Image);
    _held -= BytesOf(found->second.Asked.Pixels);
    _entries.erase(found);
    Start();
    return image;
  }

 private:
  enum class Step { Waiting, Painting, Ready };
  struct PaintRequest {
    Path File;
    QSize Pixels;
    std::optional<Path> Kept;
  };
  struct Entry {
    Step At = Step::Waiting;
    PaintRequest Asked;
    QImage Image;
    std::chrono::steady_clock::time_point PaintedAt;
  };

  /// What painted pixels may take, with those that are being painted, before the next paint waits for a Render.
  static constexpr qsizetype Budget = 64 << 20;
  /// Pixels that nobody has taken by then are dropped: whoever asked for them no longer shows them.
  static constexpr std::chrono::seconds Unclaimed{2};

  static qsizetype BytesOf(QSize pixels) { return qsizetype(pixels.width()) * pixels.height() * 4; }

  /// Starts as many painters as there are threads for them and paints to do.
  void Start() {
    while (_painters < _pool.maxThreadCount() && !_waiting.empty() && _held < Budget) {
      ++_painters;
      _pool.start([this] { Paint(); });
    }
  }

  void Paint() {
    std::unique_lock lock(_mutex);
    while (!_waiting.empty() && _held < Budget) {
      const Key key = _waiting.front();
      _waiting.pop_front();
      Entry& entry = _entries.at(key);
      entry.At = Step::Painting;
      _held += BytesOf(entry.Asked.Pixels);
      const PaintRequest job = entry.Asked;
      lock.unlock();
      QImage image = PaintedOrKept(job.File, job.Pixels, job.Kept);
      lock.lock();
      // Only Take removes an entry that is being painted, and it waits until it is done.
      entry.Image = std::move(image);
      entry.At = Step::Ready;
      entry.PaintedAt = std::chrono::steady_clock::now();
      _painted.notify_all();
    }
    --_painters;
  }

  void Forget() {
    const auto before = std::chrono::steady_clock::now() - Unclaimed;
    std::erase_if(_entries, [&](const auto& entry) {
      const bool forgotten = entry.second.At == Step::Ready && entry.second.PaintedAt < before;
      if (forgotten) _held -= BytesOf(entry.second.Asked.Pixels);
      return forgotten;
    });
    Start();
  }

  std::mutex _mutex;
  std::condition_variable _painted;
  std::map<Key, Entry> _entries;
  std::deque<Key> _waiting;
  qsizetype _held = 0;
  int _painters = 0;
  QThreadPool _pool;
};

/// Never destroyed, as its threads may still paint when the game ends.
Ahead& PaintedAhead() {
  static auto* const ahead = new Ahead;
  return *ahead;
}

/// The pixels that were rendered in this frame, for a picture that is painted more than once in it: one that lies
/// across the tiles of a still picture is painted into each of them, and each would read its kept pixels or paint it
/// again. They are let go when the next frame begins, so they cost no memory beyond a frame, and the oldest go first
/// if a frame renders more than they may take.
class RenderedThisFrame {
 public:
  std::optional<QImage> Find(const Ahead::Key& key) {
    const std::scoped_lock lock(_mutex);
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
  }

  void Add(const Ahead::Key& key, const QImage& image) {
    const std::scoped_lock lock(_mutex);
    if (image.sizeInBytes() > Budget) return;
    _held += image.sizeInBytes();
    _entries.emplace_back(key, image);
    while (_held > Budget) {
      _held -= _entries.front().second.sizeInBytes();
      _entries.pop_front();
    }
  }

  void Forget() {
    const std::scoped_lock lock(_mutex);
    _entries.clear();
    _held = 0;
  }

 private:
  using Entry = std::pair<Ahead::Key, QImage>;
  /// A few tiles of the hub's ground.
  static constexpr qsizetype Budget = 16 << 20;

  std::mutex _mutex;
  std::deque<Entry> _entries;
  qsizetype _held = 0;
};

RenderedThisFrame& Rendered() {
  static auto* const rendered = new RenderedThisFrame;
  return *rendered;
}

}  // namespace

struct Sprite::Data {
  /// The drawing's file, or the key of the pixels.
  std::string Key;
  /// Of a drawing; then it has no pixels.
  std::optional<QSize> DrawingSize;
  QImage Pixels;
};

Sprite::Sprite(const QImage& pixels) {
  if (!pixels.isNull()) _data = std::make_shared<Data>(std::to_string(pixels.cacheKey()), std::nullopt, pixels);
}

Sprite Sprite::Load(std::string_view address) {
  // What is kept of a drawing is its name and size, and reading them takes a look at its file: a picture that turns
  // from one drawing to another and back, as a walker's steps do, finds them here.
  static std::map<Path, std::shared_ptr<Data>> loaded;
  const auto file = Paths::OfAddress("sprites", address, ".svg");
  if (!file || !Files::Exists(*file)) return {};

  Sprite sprite;
  sprite._data = loaded[*file];
  if (!sprite) {
    std::optional<QSize> size = DeclaredSizeOf(*file);
    if (!size) {
      const QSvgRenderer drawing(ToQt(file->native()));
      if (drawing.isValid()) size = drawing.defaultSize();
    }
    if (size) loaded[*file] = sprite._data = std::make_shared<Data>(file->string(), *size, QImage());
  }
  return sprite;
}

Sprite Sprite::Decode(ByteView bytes) {
  constexpr int largestSide = 8192;
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  QImageReader reader(&buffer);
  if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format())) return {};
  if (reader.size().width() > largestSide || reader.size().height() > largestSide) return {};
  reader.setAutoTransform(true);
  return Sprite(reader.read());
}

std::string Sprite::Key() const { return _data ? _data->Key : std::string(); }

Vector2 Sprite::Size() const {
  if (!_data) return {};
  return FromQt(QSizeF(_data->DrawingSize.value_or(_data->Pixels.size())));
}

Sprite Sprite::Scaled(int width, int height) const { return Sprite(Render({width, height})); }

Sprite Sprite::ShrunkTo(int longestSide) const {
  const QSize size = PixelsOf(*this);
  if (std::max(size.width(), size.height()) <= longestSide) return *this;
  return Sprite(Render(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1})));
}

Sprite Sprite::QuarterTurned(bool clockwise) const {
  return Sprite(Render(PixelsOf(*this)).transformed(QTransform().rotate(clockwise ? 90 : -90)));
}

Bytes Sprite::Encode(Format format, int quality) const {
  const QImage pixels = Render(PixelsOf(*this));
  if (format == Format::Exr) return EncodeExr(pixels);
  if (format == Format::Tga) return EncodeTga(pixels);
  QBuffer buffer;
  pixels.save(&buffer, format == Format::Png ? "PNG" : "JPEG", format == Format::Png ? -1 : quality);
  return {buffer.data().begin(), buffer.data().end()};
}

QImage Sprite::Render(const QSize& pixels) const {
  if (!_data || pixels.isEmpty()) return {};
  if (!_data->DrawingSize) {
    return _data->Pixels.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  const Ahead::Key key{_data->Key, {pixels.width(), pixels.height()}};
  if (std::optional<QImage> rendered = Rendered().Find(key)) return *std::move(rendered);
  std::optional<QImage> image = PaintedAhead().Take(key);
  if (!image)
    image = PaintedOrKept(_data->Key, pixels, KeptPixels::FileOf(_data->Key, pixels.width(), pixels.height()));
  Rendered().Add(key, *image);
  return *std::move(image);
}

void BeginSpriteFrame() { Rendered().Forget(); }

bool Sprite::Prepare(const QSize& pixels) const {
  if (!_data || !_data->DrawingSize || pixels.isEmpty()) return true;
  if (Rendered().Find({_data->Key, {pixels.width(), pixels.height()}})) return true;
  // Where the pixels are kept is found here, on the thread that may change the data folder.
  return PaintedAhead().Ask({_data->Key, {pixels.width(), pixels.height()}}, Path(_data->Key), pixels,
                            KeptPixels::FileOf(_data->Key, pixels.width(), pixels.height()));
}

}  // namespace Platform
