#include "platform/host/Stage.h"

#include <QAnimationDriver>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <malloc.h>
#include <private/qquickwindow_p.h>

#include "platform/core/FrameLoop.h"
#include "platform/host/Application.h"
#include "platform/host/EngineTypes.h"
#include "platform/input/InputFilter.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SortingLift.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/RasterItem.h"

namespace Platform {
namespace {

Stage* current = nullptr;

/// Long enough after a scene has gone for Qt to have let go of its items and textures.
constexpr int FramesBeforeTrim = 30;

/// Runs Qt's animations and timers on the game's clock.
class ClockDriver final : public QAnimationDriver {
 public:
  qint64 elapsed() const override {
    return std::chrono::round<std::chrono::milliseconds>(Time::Unscaled() - _startedAt).count();
  }

 private:
  void start() override {
    _startedAt = Time::Unscaled();
    QAnimationDriver::start();
  }

  Seconds _startedAt{};
};

class GameWindow final : public QQuickWindow {
 public:
  explicit GameWindow(bool drawsFrames) : _drawsFrames(drawsFrames) {}

 private:
  bool event(QEvent* event) override {
    return (!_drawsFrames && event->type() == QEvent::UpdateRequest) || QQuickWindow::event(event);
  }

  bool _drawsFrames;
};

/// The first window fixes how Qt Quick draws, for every window after it.
std::unique_ptr<GameWindow> NewWindow(bool drawsFrames) {
  Application::PrepareDrawing();
  return std::make_unique<GameWindow>(drawsFrames);
}

}  // namespace

Stage::Stage(StageOptions options)
    : _animations(std::make_unique<ClockDriver>()),
      _engine(std::make_unique<QQmlEngine>()),
      _window(NewWindow(options.DrawsFrames)),
      _releasesTemplates(options.ReleasesTemplates.value_or(Application::KeepsCompiledTemplates())) {
  if (current != nullptr) throw std::logic_error("There is a stage already");
  current = this;
  // A new stage is a new run of the game: what an earlier one read from the data folder may have changed since.
  Preferences::ReadAfresh();
  KeyStore::ReadAfresh();
  RegisterEngineTypes();
  RasterItem::SharpenAtOnce(options.SharpensAtOnce);
  _animations->install();
  _engine->addImportPath(ToQt((Paths::Content() / "qml").native()));
  _input = std::make_unique<InputFilter>(*_window);

  _window->setTitle(QString::fromStdString(Application::ProductName()));
  _window->setColor(Qt::black);
  Resize(options.Width, options.Height);
  OnSignal(Root(), "widthChanged", {this, &Stage::OnWindowResized});
  OnSignal(Root(), "heightChanged", {this, &Stage::OnWindowResized});
  QObject::connect(
      _window.get(), &QQuickWindow::beforeSynchronizing, _window.get(),
      [window = _window.get()] { RasterItem::PrepareFrame(*window); }, Qt::DirectConnection);
  if (options.Shown) Show();

  FrameLoop::On(Phase::Update).Subscribe(this, [this] { _animations->advance(); });
  FrameLoop::On(Phase::EndOfFrame).Subscribe(this, &Stage::EndFrame);
}

Stage::~Stage() {
  Scene::UnloadAll();
  FrameLoop::Collect();
  _input.reset();
  _window.reset();
  RasterItem::ClearCache();
  RasterItem::SharpenAtOnce(false);
  current = nullptr;
}

Stage& Stage::Current() {
  if (current == nullptr) throw std::logic_error("There is no stage");
  return *current;
}

bool Stage::Exists() { return current != nullptr; }

void Stage::Resize(int width, int height) {
  _window->resize(width, height);
  Root().setSize(QSizeF(width, height));
}

void Stage::Show() { _window->show(); }

void Stage::OnWindowResized() { Resized.Raise(); }

QQuickItem& Stage::Root() const { return *_window->contentItem(); }

QQmlComponent& Stage::Compiled(const Path& file) {
  auto& component = _compiled[file];
  if (!component) component = std::make_unique<QQmlComponent>(_engine.get(), QUrl::fromLocalFile(ToQt(file.native())));
  return *component;
}

void Stage::Layout() {
  QQuickWindowPrivate::get(_window.get())->polishItems();
  SortingLift::FollowAll();
}

void Stage::EndFrame() {
  Node::DestroyMarked();
  // Qt starts new animations, and deletes what QML has let go of, through events that it posts to itself.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Layout();
  ReturnFreedMemory();
}

void Stage::ReturnFreedMemory() {
  // The allocator keeps what a scene has freed for the next one, which then takes memory of its own besides: a round
  // after the hub would hold a third more than it uses. Once a scene has gone, the free memory goes back.
  const std::size_t scenes = Scene::All().size();
  if (scenes < std::exchange(_scenes, scenes)) _framesUntilTrim = FramesBeforeTrim;
  if (_framesUntilTrim > 0 && --_framesUntilTrim == 0) {
    // What the templates' scripts left behind while the scenes came and went lies in the script engine's heap, with
    // what only it still refers to, until that heap next runs out of room: first it goes, then the free memory.
    _engine->collectGarbage();
    // Qt keeps what it has made of a template (its types, bindings and scripts) while a component refers to it: kept
    // here for good, that of every template that the game has shown would stay.
    if (_releasesTemplates) {
      _compiled.clear();
      _engine->trimComponentCache();
    }
    malloc_trim(0);
  }
}

}  // namespace Platform
