#pragma once

#include <optional>

#include "framework/core/Namespaces.h"
#include "platform/core/Callback.h"
#include "platform/core/Time.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::ToastNotifications::Toast {

class IToastController;

enum class ToastState { None, PreparationForOpening, Opening, Opened, ChangingOrder, Closing, Closed };
DESCRIBE_ENUM(ToastState, None, PreparationForOpening, Opening, Opened, ChangingOrder, Closing, Closed)

}  // namespace CV::Framework::ToastNotifications::Toast

namespace CV::Framework::ToastNotifications::QueuePriorityElement {

constexpr int DefaultToastPriority = 5;

}  // namespace CV::Framework::ToastNotifications::QueuePriorityElement

namespace CV::Framework::ToastNotifications::ExternalData {

/// The base of what a toast is requested with. Its class chooses the kind of toast.
struct ToastOpenData {
  virtual ~ToastOpenData() = default;

  /// Takes the place of the kind's own. With 0 or less the toast stays until it is closed.
  std::optional<Seconds> Lifetime;
  /// Lower values are shown first.
  int Priority = QueuePriorityElement::DefaultToastPriority;
  /// Runs when the toast is clicked, before it closes.
  Callback<void(Toast::IToastController&)> ClickEvent;
};

struct OneButtonToastOpenData : ToastOpenData {
  explicit OneButtonToastOpenData(Action buttonClickEvent = {},
                                  Callback<void(Toast::IToastController&)> clickEvent = {},
                                  int priority = QueuePriorityElement::DefaultToastPriority)
      : ButtonClickEvent(std::move(buttonClickEvent)) {
    ClickEvent = std::move(clickEvent);
    Priority = priority;
  }

  Action ButtonClickEvent;
};

struct TwoButtonToastOpenData : ToastOpenData {
  explicit TwoButtonToastOpenData(Action firstButtonClickEvent = {}, Action secondButtonClickEvent = {},
                                  Callback<void(Toast::IToastController&)> clickEvent = {},
                                  int priority = QueuePriorityElement::DefaultToastPriority)
      : FirstButtonClickEvent(std::move(firstButtonClickEvent)),
        SecondButtonClickEvent(std::move(secondButtonClickEvent)) {
    ClickEvent = std::move(clickEvent);
    Priority = priority;
  }

  Action FirstButtonClickEvent;
  Action SecondButtonClickEvent;
};

}  // namespace CV::Framework::ToastNotifications::ExternalData
