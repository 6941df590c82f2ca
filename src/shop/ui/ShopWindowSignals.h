#pragma once

#include "framework/core/signals/Signal.h"

namespace Plumtide::Scenes::Clubhouse::UI::Shop::Signals {

struct ShopWindowOpened : Signal {
  DESCRIBE_BASES(ShopWindowOpened, Signal)
};
struct ShopPopUpFullyOpened : Signal {
  DESCRIBE_BASES(ShopPopUpFullyOpened, Signal)
};
struct ShopPopUpFullyClosed : Signal {
  DESCRIBE_BASES(ShopPopUpFullyClosed, Signal)
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::Signals
