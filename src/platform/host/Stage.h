#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/storage/Paths.h"

class QAnimationDriver;
class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Platform {

struct StageOptions {
  int Width = 1280;
  int Height = 720;
  /// Off, the window is drawn only for a capture, which makes stepped frames cheap.
  bool DrawsFrames = true;
  /// Off, the window opens only with `Show`. Opening it loads the graphics driver, which takes longer than anything
  /// else before the splash, and what starts the game need not wait for that.
  bool Shown = true;
  /// On, Qt lets go of what it has made of the templates that the stage no longer shows once a scene has gone, and one
  /// that comes back is loaded again: from disk where the compiled templates are kept, as the game keeps them, which is
  /// the default; elsewhere it would be compiled again.
  std::optional<bool> ReleasesTemplates;
  /// On, each drawing paints afresh every picture that only has to be sharper, however long that takes, rather than
  /// leave some to a later frame or to another thread: what it draws then does not depend on how quickly the machine
  /// paints. For a window whose frames are stepped by hand and drawn to be captured; a game drawing in real time keeps
  /// its frames short instead.
  bool SharpensAtOnce = false;
};

/// The window with all that it shows. There is one at a time, and it follows the frame loop's clock, as do the
/// animations and timers of its templates. Closing it unloads every scene.
class Stage final : public Object {
 public:
  explicit Stage(StageOptions options = {});
  ~Stage() override;

  static Stage& Current();
  static bool Exists();

  void Resize(int width, int height);
  /// Opens the window, if the options kept it closed.
  void Show();
  Event<> Resized;

  // For the platform layer and for test drivers.
  QQuickWindow& Window() const { return *_window; }
  QQuickItem& Root() const;
  QQmlComponent& Compiled(const Path& file);
  /// Finishes pending layout work, so that positions are those that will be drawn.
  void Layout();

 private:
  void OnWindowResized();
  void EndFrame();
  void ReturnFreedMemory();

  std::unique_ptr<QAnimationDriver> _animations;
  std::unique_ptr<QQmlEngine> _engine;
  std::map<Path, std::unique_ptr<QQmlComponent>> _compiled;
  std::unique_ptr<QQuickWindow> _window;
  std::unique_ptr<QObject> _input;
  std::size_t _scenes = 0;
  int _framesUntilTrim = 0;
  bool _releasesTemplates;
};

}  // namespace Platform
