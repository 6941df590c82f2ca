/*
 * Gives the rule lines a common base and seven final components, one for each kind of rule. The
 * view of the game mode pop-up calls InitRuleData on its wired components and pages through those
 * that returned true, so the return value and the visibility of a component have to agree. An
 * override picks a localization key, with an icon where the rule has several, and hands it to the
 * base, which owns the text.
 */
#pragma once

// The lines of a game mode's rules. Each fills itself for a mode, or hides when its rule does not apply.

#include <string_view>

#include "framework/config/localization/LocalizedText.h"
#include "game/modes/domain/GameModeData.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

class GameModeRuleComponent : public Component {
 public:
  /// False, with its object hidden, when the rule does not apply to the mode.
  virtual bool InitRuleData(const GameModeData& mode) = 0;

 protected:
  // Both Show overloads and Hide return bool like InitRuleData, so an override can return their
  // result directly.
  bool Show(std::string_view key, CV::Framework::Localization::Core::TextArguments args = {});
  /// The same with the one of the rule's icons that goes with the text, the others hidden.
  bool Show(std::initializer_list<Node*> icons, Node* shown, std::string_view key,
            CV::Framework::Localization::Core::TextArguments args = {});
  bool Hide();

  // The member hides the type of the same name in this class and in those derived from it, so the
  // type has to be written with its namespace here.
  Wired<CV::Framework::Localization::Core::LocalizedText> LocalizedText{this, "localizedText"};
};

// Four texts stand against three icons, so the choice of icon cannot be one to one with the choice
// of text.
class GameModeRuleWinCondition final : public GameModeRuleComponent {
 public:
  static constexpr std::string_view LocaKeyGameRuleFirstBingo = "lbl_gamemoderule_wincondition_01";
  static constexpr std::string_view LocaKeyGameRuleFirstPatterns = "lbl_gamemoderule_wincondition_02";
  static constexpr std::string_view LocaKeyGameRuleFirstFullCard = "lbl_gamemoderule_wincondition_03";
  static constexpr std::string_view LocaKeyGameRuleFirstFullCards = "lbl_gamemoderule_wincondition_04";
  bool InitRuleData(const GameModeData& mode) override;

 private:
  Wired<Node> _firstFullCardIcon{this, "firstFullCardIcon"};
  Wired<Node> _firstBingoIcon{this, "firstBingoIcon"};
  Wired<Node> _firstPatternsIcon{this, "firstPatternsIcon"};
};

// Besides the localized line, this rule has a label of its own for the count.
class GameModeRuleBingoCounter final : public GameModeRuleComponent {
 public:
  static constexpr std::string_view LocaKeyGameRuleBingoCounter = "lbl_gamemoderule_bingocounter";
  bool InitRuleData(const GameModeData& mode) override;

 private:
  Wired<Label> _bingoCountText{this, "bingoCountText"};
};

// Here there are as many icons as texts; the icons lie in one place of the layout and Show leaves
// a single one visible.
class GameModeRuleCardLocking final : public GameModeRuleComponent {
 public:
  static constexpr std::string_view LocaKeyGameRuleMultiBingo = "lbl_gamemoderule_calllockscard_01";
  static constexpr std::string_view LocaKeyGameRuleSingleBingo = "lbl_gamemoderule_calllockscard_02";
  static constexpr std::string_view LocaKeyGameRuleFreezeCard = "lbl_gamemoderule_calllockscard_03";
  static constexpr std::string_view LocaKeyGameRuleBadCall = "lbl_gamemoderule_calllockscard_04";
  bool InitRuleData(const GameModeData& mode) override;

 private:
  Wired<Node> _freezeCardIcon{this, "freezeCardIcon"};
  Wired<Node> _singleBingoIcon{this, "singleBingoIcon"};
  Wired<Node> _badCallIcon{this, "badCallIcon"};
  Wired<Node> _multiBingoIcon{this, "multiBingoIcon"};
};

// A mode has one of two texts here, each with an icon named like its key.
class GameModeRuleFalseDaubing final : public GameModeRuleComponent {
 public:
  static constexpr std::string_view LocaKeyGameRuleCorrectableDaubs = "lbl_gamemoderule_falsedaub_01";
  static constexpr std::string_view LocaKeyGameRulePermanentDaubs = "lbl_gamemoderule_falsedaub_02";
  bool InitRuleData(const GameModeData& mode) override;

 private:
  Wired<Node> _correctableDaubsIcon{this, "correctableDaubsIcon"};
  Wired<Node> _permanentDaubsIcon{this, "permanentDaubsIcon"};
};

// Like the spawn delay and the auto daub below, this rule has no icons to choose between and uses
// only the inherited text.
class GameModeRulePlayerCount final : public GameModeRuleComponent {
 public:
  static constexpr std::string_view LocaKeyGameRulePlayerCount = "lbl_gamemoderule_playercount";
  bool InitRuleData(const GameModeData& mode) override;
};

class GameModeRuleSpawnDelay final : public GameModeRuleComponent {
 public:
  static constexpr std::string_view LocaKeyGameRuleSpawnDelay = "lbl_gamemoderule_spawndelay";
  bool InitRuleData(const GameModeData& mode) override;
};

class GameModeRuleAutoDaub final : public GameModeRuleComponent {
 public:
  static constexpr std::string_view LocaKeyGameRuleAutoDaub = "lbl_gamemoderule_autodaub";
  bool InitRuleData(const GameModeData& mode) override;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
