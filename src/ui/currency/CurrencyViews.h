#pragma once

namespace Plumtide::Engine {

void RegisterCurrencyViews();

}  // namespace Plumtide::Engine
