#pragma once

#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/core/Object.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}
namespace CV::Framework::Shop::UI {
class IShopWindowContentBuilder;
}
namespace Plumtide::Scenes::Clubhouse::Factory {
class ShopFactory;
}

namespace Plumtide::Scenes::Clubhouse::Mapper {

/// Tells the scene's window system how the shop's windows get their views: the reward overview everywhere, the shop
/// window only where it can be opened.
class ShopMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<Factory::ShopFactory> _shopFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
  InjectOptional<CV::Framework::Shop::UI::IShopWindowContentBuilder> _contentBuilder;
};

}  // namespace Plumtide::Scenes::Clubhouse::Mapper
