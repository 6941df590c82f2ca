/*
 * Registers the view types of the first and second game's scripts with ViewTypes in a single call.
 */
#include "tutorial/stages/RoundScriptViews.h"

#include "platform/scene/ViewTypes.h"
#include "tutorial/stages/FirstGameFtue.h"
#include "tutorial/stages/SecondGameFtue.h"

namespace Plumtide::Scenes::FTUE {

void RegisterRoundScriptViews() {
  ViewTypes::Register<CoreGameFirst::UI::CoreGameFirstFtueView, CoreGameSecond::UI::CoreGameSecondFtueView>();
}

}  // namespace Plumtide::Scenes::FTUE
