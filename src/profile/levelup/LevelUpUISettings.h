#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/assets/Sprite.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::LevelUpUI::Settings {

struct LevelUpReward {
  std::int64_t Currency = 0;
  /// Its address.
  std::string Sprite;
  DESCRIBE(LevelUpReward, (), (Currency, Sprite))
};

}  // namespace CV::Framework::LevelUpUI::Settings

namespace CV::Framework::LevelUpUI {

struct LevelUpUISettings {
  static constexpr const char* AssetAddress = "Framework/Configs/LevelUP/LevelUpUISettings";

  /// None for a currency that is not listed.
  Sprite GetRewardSpriteByType(std::int64_t currency) const {
    for (const Settings::LevelUpReward& reward : LevelUpRewardList) {
      if (reward.Currency == currency) return Sprite::Load(reward.Sprite);
    }
    return {};
  }

  std::vector<Settings::LevelUpReward> LevelUpRewardList;
  /// One pop-up then shows the latest level-up, in place of one for each.
  bool IsUpdatePopupDuringOpenAllowed = false;
  DESCRIBE(LevelUpUISettings, (), (LevelUpRewardList, IsUpdatePopupDuringOpenAllowed))
};

}  // namespace CV::Framework::LevelUpUI
