#pragma once

#include "framework/assets/IResourceManager.h"
#include "platform/container/Container.h"

namespace CV::Framework::AssetsManager {

/// The base of the factories that fetch views by address and inject them from the factory's own container.
class ViewFactory : public Factory {
 public:
  DESCRIBE_BASES(ViewFactory, Factory)

 protected:
  /// None if there is no such template.
  template <class TView>
  Task<Ref<TView>> CreateView(std::string path, Ref<Node> parent) {
    const Ref<TView> view = co_await ResourceManager->InstantiateAsync<TView>(std::move(path), parent);
    if (view) DiContainer->InjectInto(*view);
    co_return view;
  }

  Inject<IResourceManager> ResourceManager;
};

}  // namespace CV::Framework::AssetsManager
