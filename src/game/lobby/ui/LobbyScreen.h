/*
 * Declares the model, view and presenter of the lobby screen. The model holds reactive state,
 * partly its own and partly borrowed by pointer from whoever opens the screen and from the lobby
 * service. The view subscribes to that state and exposes its widgets, which the presenter uses to
 * attach child presenters and click handlers. The presenter writes the model's state, owns the
 * child presenters and keeps separate subscription scopes for the view, the services and the
 * countdown.
 */
#pragma once

// The lobby's one screen: the cards in the middle, the power-ups on the left, the party on the right, and play.

#include <memory>
#include <vector>

#include "framework/config/localization/LocalizedText.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/LobbyState.h"
#include "game/lobby/ui/PowerUpPanel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/party/domain/FriendInParty.h"
#include "ui/topbar/TopBarAttaching.h"
#include "ui/topbar/TopBarComponentView.h"

namespace CV::Framework::Core::Timers {
// Named here only as template arguments of members, so a declaration is enough; the .cpp includes
// the header it needs to call them.
class ITimer;
class TimerPool;
}  // namespace CV::Framework::Core::Timers
namespace CV::Framework::Core::Signals {
class ISignalSender;
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace CV::Framework::Avatars {
class IAvatarService;
}
namespace CV::Framework::LevelUpUI {
class ILevelUpManager;
}
namespace Plumtide::Engine::Audio {
class IMusicManager;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::Friends::FriendInvite {
class IFriendInviteManager;
}
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentView;
}

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions {
class IPTDPromotionsManager;
}
namespace Plumtide::Scenes::Lobby {

class CardSelectionPanelPresenter;
class ILobbyUIFactory;

// State shared by the view and the presenter. The pointers to constant properties are borrowed and
// must outlive the model.
class LobbyScreenModel final : public WindowSystem::Windows::WindowModel {
 public:
  // Borrowed sources handed over on opening. SetParameters dereferences the first three, so they
  // must not be null; of the last it keeps the pointer.
  struct Parameters : IWindowParameters {
    const ReactiveProperty<UserPtr>* Inviter = nullptr;
    const ReactiveCollection<FriendInPartyPtr>* InvitedFriends = nullptr;
    const ReactiveProperty<int>* MaxInvitedFriends = nullptr;
    const ReactiveProperty<GameModePtr>* CurrentGameMode = nullptr;
  };

  LobbyScreenModel();
  void SetParameters(const WindowParameters& parameters) override;

  // Must stay declared before CardSelectionModel: members are initialised in this order, and the
  // constructor passes this pointer on to that model.
  const std::shared_ptr<ReactiveProperty<bool>> HasBoughtCards = std::make_shared<ReactiveProperty<bool>>();
  const std::shared_ptr<CardSelectionPanelModel> CardSelectionModel;
  // Null until SetParameters has received matching Parameters.
  std::shared_ptr<Lobby::FriendsPanelModel> FriendsPanelModel;
  // Set to Matchmaking when the service announces a game and back to Lobby when matchmaking is
  // left; a click alone never changes it.
  ReactiveProperty<Lobby::LobbyState> LobbyState;
  // Whole seconds left in the countdown. It also serves to skip ticks that repeat the same second.
  ReactiveProperty<int> Timer;
  /// The lobby service's.
  const ReactiveProperty<int>* PlayerCount = nullptr;
  // A pointer to a property that itself holds a pointer, so reading the mode takes two
  // dereferences, and the mode may still be null.
  const ReactiveProperty<GameModePtr>* CurrentGameMode = nullptr;
  ReactiveProperty<Sprite> PlayerAvatarTexture;
};

// Shows the model and holds no game rules. Whether the back button is visible is decided here, but
// whether it can be tapped during the countdown is up to the presenter.
class LobbyScreenView final : public WindowSystem::Windows::WindowView<LobbyScreenModel> {
 public:
  Lobby::PowerUpPanelView& PowerUpPanelView() const { return *_powerUpPanelView; }
  Lobby::CardSelectionPanelView& CardSelectionPanelView() const { return *_cardSelectionPanelView; }
  Generic::UI::TopBar::TopBarComponentView& TopBarView() const { return *_topBarView; }
  Lobby::FriendsPanelView& FriendsPanelView() const { return *_friendsPanelView; }
  Button& PlayButton() const { return *_playButton; }
  Button& BackButton() const { return *_backButton; }
  Image& GameModeHost() const { return *_gameModeHost; }
  const Event<>& PlayButtonClick() const { return _playButton->Clicked; }
  void SetPowerUpPanelShown(bool shown);
  /// The lobby's way back: the back button where it can be tapped, else the gear where it can.
  bool OnBackPressed() override;

 private:
  void OnApplyModel(LobbyScreenModel& model) override;
  // Ends a running fade, which would otherwise go on changing this view's images.
  void OnDestroyEvent() override { _backgroundFade.Kill(); }
  // withFade is false for the mode present when the model is applied and true for later changes.
  void ApplyGameMode(const GameModePtr& gameMode, bool withFade);
  Task<> ShowBackground(std::string name, bool withFade);
  void RefreshBackButton();
  void ShowPlayerCount();

  // The parameter listed here is the one ApplyGameMode sets by name, so the two spellings must
  // match. The same goes for "matchmaking" below.
  WiredAnimator _gameModeAnimator{this, "gameModeAnimator", {.Parameters = {"gamemode"}}};
  WiredAnimator _overviewAnimator{this, "overviewAnimator", {.Parameters = {"matchmaking"}}};
  Wired<Generic::UI::TopBar::TopBarComponentView> _topBarView{this, "topBarView"};
  // Carries the settled background. The changing one lies inactive except during a fade, when it
  // brings in the next picture.
  Wired<Image> _mainBackground{this, "mainBackground"};
  Wired<Image> _changingBackground{this, "changingBackground"};
  Wired<Lobby::PowerUpPanelView> _powerUpPanelView{this, "powerUpPanelView"};
  Wired<Lobby::CardSelectionPanelView> _cardSelectionPanelView{this, "cardSelectionPanelView"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _matchStartingText{this, "matchStartingText"};
  Wired<Button> _playButton{this, "playButton"};
  Wired<Button> _backButton{this, "backButton"};
  Wired<Label> _playerCountText{this, "playerCountText"};
  Wired<Lobby::FriendsPanelView> _friendsPanelView{this, "friendsPanelView"};
  Wired<Image> _avatarImage{this, "avatarImage"};
  Wired<Image> _gameModeHost{this, "gameModeHost"};
  Inject<ILobbyUIFactory> _lobbyUIFactory;
  Scope _modelSubscriptions{this};
  // Kept so that the next background or the view's end can kill a fade under way.
  Tween _backgroundFade;
};

// Connects the screen to the services. Child presenters exist from OnApplyView to OnDispose,
// except the power-up one, which comes only with cards.
class LobbyScreenPresenter final : public WindowSystem::Windows::WindowController<LobbyScreenView, LobbyScreenModel>,
                                   public Generic::UI::TopBar::Attaching::ITopBarCustomAttachable,
                                   public Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  // Seconds from the start of the countdown during which the player can't leave; with 10 seconds
  // the button opens at 7.
  static constexpr int LeaveMatchmakingDelay = 3;
  // At this many seconds left the voice line plays once and leaving closes for good.
  // OnGameAboutToStart uses the same number as the lower limit for opening the button.
  static constexpr int TimerTriggerVoiceLine = 3;
  static const std::vector<Services::Clubhouse::Catalog::Domain::CurrencyType> DefaultCurrencies;

  WindowLayer Layer() const override { return WindowLayer::Screen; }
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override {
    return _topBarAttachmentSettings;
  }
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;

  LobbyState CurrentLobbyState() const { return *Model->LobbyState; }
  // Null while no cards are held and after OnDispose, so callers have to check it.
  const std::shared_ptr<PowerUpPanelPresenter>& PowerUpPresenter() const { return _powerUpPresenter; }
  const std::shared_ptr<CardSelectionPanelPresenter>& CardSelectionPresenter() const { return _cardSelection; }

 private:
  void OnInjected() override;
  void OnApplyView(LobbyScreenView& view) override;
  void OnCloseView(LobbyScreenView& view) override;
  void OnDispose() override;

  void UpdateDisplayedCurrencies();
  void CreatePowerUpPanel();
  void OnCardsBought(const CardPackEntityPtr& entry);
  void OnPurchaseResponse(PlatformClient::Messages::Sync::Lobby::Domain::CardPackBoughtStatus status,
                          const std::vector<Services::Lobby::Domain::CardType>& cardTypes);
  void OnPlayClicked();
  void TakeRestoredCards();
  void TellWhyThisMode();
  void OnGameAboutToStart(float seconds);
  void OnCountdownTick(std::int64_t secondsLeft);
  void StopCountdown();
  void OnBackClicked();
  void OnMatchmakingLeft();
  void OpenSettings();
  // Clubhouse sends LeaveLobbyClicked; SameMode asks to enter a lobby again with the current
  // mode's id.
  enum class LeaveTarget { Clubhouse, SameMode };
  // Entry point for the buttons, with the matchmaking check and the confirmation. LeaveLobby below
  // acts at once without either.
  void TryLeaveLobby(LeaveTarget target);
  void LeaveLobby(LeaveTarget target);
  bool IsActiveWindow() const;

  Inject<CV::Framework::Avatars::IAvatarService> _avatarService;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<Container> _container;
  Inject<Services::Friends::FriendInvite::IFriendInviteManager> _friendInviteManager;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<CV::Framework::LevelUpUI::ILevelUpManager> _levelUpManager;
  Inject<Services::Lobby::ILobbyService> _lobbyService;
  Inject<Engine::Audio::IMusicManager> _musicManager;
  Inject<CV::Framework::SharedModels::User::IUserModel> _profileModel;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<Clubhouse::UI::PersonalPromotions::IPTDPromotionsManager> _promotionsManager;
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Domain::SelectedCardsData>>
      _selectedCardsData;

  Scope _viewSubscriptions{this};
  Scope _serviceSubscriptions{this};
  // Separate from the other scopes because it is renewed with every countdown while those live as
  // long as the view is open.
  Scope _countdownSubscription{this};
  // Every child presenter must be added here as well as to its named pointer, since OnDispose
  // disposes only what this list holds.
  std::vector<std::shared_ptr<IDisposable>> _presenters;
  std::shared_ptr<FriendsPanelPresenter> _friendsPanelPresenter;
  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBarPresenter;
  std::shared_ptr<PowerUpPanelPresenter> _powerUpPresenter;
  std::shared_ptr<CardSelectionPanelPresenter> _cardSelection;
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> _topBarAttachmentSettings;
  // Non-null only while a countdown runs; OnBackClicked relies on this before it asks for the time
  // left.
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _matchCountdownTimer;
  // The back button opens when the countdown reaches this value; it is never below 3.
  std::int64_t _leaveMatchmakingAllowedOnSecondsLeft = 0;
  // The last tick handled with a view present, or the largest value before the first one.
  std::int64_t _previousTriggeredTime = 0;
};

}  // namespace Plumtide::Scenes::Lobby
