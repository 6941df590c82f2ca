#pragma once

#include <optional>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/outside/FirebaseService.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Firebase::Core {

enum class LogType { Firebase };
DESCRIBE_ENUM(LogType, Firebase)

class IFirebaseManager {
 public:
  virtual ~IFirebaseManager() = default;
  /// Without a value while it starts; then, for good, whether it can be used.
  virtual const ReactiveProperty<std::optional<bool>>& Initialized() const = 0;
};

}  // namespace CV::Framework::Firebase::Core

namespace CV::Framework::Firebase {

/// Starts Firebase, once for the process.
class FirebaseManager final : public Object, public Core::IFirebaseManager, public IInitializable {
 public:
  DESCRIBE_BASES(FirebaseManager, IFirebaseManager)

  void Initialize() override { Start(); }
  const ReactiveProperty<std::optional<bool>>& Initialized() const override { return _initialized; }

 private:
  Task<> Start();

  Inject<IFirebaseService> _firebase;
  ReactiveProperty<std::optional<bool>> _initialized;
};

/// Binds the manager, made at the start, over the local stand-ins of Firebase, of its remote config and of its crash
/// reports.
struct FirebaseInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Firebase
