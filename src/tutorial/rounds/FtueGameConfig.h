#pragma once

// The two rounds of the tutorial are scripts built into the client: their cards, their first balls, the bots that win
// and when, the power-ups, and a game mode of their own in place of the server's.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/modes/domain/GameModeEntity.h"
#include "tutorial/FtueStage.h"

namespace Plumtide::Services::FTUE {

/// A cell of one of the round's cards.
struct FtueCardCell {
  bool operator==(const FtueCardCell&) const = default;

  int CardIndex = 0;
  int CellIndex = 0;
};

/// A cell that shows a collectible, named by its asset.
struct FtueCollectibleCell {
  int CellIndex = 0;
  std::string AssetName;
};

struct FtueCardData {
  Lobby::Domain::CardType CardType = Lobby::Domain::CardType::Basic;
  /// By cell index: down each column in turn, from B to O.
  std::vector<int> NumberLayout;
  std::vector<FtueCollectibleCell> CollectibleIndexes;
};

/// A bot of that name wins a bingo a little after the ball at that position, counted from 0.
struct FtueBotBingo {
  int BallPosition = 0;
  std::string Name;
};

struct FtueScriptedPowerUp {
  /// Each script names its power-ups, so none keeps this placeholder.
  Lobby::Domain::PowerUps::PowerUpType Id{};  // NOLINT(bugprone-invalid-enum-default-initialization)
  /// The cells that a daub power-up daubs, all of them whatever its amount. Without them it picks its own.
  std::optional<std::vector<FtueCardCell>> Cells;
};

/// The script of one tutorial round.
class IFtueGameConfig {
 public:
  virtual ~IFtueGameConfig() = default;

  virtual std::shared_ptr<GameModes::Domain::GameModeEntity> GameMode() const = 0;
  /// In card order.
  virtual const std::vector<FtueCardData>& Cards() const = 0;
  /// In calling order; random balls follow them.
  virtual const std::vector<int>& BallNumbers() const = 0;
  virtual const std::vector<FtueBotBingo>& BotBingos() const = 0;
  /// In firing order.
  virtual const std::vector<FtueScriptedPowerUp>& PowerUps() const = 0;
  virtual int EnergyOnDaub() const = 0;
  /// At least 1 lets patterns that need no call charge the power-up.
  virtual int EnergyOnPattern() const = 0;
  virtual float TimeBetweenBalls() const = 0;
  /// Also what the lobby's counter rises to.
  virtual int PlayerCount() const = 0;
  virtual float BotReactionSpeedMin() const = 0;
  virtual float BotReactionSpeedMax() const = 0;
  /// Names the stage's reward and the round's reward bundles.
  virtual FtueStage LinkedFtueStage() const = 0;
};

/// Builds the game mode that both rounds share, and lets each round change it. Each config builds its own, so that
/// what one scene does to its mode stays in that scene.
class FtueBaseGameConfig : public Object, public IFtueGameConfig {
 public:
  DESCRIBE_BASES(FtueBaseGameConfig, IFtueGameConfig)

  /// The card types of every pack of the mode.
  static const OrderedMap<Lobby::Domain::CardType, Lobby::Domain::CardConfig>& DefaultCardConfig();

  std::shared_ptr<GameModes::Domain::GameModeEntity> GameMode() const override;
  const std::vector<FtueCardData>& Cards() const override { return _cards; }
  const std::vector<int>& BallNumbers() const override { return _ballNumbers; }
  const std::vector<FtueBotBingo>& BotBingos() const override { return _botBingos; }
  const std::vector<FtueScriptedPowerUp>& PowerUps() const override { return _powerUps; }
  int EnergyOnDaub() const override { return _energyOnDaub; }
  int EnergyOnPattern() const override { return _energyOnPattern; }
  float TimeBetweenBalls() const override { return _timeBetweenBalls; }
  int PlayerCount() const override { return _playerCount; }
  float BotReactionSpeedMin() const override { return _botReactionSpeedMin; }
  float BotReactionSpeedMax() const override { return _botReactionSpeedMax; }
  FtueStage LinkedFtueStage() const override { return _linkedFtueStage; }

 protected:
  /// May read the round's own values, which are set by then.
  virtual void ApplyGameModeChanges(GameModes::Domain::GameModeEntity& gameMode) const = 0;

  std::vector<FtueCardData> _cards;
  std::vector<int> _ballNumbers;
  std::vector<FtueBotBingo> _botBingos;
  std::vector<FtueScriptedPowerUp> _powerUps;
  int _energyOnDaub = 0;
  int _energyOnPattern = 0;
  float _timeBetweenBalls = 0;
  int _playerCount = 0;
  float _botReactionSpeedMin = 0;
  float _botReactionSpeedMax = 0;
  FtueStage _linkedFtueStage = FtueStage::FirstCoreGame;

 private:
  /// Built at the first request, once the round has set its values.
  mutable std::shared_ptr<GameModes::Domain::GameModeEntity> _gameMode;
};

/// One basic card, five balls that it holds, and a triple daub that completes two bingos at once.
class FtueFirstGameConfig final : public FtueBaseGameConfig {
 public:
  DESCRIBE_BASES(FtueFirstGameConfig, FtueBaseGameConfig)

  FtueFirstGameConfig();

 protected:
  void ApplyGameModeChanges(GameModes::Domain::GameModeEntity& gameMode) const override;
};

/// Two cards, three power-ups and eight bots; the card selection before it uses it too.
class FtueSecondGameConfig final : public FtueBaseGameConfig {
 public:
  DESCRIBE_BASES(FtueSecondGameConfig, FtueBaseGameConfig)

  FtueSecondGameConfig();

 protected:
  void ApplyGameModeChanges(GameModes::Domain::GameModeEntity& gameMode) const override;
};

/// Gives the mode the look whose identifier is its name, from the looks of all game modes; none if none has it.
void AttachClientConfig(PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData& mode);

}  // namespace Plumtide::Services::FTUE
