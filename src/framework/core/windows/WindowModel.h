#pragma once

#include <memory>

#include "framework/core/windows/WindowLayer.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Core {

/// The base of the data that a window is opened with.
struct IWindowParameters {
  virtual ~IWindowParameters() = default;
};

/// Null means no parameters.
using WindowParameters = std::shared_ptr<IWindowParameters>;

}  // namespace CV::Framework::Core

namespace CV::Framework::Core::WindowSystem::Windows {

/// `None` until the window is first shown; `Hide` while another window of its layer stands in front of it.
enum class WindowState { None, Open, Close, Hide };
DESCRIBE_ENUM(WindowState, None, Open, Close, Hide)

/// What a window's controller writes and its view follows.
class IWindowModel {
 public:
  virtual ~IWindowModel() = default;
  virtual void SetParameters(const WindowParameters& parameters) = 0;

  ReactiveProperty<WindowState> State;
  ReactiveProperty<WindowLayer> Layer;
  /// While a window of a higher layer stands in front of this one, which then steps its chrome back.
  ReactiveProperty<bool> Covered;
};

class WindowModel : public Object, public IWindowModel {
 public:
  void SetParameters(const WindowParameters&) override {}
};

/// A model that keeps the parameters of its window. Those of another class make the open throw `std::bad_cast`.
template <class TParameters>
class ParameterizedWindowModel : public WindowModel {
 public:
  void SetParameters(const WindowParameters& parameters) override {
    Parameters =
        parameters ? std::shared_ptr<TParameters>(parameters, &dynamic_cast<TParameters&>(*parameters)) : nullptr;
  }

  std::shared_ptr<TParameters> Parameters;
};

}  // namespace CV::Framework::Core::WindowSystem::Windows
