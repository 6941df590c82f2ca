#pragma once

// The names of the tutorial's milestone events: one table of stage categories and step identifiers, which every stage
// script reports through IFtueService.

#include <string>
#include <string_view>

namespace Plumtide::Engine::Tracking::Domain {

struct EventNames {
  static constexpr std::string_view Milestone = "milestone";
};

struct EventTypes {
  static constexpr std::string_view FTUE = "FTUE";
};

/// The stage that a step belongs to. The result screen reports under the category of the round before it.
struct FtueEventCategoryTypes {
  static constexpr std::string_view IntroCinematic = "IntroCinematic";
  static constexpr std::string_view EstablishingScene = "EstablishingScene";
  static constexpr std::string_view TutorialCoreGameplay = "TutorialCoreGameplay";
  static constexpr std::string_view TutorialSectionUnlocking = "TutorialSectionUnlocking";
  static constexpr std::string_view TutorialCardSelection = "TutorialCardSelection";
  static constexpr std::string_view SecondGame = "SecondGame";
  static constexpr std::string_view TutorialCatalog = "TutorialCatalog";
  static constexpr std::string_view TutorialNameSelection = "TutorialNameSelection";
};

/// Stage number, stage, step number within the stage, step. Steps 03 to 07 of the first round are the correct daubs,
/// which GetCoreGameDaubTrigger names.
struct FtueEventStepTypes {
  static constexpr std::string_view IntroCinematicStart = "004_intro_01_start";
  static constexpr std::string_view IntroCinematicEnd = "004_intro_02_end";

  static constexpr std::string_view EstablishingDialog1 = "005_establishing_01_dialogue";
  static constexpr std::string_view EstablishingCamera = "005_establishing_02_camera";
  static constexpr std::string_view EstablishingDialog2 = "005_establishing_03_dialogue";
  static constexpr std::string_view EstablishingDialog3 = "005_establishing_04_dialogue";

  static constexpr std::string_view CoreGameStart = "006_coregameplay_01_startGame";
  static constexpr std::string_view CoreGameDialog = "006_coregameplay_02_goal";
  static constexpr std::string_view CoreGameUsePowerUp = "006_coregameplay_08_usePowerUp";
  static constexpr std::string_view CoreGameClaimBingo = "006_coregameplay_09_claimBingo";
  static constexpr std::string_view CoreGameResultStart = "006_coregameplay_10_resultOverview";
  static constexpr std::string_view CoreGameResultExit = "006_coregameplay_11_resultScreenExit";

  static constexpr std::string_view SectionUnlockingDialog1 = "007_sectionunlocking_01_dialogue";
  static constexpr std::string_view SectionUnlockingSectionClicked = "007_sectionunlocking_02_tapFixup";
  static constexpr std::string_view SectionUnlockingBuildClicked = "007_sectionunlocking_03_tapButton";
  static constexpr std::string_view SectionUnlockingDialog3 = "007_sectionunlocking_04_dialogue";
  static constexpr std::string_view SectionUnlockingPlayClicked = "007_sectionunlocking_05_tapPlay";

  static constexpr std::string_view CardSelectionCardPackBought = "008_cardselection_01_tapBuy";
  static constexpr std::string_view CardSelectionCardPowerUpsBought = "008_cardselection_02_tapBuyPowerUp";
  static constexpr std::string_view CardSelectionCardPlayClicked = "008_cardselection_03_tapPlayGame";
  static constexpr std::string_view CardSelectionCardMatchStarting = "008_cardselection_04_matchQueue";

  static constexpr std::string_view SecondGameStartGame = "009_secondgame_01_startGame";
  static constexpr std::string_view SecondGameEndGame = "009_secondgame_02_endGame";
  static constexpr std::string_view SecondGameResultExit = "009_secondgame_03_resultScreenExit";

  static constexpr std::string_view CatalogDialog1 = "010_catalog_01_dialogue";
  static constexpr std::string_view CatalogTappedPrize = "010_catalog_02_tapPrize";
  static constexpr std::string_view CatalogDialog2 = "010_catalog_03_dialogue";
  static constexpr std::string_view CatalogTapCatalog = "010_catalog_04_tapCatalog";
  static constexpr std::string_view CatalogTapCatalogItem = "010_catalog_05_tapCatalogItem";
  static constexpr std::string_view CatalogTapDeliveryBox = "010_catalog_06_tapBox";
  static constexpr std::string_view CatalogTapShowItems = "010_catalog_07_tapShowItems";
  static constexpr std::string_view CatalogTapContinue = "010_catalog_08_tapContinue";

  static constexpr std::string_view NameSelectionDialog = "011_nameselect_01_dialogue";
  static constexpr std::string_view NameSelectionSignLetterClicked = "011_nameselect_02_tapSignLetter";
  static constexpr std::string_view NameSelectionSignClicked = "011_nameselect_03_tapSign";

  /// The step of the first round's correct daub with this index, from 1 for the first to 5 for the fifth.
  static std::string GetCoreGameDaubTrigger(int daubIndex);
};

}  // namespace Plumtide::Engine::Tracking::Domain
