/*
 * Makes what a scene's windows stand on: the main canvas, the two blockers, the window controllers
 * and the buttons around a window. The canvas and blockers are made when first asked for and then
 * kept. Both blockers hang under the canvas, so asking for either one creates the canvas too.
 */
#include "framework/core/windows/WindowManagerFactory.h"

#include "framework/core/windows/Blocker.h"
#include "framework/core/windows/WindowController.h"
#include "platform/container/Container.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"

using CV::Framework::Core::WindowSystem::Windows::WindowControllerBase;

namespace CV::Framework::Core::WindowSystem::Factories {
namespace {

constexpr std::string_view WindowsManagerPath = "Prefabs/Windows/MainCanvas";
constexpr std::string_view BackgroundBlockerPath = "Prefabs/Windows/BackgroundBlocker";
constexpr std::string_view ForegroundBlockerPath = "Prefabs/Windows/ForegroundBlocker";
constexpr std::string_view OutsideAreaButtonPath = "Prefabs/Windows/OutsideAreaButton";

}  // namespace

Ref<Canvas> WindowManagerFactory::GetMainCanvas() {
  if (!_mainCanvas) _mainCanvas = CreateObject<Canvas>(WindowsManagerPath);
  return _mainCanvas;
}

Ref<IBlocker> WindowManagerFactory::GetBackgroundBlocker() {
  if (!_backgroundBlocker)
    _backgroundBlocker = CreateObject<Blocker>(BackgroundBlockerPath, &GetMainCanvas()->GetNode());
  return _backgroundBlocker;
}

Ref<Node> WindowManagerFactory::GetForegroundBlocker() {
  if (!_foregroundBlocker) {
    _foregroundBlocker = CreateObject<Node>(ForegroundBlockerPath, &GetMainCanvas()->GetNode());
    // Set once, at creation. Views share this one node and keep their count of holds on it, so
    // handing out a second would split that count.
    _foregroundBlocker->OverrideSorting(SortingLayer::Foreground);
  }
  return _foregroundBlocker;
}

// `Init` runs before the parameters are applied, so it cannot read them; `InjectInto` comes after
// both. Null parameters are passed on as they are.
std::shared_ptr<WindowControllerBase> WindowManagerFactory::CreateWindowController(WindowType type,
                                                                                   const WindowParameters& parameters) {
  std::shared_ptr<WindowControllerBase> controller = type.Construct();
  DiContainer->Link(*controller);
  controller->Init();
  controller->ApplyInputData(parameters);
  DiContainer->InjectInto(*controller);
  return controller;
}

Ref<Button> WindowManagerFactory::CreateOutsideAreaButton(Node& view) {
  const Ref<Button> button = CreateObject<Button>(OutsideAreaButtonPath, &view);
  Node& area = button->GetNode();
  const Node& canvas = GetMainCanvas()->GetNode();
  const Action cover(&area, [&area, &canvas] {
    area.SetSize(canvas.Size());
    area.SetAnchoredPosition({});
  });
  canvas.SizeChanged.Subscribe(cover);
  // Sizes the button at once; the subscription alone would leave it until the canvas next changes
  // size.
  cover();
  // Behind the view's other children, so that it does not cover the window's own buttons.
  area.SetAsFirstSibling();
  return button;
}

}  // namespace CV::Framework::Core::WindowSystem::Factories
