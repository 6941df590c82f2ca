/*
 * Holds the clubhouse abilities as single bits of one byte, so that a whole set travels as one
 * value that can be joined, toggled and tested.
 */
#pragma once

#include <cstdint>

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain {

/// What the player may do in the clubhouse at present. Tutorials, deliveries and unboxing narrow it.
enum class ClubhouseFeatures : std::uint8_t {
  None = 0,
  CameraMovement = 1,
  SpotSelection = 2,
  SectionUnlocking = 4,
  ClubhouseRewards = 8,
  TownPopUps = 16,
  All = 31,
};
DESCRIBE_ENUM(ClubhouseFeatures, None, CameraMovement, SpotSelection, SectionUnlocking, ClubhouseRewards, TownPopUps,
              All)

constexpr ClubhouseFeatures operator|(ClubhouseFeatures left, ClubhouseFeatures right) {
  return static_cast<ClubhouseFeatures>(static_cast<std::uint8_t>(left) | static_cast<std::uint8_t>(right));
}

// Toggles rather than removes: All ^ SpotSelection is 31 ^ 2 = 29, but 29 ^ 2 is 31 again.
constexpr ClubhouseFeatures operator^(ClubhouseFeatures left, ClubhouseFeatures right) {
  return static_cast<ClubhouseFeatures>(static_cast<std::uint8_t>(left) ^ static_cast<std::uint8_t>(right));
}

// Needs all the bits of feature, not just one of them; None as feature therefore gives true for
// every set.
constexpr bool HasFeature(ClubhouseFeatures features, ClubhouseFeatures feature) {
  return (static_cast<std::uint8_t>(features) & static_cast<std::uint8_t>(feature)) ==
         static_cast<std::uint8_t>(feature);
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain
