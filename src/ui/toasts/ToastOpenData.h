#pragma once

#include <optional>

#include "framework/core/Namespaces.h"
#include "platform/core/Callback.h"
#include "platform/core/Time.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::ToastNotifications {

class IToastController;

enum class ToastState { None, PreparationForOpening, Opening, Opened, ChangingOrder, Closing, Closed };
DESCRIBE_ENUM(ToastState, None, PreparationForOpening, Opening, Opened, ChangingOrder, Closing, Closed)

constexpr int DefaultToastPriority = 5;

/// The base of what a toast is requested with. Its class chooses the kind of toast.
struct ToastOpenData {
  virtual ~ToastOpenData() = default;

  /// Takes the place of the kind's own. With 0 or less the toast stays until it is closed.
  std::optional<Seconds> Lifetime;
  /// Lower values are shown first.
  int Priority = DefaultToastPriority;
  /// Runs when the toast is clicked, before it closes.
  Callback<void(IToastController&)> ClickEvent;
};

struct OneButtonToastOpenData : ToastOpenData {
  Action ButtonClickEvent;
};

struct TwoButtonToastOpenData : ToastOpenData {
  Action FirstButtonClickEvent;
  Action SecondButtonClickEvent;
};

}  // namespace CV::Framework::ToastNotifications
