#pragma once

#include <memory>

#include "framework/core/windows/DefaultTransitionController.h"
#include "framework/core/windows/IWindowView.h"

namespace CV::Framework::Core::WindowSystem::Windows {

/// Stands in for a view that could not be made. It shows nothing, and asks to be closed as soon as it is open.
class AutoCloseWindowView final : public Object,
                                  public IWindowView,
                                  public WindowSystem::Animation::ITransitionHandler {
 public:
  void Disable() override {}
  void ApplyModel(const std::shared_ptr<IWindowModel>& model) override;
  void Init() override;
  void Discard() override { Close(); }

  void OnShowBegin() override {}
  void OnShowEnd() override { CloseWindowIntentEvent.Raise(); }
  void OnHideBegin() override {}
  void OnHideEnd() override;

 private:
  void OnCreated() override { _transitionController->Init(*this); }
  void ApplyState(WindowState state);
  void Close();

  std::shared_ptr<WindowSystem::Animation::ITransitionController> _transitionController =
      Make<WindowSystem::Animation::DefaultTransitionController>();
  std::shared_ptr<IWindowModel> _model;
  bool _initialized = false;
  bool _hidden = false;
};

}  // namespace CV::Framework::Core::WindowSystem::Windows
