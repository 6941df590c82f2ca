#include "platform/host/Application.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QTimer>
#include <csignal>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/host/DrawingChoice.h"
#include "platform/host/Stage.h"

namespace Platform::Application {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// After a stall, animations go on from where they were rather than jump to their end.
constexpr Seconds LongestFrame = 333ms;

#ifdef __GLIBC__
/// The size from which the allocator maps a block of its own, which goes back to the system when it is freed.
constexpr int LargeBlock = 1024 * 1024;
#endif

Seconds frameLength = Seconds(1) / 60;
bool keepsCompiledTemplates = false;
volatile std::sig_atomic_t quitRequested = 0;

void ForwardToLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Said wherever there is no desktop session, of a folder that we have no use for.
  if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  // Whatever QML warns of is a fault in a template.
  const bool fromTemplate = message.contains(".qml") || QByteArrayView(context.file).endsWith(".qml");
  LogSeverity severity = LogSeverity::Error;
  if (type == QtDebugMsg || type == QtInfoMsg) severity = LogSeverity::Info;
  if (type == QtWarningMsg && !fromTemplate) severity = LogSeverity::Warning;
  EngineLog::Write(severity, message.toStdString());
}

void WatchWindow(QWindow& window, QObject& context) {
  QObject::connect(&window, &QWindow::windowStateChanged, &context, [paused = false](Qt::WindowState state) mutable {
    const bool minimised = state == Qt::WindowMinimized;
    if (std::exchange(paused, minimised) != minimised) PauseChanged().RaiseGuarded(minimised);
  });
  QObject::connect(&window, &QWindow::activeChanged, &context,
                   [&window] { FocusChanged().RaiseGuarded(window.isActive()); });
}

/// Whether a graphics card may be there. On a Linux desktop, OpenGL drives one through a device of the kernel's direct
/// rendering or of the vendor's own driver; where there is neither, it can only rasterize on the processor. Elsewhere
/// only OpenGL itself can tell.
bool MayHaveGraphicsDevice(const QString& platform) {
#ifdef __linux__
  if (platform != "xcb" && !platform.startsWith("wayland")) return true;
  std::error_code error;
  if (std::filesystem::directory_iterator("/dev/dri", error) != std::filesystem::directory_iterator()) return true;
  return std::filesystem::exists("/dev/nvidiactl", error);
#else
  return true;
#endif
}

/// The name that OpenGL gives its renderer, from a context made only to ask; empty where none can be made.
std::string OpenGLRenderer() {
  QOpenGLContext context;
  if (!context.create()) return {};
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!context.makeCurrent(&surface)) return {};
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  std::string renderer = name != nullptr ? name : "";
  context.doneCurrent();
  return renderer;
}

}  // namespace

void Initialize(const std::optional<Path>& compiledTemplates) {
  if (QCoreApplication::instance() != nullptr) return;
#ifdef __GLIBC__
  // Each thread that paints drawings would otherwise keep the memory it freed in an arena of its own, and the game
  // would grow by tens of megabytes over its first rounds.
  mallopt(M_ARENA_MAX, 2);
  // A picture's pixels, as painted and as the software renderer keeps them for a texture, are blocks of a megabyte
  // and more that come and go as the map pans. Left to itself, the allocator raises the size from which it maps such
  // blocks on their own to the largest one freed so far, and the heap then keeps the holes they leave. With the size
  // fixed, each of them goes back to the system when it is freed: the hub keeps 10 to 20 MB less. A megabyte keeps
  // all of that; the smaller blocks that the start makes and drops by the thousand stay in the heap, where mapping
  // each of them afresh would cost the start some 30 ms.
  mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
  qInstallMessageHandler(ForwardToLog);
  // Items are drawn from the main thread's data, on the main thread's clock.
  qputenv("QSG_RENDER_LOOP", "basic");
  // Else Qt makes a throwaway OpenGL context before the window's, only to learn whether another thread may draw, which
  // the basic loop never asks. On software OpenGL that context costs some 20 ms of the start.
  qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
  // A window that has changed is drawn as soon as the frame's logic is done. Qt waits 5 ms by default, which leaves a
  // frame of logic and drawing too little of its 16.7 ms.
  if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  // Qt 6.4 keeps using a cached template after a type whose properties it aliases has changed, and fails to load it:
  // only a folder that is made anew whenever any template changes may hold them.
  keepsCompiledTemplates = compiledTemplates.has_value();
  if (keepsCompiledTemplates) {
    qputenv("QML_DISK_CACHE_PATH", QByteArray(compiledTemplates->c_str()));
  } else {
    qputenv("QML_DISABLE_DISK_CACHE", "1");
  }
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  static int argumentCount = 1;
  static char name[] = "plumtide";
  static char* arguments[] = {name, nullptr};
  // Never destroyed: Qt's own teardown at exit is slow, and of no use to a process that ends.
  [[maybe_unused]] static auto* const application = new QGuiApplication(argumentCount, arguments);
  // Qt has adopted the user's locale, but numbers in files and on the wire must not depend on it.
  std::setlocale(LC_NUMERIC, "C");
}

bool KeepsCompiledTemplates() { return keepsCompiledTemplates; }

void PrepareDrawing() {
  static bool prepared = false;
  if (std::exchange(prepared, true)) return;
  const QString platform = QGuiApplication::platformName();
  const DrawingFacts facts{.Platform = platform.toStdString(),
                           .QuickBackend = qEnvironmentVariable("QT_QUICK_BACKEND").toStdString(),
                           .RhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND").toStdString(),
                           .AlwaysSoftware = qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE").toStdString(),
                           .GraphicsDevice = MayHaveGraphicsDevice(platform)};
  std::optional<DrawingChoice> choice = ChooseDrawing(facts);
  if (!choice) choice = ChooseDrawingFor(OpenGLRenderer());
  // Qt follows the user's own setting by itself, and a call here would override it.
  if (choice->Software && !choice->ByUser) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  EngineLog::Info(choice->Said());
}

void Run() {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { quitRequested = 1; });

  QTimer timer;
  if (Stage::Exists()) WatchWindow(Stage::Current().Window(), timer);
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  auto previous = SteadyClock::now();
  auto due = previous;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (quitRequested != 0) return QCoreApplication::exit();
    const auto now = SteadyClock::now();
    FrameLoop::Step(std::min<Seconds>(now - std::exchange(previous, now), LongestFrame));
    due = std::max(due + std::chrono::round<SteadyClock::duration>(frameLength), SteadyClock::now());
    timer.start(std::max(0ms, std::chrono::floor<std::chrono::milliseconds>(due - SteadyClock::now())));
  });
  timer.start(0);
  QGuiApplication::exec();
  Quitting().RaiseGuarded();
}

void Quit() { quitRequested = 1; }

void SetTargetFrameRate(int framesPerSecond) { frameLength = Seconds(1) / framesPerSecond; }

Event<bool>& PauseChanged() {
  static Event<bool> event;
  return event;
}

Event<bool>& FocusChanged() {
  static Event<bool> event;
  return event;
}

Event<>& Quitting() {
  static Event<> event;
  return event;
}

std::string Version() { return PLUMTIDE_VERSION; }

std::string Identifier() { return "com.corvane.plumtide"; }

std::string ProductName() { return "Plumtide"; }

}  // namespace Platform::Application
