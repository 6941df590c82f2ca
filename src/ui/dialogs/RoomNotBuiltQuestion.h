#pragma once

#include "ui/bag/CatalogItemLocationConfig.h"
#include "ui/dialogs/DialogParameters.h"

namespace Plumtide::Scenes::Generic::Catalog {

/// What the catalog and the results' catalog ask before they sell a piece for a room that is not built yet: whether to
/// get it anyway, naming the room. The first button buys it, the second does not.
CV::Framework::UI::Dialog::Configuration::DialogParameters RoomNotBuiltQuestion(
    const Services::Clubhouse::Catalog::CatalogItemLocationConfig& room);

}  // namespace Plumtide::Scenes::Generic::Catalog
