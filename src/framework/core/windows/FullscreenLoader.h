#pragma once

// An optional overlay for long waits. A scene that binds these three has its windows hide the overlay.

#include "framework/core/factories/Factory.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories

namespace CV::Framework::Core::WindowSystem::FullscreenLoader {

class ILoadersFactory {
 public:
  virtual ~ILoadersFactory() = default;
  virtual Ref<Node> GetFullscreenLoader() = 0;
};

class DefaultLoadersFactory final : public Factory, public ILoadersFactory {
 public:
  DESCRIBE_BASES(DefaultLoadersFactory, Factory, ILoadersFactory)

  Ref<Node> GetFullscreenLoader() override;

 private:
  Inject<Factories::IWindowManagerFactory> _windowManagerFactory;
  Ref<Node> _fullscreenLoader;
};

class IFullscreenLoaderManager {
 public:
  virtual ~IFullscreenLoaderManager() = default;
  virtual void ShowLoader() = 0;
  virtual void HideLoader() = 0;
};

class FullscreenLoaderManager final : public Object, public IFullscreenLoaderManager {
 public:
  DESCRIBE_BASES(FullscreenLoaderManager, IFullscreenLoaderManager)

  void ShowLoader() override { _loadersFactory->GetFullscreenLoader()->SetActive(true); }
  void HideLoader() override { _loadersFactory->GetFullscreenLoader()->SetActive(false); }

 private:
  Inject<ILoadersFactory> _loadersFactory;
};

/// Hides the overlay when an exception is logged, as whatever was awaited may never come.
class FullscreenLoaderExceptionHandler final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.End(); }

 private:
  Inject<IFullscreenLoaderManager> _fullscreenLoaderManager;
  Scope _listening{this};
};

}  // namespace CV::Framework::Core::WindowSystem::FullscreenLoader
