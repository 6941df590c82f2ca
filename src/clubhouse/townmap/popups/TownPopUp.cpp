/*
 * Picks the countdown format by time left: 90 minutes show hours and minutes, exactly 24 hours
 * show days.
 */
#include "clubhouse/townmap/popups/TownPopUp.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

std::string GetTimerFormat(Seconds timeLeft) {
  using namespace std::chrono_literals;
  if (timeLeft >= 24h) return "dd'd 'hh'h'";
  if (timeLeft >= 1h) return "hh'h 'mm'm'";
  return "mm'm 'ss's'";
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
