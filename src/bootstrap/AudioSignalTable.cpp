/*
 * Gathers the signal types that name a sound into one AudioSignalTypes table, which the global
 * installer passes to the AudioMapper as it binds it. AllAudioSignals makes an empty table and
 * lends it by reference to one helper after another, each adding the types of its own area. The
 * types are template arguments, so the lists are fixed when the game is built and a renamed or
 * deleted signal stops the build here. The reverse isn't caught: a new signal stays out of the
 * table until someone adds it to a helper.
 */
#include "bootstrap/AudioSignalTable.h"

#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "game/lobby/LobbyAudioSignals.h"
#include "game/results/ResultsAudioSignals.h"
#include "game/round/RoundAudioSignals.h"
#include "missions/daily/MissionToastSignals.h"
#include "missions/ui/MissionAudioSignals.h"

namespace Plumtide {
namespace {

using Engine::Audio::AudioSignalTypes;

// The using-directive ends with the function, so each helper can use the short names of its own
// area without clashing with those of another.
void AddEngineSounds(AudioSignalTypes& types) {
  using namespace Engine::Audio::Signals;
  types.Add<ButtonTapped, ButtonReleased, GameStarted, EnterClubhouse, EnterLobby, EnterCoreGame, GameAlmostOver>();
  types.Add<Rewards::RewardCoins, Rewards::RewardCollectibles, Rewards::RewardDiamonds, Rewards::RewardEnergy,
            Rewards::RewardExperience, Rewards::RewardHearts, Rewards::RewardSupplies, Rewards::RewardTickets>();
}

void AddGenericSounds(AudioSignalTypes& types) {
  using namespace Scenes::Generic::Signals::Audio;
  // LevelUpOverviewAppear and Stingers::LevelUpOverviewAppeared below are two entries, despite the
  // near-identical names. Dropping one as a duplicate would take its signal out of the table.
  types.Add<BuyClicked, LevelUpOverviewAppear, ListItemAppeared, PopUpClosed, PopUpOpened>();
  types.Add<Inventory::InventoryItemClicked, Inventory::InventoryTabSwitched>();
  types.Add<Stingers::ExperienceGained, Stingers::FirstOwnPlayerBingoClaimed, Stingers::GameMusicChanged,
            Stingers::LevelUpOverviewAppeared, Stingers::PowerUpObtained, Stingers::ResultScreenCelebration,
            Stingers::ShopPurchaseSuccessful, Stingers::RewardCollected>();
}

void AddLobbySounds(AudioSignalTypes& types) {
  using namespace Scenes::Lobby::Signals;
  types.Add<CardPackSelected, CardsRevealed, GameModeChanged, MatchmakingCountdownChanged, PowerUpsRolling,
            PowerUpsRevealed>();
  types.Add<CardRevealing::CardPackMovedOutFirstCard, CardRevealing::CardPackTearedOpen,
            CardRevealing::BestCardRevealed>();
  types.Add<Friends::FriendInvited, Friends::FriendJoined, Friends::FriendLeft>();
  types.Add<VoiceOvers::MatchAlmostStarting>();
}

void AddRoundSounds(AudioSignalTypes& types) {
  using namespace Scenes::Game::Signals;
  types.Add<BallStoppedRolling, BingoCallBad, BingoCallCorrect, BingoCounterAlert, BingoCounterChanged, DaubCorrect,
            DaubIncorrect, HighScoreAdded, NewBallRolling, RoundEndOverlayAppeared, RoundStartOverlayAppeared>();
  types.Add<Patterns::PatternFlowerBlossom, Patterns::PatternFourQueens, Patterns::PatternJumpingBingo,
            Patterns::PatternLineBingo, Patterns::PatternTinyBingo, Patterns::PatternTreasury>();
  types.Add<PowerUps::PowerUpButtonClicked, PowerUps::PowerUpCoinBooster, PowerUps::PowerUpDoubleDaub,
            PowerUps::PowerUpDoubleRewards, PowerUps::PowerUpEnergyGained, PowerUps::PowerUpEnergyRefill,
            PowerUps::PowerUpFreeReward, PowerUps::PowerUpInstantBingo, PowerUps::PowerUpSingleDaub,
            PowerUps::PowerUpTripleDaub>();
  types.Add<VoiceOvers::GameOver, VoiceOvers::GameStarting, VoiceOvers::GoodJob, VoiceOvers::BingosMade,
            VoiceOvers::NewBallInPlaceVoiceOver>();
}

void AddResultsSounds(AudioSignalTypes& types) {
  using namespace Scenes::Results::Signals;
  types.Add<BingoPrizeHighlighted>();
  types.Add<Audio::ResultsStartCelebration>();
}

void AddClubhouseSounds(AudioSignalTypes& types) {
  using namespace Scenes::Clubhouse::Signals;
  // These two sit outside the nested Audio namespace and still belong in the table, so the
  // namespace of a signal doesn't tell whether it has to be listed.
  types.Add<ClubhouseSectionRewardCollected, UtilityItemUsed>();
  types.Add<Audio::ClubhouseSectionUnlocked, Audio::ClubItemSelected>();
  types.Add<Audio::BuildMode::ClubItemRemoved, Audio::BuildMode::ClubItemSwapped, Audio::BuildMode::ClubItemTapped,
            Audio::BuildMode::ClubhouseNewItemPlaced, Audio::BuildMode::ItemSwapMenuDoneClicked>();
  types.Add<Audio::Catalog::CatalogPageFlip, Audio::Catalog::CatalogStampAppear,
            Audio::Catalog::ItemProgressToastAppeared>();
  types.Add<Audio::DeliveryTruck::DeliveryBoxOpened, Audio::DeliveryTruck::DeliveryTruckHonking,
            Audio::DeliveryTruck::DeliveryTruckLanded, Audio::DeliveryTruck::DeliveryTruckStopping,
            Audio::DeliveryTruck::VaultDeliveryStart, Audio::DeliveryTruck::DeliveryTruckDriving>();
  // Shares its short name with Stingers::ShopPurchaseSuccessful in AddGenericSounds but comes from
  // another namespace, so both need their entry.
  types.Add<Audio::Shop::ShopPurchaseSuccessful>();
}

void AddMissionSounds(AudioSignalTypes& types) {
  using namespace Scenes::Generic::Missions::Signals::Audio;
  // GiveAwayClickSignal is written out in full because it lives one level above the Audio
  // namespace opened here, and a using-directive doesn't bring in the names of the enclosing
  // namespace.
  types.Add<MissionCompletedInLog, Scenes::Generic::Missions::Signals::GiveAwayClickSignal>();
}

}  // namespace

AudioSignalTypes AllAudioSignals() {
  // A local table, returned by value: nothing is cached between calls, and each caller owns what
  // it gets.
  AudioSignalTypes types;
  AddEngineSounds(types);
  AddGenericSounds(types);
  AddLobbySounds(types);
  AddRoundSounds(types);
  AddResultsSounds(types);
  AddClubhouseSounds(types);
  AddMissionSounds(types);
  return types;
}

}  // namespace Plumtide
