#pragma once

// A district of the town on a small map, with the real town service fed by the test, and the pop-ups of its nodes.

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/sections/ClubhouseServiceModel.h"
#include "clubhouse/town/TownMapService.h"
#include "clubhouse/townmap/TownMap.h"
#include "clubhouse/townmap/TownMapInstaller.h"
#include "clubhouse/townmap/popups/TownGameModePopUp.h"
#include "framework/core/time/TimerPool.h"
#include "game/lobby/ILobbyService.h"
#include "game/modes/GameModeService.h"
#include "game/modes/messages/GameModesSync.h"
#include "platform/text/Dates.h"
#include "profile/player/PTDProfileModel.h"
#include "support/FakeConnection.h"
#include "support/FakeInventory.h"
#include "ui/SharedUiTest.h"

namespace Testing {

namespace Town = Plumtide::Scenes::Clubhouse::UI::Town;
namespace TownServices = Plumtide::Clubhouse::Town;
using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

/// Knows the prizes 17 and 25, as two pieces of bingo-hall furniture.
struct PrizeLobby final : Plumtide::Services::Lobby::ILobbyService {
  DESCRIBE_BASES(PrizeLobby, ILobbyService)
  using PrizePtr = Plumtide::Services::Lobby::PrizePtr;
  using PrizesByPackId = Plumtide::Services::Lobby::PrizesByPackId;
  using GameModeEntity = Plumtide::Services::GameModes::Domain::GameModeEntity;
  using PowerUpSetData = Plumtide::Services::Lobby::Domain::PowerUps::PowerUpSetData;
  using ReRollResult = Plumtide::Services::Lobby::Domain::PowerUps::ReRollResult;
  using CardPackData = Plumtide::Services::Lobby::Domain::CardPackData;
  using CardType = Plumtide::Services::Lobby::Domain::CardType;
  using PurchaseResponse = Plumtide::Services::Lobby::PurchaseResponse;

  PrizePtr CreatePrizeData(int packId, std::int64_t prizeItemId, std::int64_t updateTime) override {
    if (prizeItemId != 17 && prizeItemId != 25) return nullptr;
    auto item = std::make_shared<Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData>();
    item->Id = prizeItemId;
    item->AssetName = prizeItemId == 17 ? "BingoHall/c_bingo_board_01" : "BingoHall/c_bingo_board_02";
    return Make<Plumtide::Scenes::Lobby::Domain::PrizeData>(
        packId, item,
        [](const auto& club, Callback<void(Sprite)> loaded) {
          loaded(Sprite::Load("ClubItemSprites/" + club->AssetName));
        },
        updateTime / 1000);
  }

  const ReactiveProperty<std::optional<PrizesByPackId>>& PrizeData() const override { return _prizes; }
  const ReactiveProperty<int>& PlayerCount() const override { return _count; }
  const ReactiveProperty<std::shared_ptr<GameModeEntity>>& CurrentGameMode() const override { return _mode; }
  const ReactiveProperty<std::shared_ptr<PowerUpSetData>>& CurrentPowerUpSet() const override { return _powerUps; }
  std::shared_ptr<Plumtide::Services::Lobby::Domain::ReconnectLobbyData> ReconnectLobbyData() const override {
    return nullptr;
  }
  bool IsCardBought() const override { return false; }
  bool IsInitialized() const override { return true; }
  Task<std::shared_ptr<Plumtide::Services::Lobby::Domain::ReconnectLobbyData>> EnterLobby(std::int64_t,
                                                                                          CancellationToken) override {
    co_return nullptr;
  }
  void EnterMatchmaking() override {}
  void LeaveMatchmaking() override {}
  Task<ReRollResult> ReRoll() override { co_return ReRollResult{}; }
  void BuyCards(const CardPackData&, int, PurchaseResponse) override {}
  void LeaveLobby() override {}
  PrizePtr GetPrizeData(int) const override { return nullptr; }
  void ChangeGameMode(std::shared_ptr<GameModeEntity>) override {}
  int GetGeneralMultiplierForCardType(CardType) const override { return 1; }

 private:
  ReactiveProperty<std::optional<PrizesByPackId>> _prizes;
  ReactiveProperty<int> _count;
  ReactiveProperty<std::shared_ptr<GameModeEntity>> _mode;
  ReactiveProperty<std::shared_ptr<PowerUpSetData>> _powerUps;
};

/// The sections of the player's clubhouse, as the test builds them.
struct Sections final : Plumtide::Services::Clubhouse::IClubHouseService {
  DESCRIBE_BASES(Sections, IClubHouseService)
  using Section = Plumtide::Services::Clubhouse::PtdSectionEntity;

  bool IsFriendClubhouse() const override { return false; }
  bool IsInitialized() const override { return true; }
  const Plumtide::Services::Clubhouse::IClubhouseServiceModel& Model() const override { return ServiceModel; }
  Task<bool> NotifyItemSwapped(int, const Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity&) override {
    co_return false;
  }
  Task<bool> NotifyItemRemoved(int, const Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity&) override {
    co_return false;
  }
  void BuildSection(const Plumtide::Services::Clubhouse::PtdSectionData&, Callback<void(bool)>) override {}

  Plumtide::Services::Clubhouse::ClubhouseServiceModel ServiceModel;
};

class TownStage : public SharedUiTest {
 protected:
  TownStage();

  /// Shows the market with two game spots for node 1 and one for node 2, a trade spot for node 3, and its clouds.
  void ShowMarket();
  /// The market's section, built or not.
  std::shared_ptr<Sections::Section> Market(bool built);
  void ReceiveModes(std::vector<std::shared_ptr<GameModeData>> modes);
  void ReceiveNodes(const Plumtide::Clubhouse::Town::TownMapNodesSync& nodes);
  static std::shared_ptr<GameModeData> Mode(int id, std::string key, int level = 0);
  /// Now, in the server's milliseconds, plus an offset.
  static std::int64_t In(Seconds offset);

  template <class Sync>
  void Receive(const Sync& sync) {
    static_cast<IMessageSyncSender&>(*Messages).Send(sync);
  }

  std::shared_ptr<FakeInventory> inventory;
  std::shared_ptr<FakeConnection> connection;
  std::shared_ptr<Sections> sections;
  std::shared_ptr<Town::TownMapPresenter> map;
  Ref<Node> world;
};

}  // namespace Testing
