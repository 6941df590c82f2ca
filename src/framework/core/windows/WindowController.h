#pragma once

#include <memory>

#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowView.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::WindowSystem::FullscreenLoader {
class IFullscreenLoaderManager;
}  // namespace CV::Framework::Core::WindowSystem::FullscreenLoader

namespace CV::Framework::Core::WindowSystem::Windows {

/// The part of a WindowController that does not depend on its view's and its model's classes.
class WindowControllerBase : public Object, public virtual IWindowController, public IWindowManipulation {
 public:
  WindowControllerBase();
  ~WindowControllerBase() override;

  WindowLayer Layer() const override { return WindowLayer::Default; }
  WindowState State() const final;
  void Close() override;
  /// Comes as soon as the close begins. The view's callbacks still follow.
  void Dispose() override { OnDispose(); }

  void Init() final { _model = CreateModel(); }
  void Close(bool force) final;
  void Open(const WindowParameters& parameters) final;
  void Hide() final;
  WindowActionState PrevWindowClosed(const WindowParameters& parameters) final;
  void ApplyInputData(const WindowParameters& parameters) final;
  void ApplyView(IWindowView& view) final;
  void SetLayer() final { _model->Layer = Layer(); }
  void SetCovered(bool covered) final { _model->Covered = covered; }

 protected:
  /// The model has its parameters; there is no view yet.
  virtual void OnApplyInputData() {}
  /// Each time the window is shown, which may be before its view has come.
  virtual void OnOpen() {}
  virtual WindowActionState OnPrevWindowClosed(const WindowParameters&) { return WindowActionState::Open; }
  virtual void ViewOnCloseWindowIntentEvent() { Close(); }
  virtual void OnViewDestroyed() {}
  virtual void OnDispose() {}

  void ShowFullscreenLoader();
  void HideFullscreenLoader();

  /// Bound for as long as the window's scene lasts.
  InjectOptional<IWindowManager> WindowManager;

 private:
  virtual std::shared_ptr<IWindowModel> CreateModel() = 0;
  virtual void KeepView(IWindowView& view) = 0;
  virtual void RunApplyViewHook() = 0;
  virtual void RunCloseViewHook() = 0;

  bool HasFullscreenLoader() const;

  InjectOptional<FullscreenLoader::IFullscreenLoaderManager> _fullscreenLoaderManager;
  std::shared_ptr<IWindowModel> _model;
  Scope _viewSubscriptions{this};
};

/// The base of every window's controller. It chooses its layer by overriding `Layer`.
template <class TView, class TModel>
class WindowController : public WindowControllerBase {
 protected:
  /// Once, when the view has come and has its model.
  virtual void OnApplyView(TView&) {}
  /// When the close begins, if there is a view.
  virtual void OnCloseView(TView&) {}

  /// None until the view has come, once it is destroyed, and if it could not be made.
  Ref<TView> View;
  std::shared_ptr<TModel> Model;

 private:
  std::shared_ptr<IWindowModel> CreateModel() final { return Model = Make<TModel>(); }
  void KeepView(IWindowView& view) final { View = dynamic_cast<TView*>(&view); }

  void RunApplyViewHook() final {
    if (View) OnApplyView(*View);
  }

  void RunCloseViewHook() final {
    if (View) OnCloseView(*View);
  }
};

}  // namespace CV::Framework::Core::WindowSystem::Windows
