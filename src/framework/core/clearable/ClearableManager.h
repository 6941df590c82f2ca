#pragma once

#include "framework/core/clearable/IClearable.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::Signals {
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::Clearable {

/// Answers a ClearSignal by clearing every IClearable of its container, in the order of their bindings.
class ClearableManager final : public Object, public IDisposable {
 public:
  void Dispose() override;

 private:
  void OnInjected() override;
  void ClearAll();

  InjectAll<IClearable> _clearables;
  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
};

enum class LogType { ClearableSystem };
DESCRIBE_ENUM(LogType, ClearableSystem)

}  // namespace CV::Framework::Clearable
