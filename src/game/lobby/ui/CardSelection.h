#pragma once

// The choice of cards in the lobby: one entry for each pack and number of cards, priced in the first currency that
// the player can afford.

#include <memory>
#include <optional>
#include <vector>

#include "engine/views/PanelPresenter.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/domain/CardPackData.h"
#include "game/lobby/domain/SelectedCardsData.h"
#include "game/modes/domain/GameModeEntity.h"
#include "platform/core/ScheduledCall.h"
#include "ui/currency/ReactiveCostData.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}  // namespace CV::Framework::Core::WindowSystem
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::GameModes {
class IGameModeService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Services::Lobby {
class ILobbyService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories
namespace Plumtide::Scenes::Generic::UI::TopBar {
class IShopWindowOpener;
class TopBarComponentPresenter;
}  // namespace Plumtide::Scenes::Generic::UI::TopBar

namespace Plumtide::Scenes::Lobby {

class CardComponent;
class CardSelectionPanelView;
class GameModePreviewPresenter;

using CostPtr = std::shared_ptr<Services::Clubhouse::Catalog::Domain::ReactiveCostData>;

/// The prices of one entry, of which the first that the player can afford is the one to pay.
class ReactiveCostQueue final : public Object, public IDisposable {
 public:
  explicit ReactiveCostQueue(std::vector<CostPtr> costs);

  void Dispose() override { EndLifetime(); }

  const std::vector<CostPtr> Costs;
  const ReactiveProperty<bool>& CanAffordAny() const { return _canAffordAny; }
  /// The first affordable cost, or else the last.
  const ReactiveProperty<CostPtr>& UsedCost() const { return _usedCost; }

 private:
  void Update();

  ReactiveProperty<bool> _canAffordAny;
  ReactiveProperty<CostPtr> _usedCost;
};

/// One page of the carousel: so many cards of one pack.
class CardPackEntity final : public Object, public IDisposable {
 public:
  CardPackEntity(Services::Lobby::Domain::CardPackData cardPackData,
                 std::shared_ptr<ReactiveCostQueue> reactiveCostQueue, int cardAmount,
                 const ReactiveProperty<std::int16_t>& playerLevel);

  void Dispose() override;

  const Services::Lobby::Domain::CardPackData CardPackData;
  const std::shared_ptr<Lobby::ReactiveCostQueue> ReactiveCostQueue;
  const int CardAmount;
  const ReactiveProperty<bool>& IsUnlocked() const { return _isUnlocked; }

 private:
  ReactiveProperty<bool> _isUnlocked;
};

using CardPackEntityPtr = std::shared_ptr<CardPackEntity>;

/// A revealed card: what it turned out to be, and what its pack promises.
struct CardComponentData {
  Services::Lobby::Domain::CardType CardType = Services::Lobby::Domain::CardType::Basic;
  Services::Lobby::Domain::CardType BaseCardType = Services::Lobby::Domain::CardType::Basic;
};

class CardSelectionPanelModel final : public Engine::Core::PanelModel {
 public:
  explicit CardSelectionPanelModel(std::shared_ptr<ReactiveProperty<bool>> hasBoughtCards)
      : HasBoughtCards(std::move(hasBoughtCards)) {}

  ReactiveProperty<CardPackEntityPtr> CurrentCardPack;
  /// Sent again on every change of the entry's affordability.
  ReactiveProperty<bool> CanAffordCurrentCardPack;
  ReactiveProperty<bool> IsGameLobbyOpen;
  ReactiveProperty<bool> IsGameSelectionPanelOpen;
  /// The lobby screen's own.
  const std::shared_ptr<ReactiveProperty<bool>> HasBoughtCards;
  /// In card order; none until cards are bought.
  ReactiveProperty<std::optional<std::vector<Services::Lobby::Domain::CardType>>> CardTypes;
};

class CardSelectionPanelPresenter final
    : public Engine::Core::PanelPresenter<CardSelectionPanelView, CardSelectionPanelModel> {
 public:
  static constexpr int DefaultPackIndex = 0;
  static constexpr Seconds SwipeTipDelay = 6s;

  CardSelectionPanelPresenter(Ref<CardSelectionPanelView> view, std::shared_ptr<CardSelectionPanelModel> model,
                              Ref<Generic::UI::TopBar::TopBarComponentPresenter> topBarComponentPresenter);

  bool HasBoughtCards() const { return **Model->HasBoughtCards; }
  /// The player confirms a purchase of the entry.
  Event<CardPackEntityPtr> CardsBought;

  void SetCardTypes(std::vector<Services::Lobby::Domain::CardType> cardTypes, bool areNewCards);
  void SetPrizeItem(std::shared_ptr<Scenes::Lobby::Domain::PrizeData> prizeData);
  void CancelCardBought();
  void CloseGameModeSelectionPanel();

  /// Each tip and the alternate-currency dialog are shown once in a run of the game.
  static void ForgetShownTips();

 private:
  using GameModePtr = std::shared_ptr<Services::GameModes::Domain::GameModeEntity>;

  void OnInjected() override;
  void OnDispose() override;
  void HookView(CardSelectionPanelView& view);
  void BuildEntries(const GameModePtr& gameMode);
  CardPackEntityPtr CreateEntry(const Services::Lobby::Domain::CardPackData& pack, int cardAmount);
  int SavedEntryIndex() const;
  void StartSwipeTipTimer();
  void EndSwipeTip();

  void OnCardPackSelected(const CardPackEntityPtr& entry);
  void OnBuyClicked();
  void Buy(const CardPackEntityPtr& entry);
  void OnShopClicked();
  void OnChangeGameModeClicked();
  void OnGameModeSelected(const GameModePtr& gameMode);
  void OnFinishedAutoScrolling();
  void OnCardClicked(Ref<CardComponent> card, int index);
  Task<> ShowCardTooltip(Ref<CardComponent> card, Services::Lobby::Domain::CardType type, int multiplier);
  void OnRevealedCard(int index);
  void OnPrizesChanged();
  void CheckNoCurrencyTip(bool canAfford);
  void CheckAlternateCurrencyTip(const CostPtr& cost);
  bool MayShowTip() const;

  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowManager> _windowManager;
  Inject<Services::GameModes::IGameModeService> _gameModeService;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Services::Lobby::ILobbyService> _lobbyService;
  Inject<CV::Framework::SharedModels::User::IUserModel> _player;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Domain::SelectedCardsData>>
      _selectedCardsData;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<Generic::UI::TopBar::IShopWindowOpener> _shopWindowOpener;

  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarComponentPresenter;
  Scope _cardPackSubscriptions{this};
  Scope _serviceSubscriptions{this};
  Scope _viewSubscriptions{this};
  Scope _dragSubscription{this};
  std::shared_ptr<GameModePreviewPresenter> _gameModePreview;
  ScheduledCall _waitForSwipeTween;
  Seconds _swipeTipWaited{};
  bool _isSwipeTipPending = false;
};

}  // namespace Plumtide::Scenes::Lobby
