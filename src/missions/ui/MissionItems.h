#pragma once

// One row of the missions popup: the giver, the objective, the progress, the rewards, the time left, and the buttons
// that fit the mission's state. Three kinds: common, give-away (type 12) and obtain-a-game-item (type 10). Each part
// of a row has its own file in `items/`.

#include "missions/ui/IMissionNpcItem.h"
#include "missions/ui/listitems/MissionNpcItem.h"
#include "missions/ui/listitems/MissionTimerComponent.h"
#include "missions/ui/listitems/PTDMissionListItemController.h"
#include "missions/ui/listitems/PTDMissionListItemView.h"
#include "missions/ui/listitems/PTDMissionReward.h"
