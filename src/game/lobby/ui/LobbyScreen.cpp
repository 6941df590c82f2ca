/*
 * Runs the lobby from choosing cards to the countdown before a round. The view mirrors the model's
 * reactive properties, and the presenter turns clicks and lobby service events into calls on that
 * service and writes back to the model. Buying cards raises HasBoughtCards before the answer comes
 * and lowers it again if the purchase fails; that flag decides which currencies are shown and
 * whether leaving needs a confirmation. Matchmaking is only requested here: the state changes when
 * the service raises GameAboutToStart or MatchmakingLeft. SetParameters has to run before the view
 * applies the model.
 */
#include "game/lobby/ui/LobbyScreen.h"

#include <cmath>
#include <limits>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/IMusicManager.h"
#include "engine/extensions/Extensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/LobbyAudioSignals.h"
#include "game/lobby/LobbySignals.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/ILobbyUIFactory.h"
#include "game/lobby/ui/PowerUpPanel.h"
#include "game/modes/GameModeClientConfig.h"
#include "game/settingsmenu/GameSettingsMenu.h"
#include "platform/animation/Tweens.h"
#include "platform/container/Container.h"
#include "platform/tasks/Waits.h"
#include "profile/avatars/IAvatarService.h"
#include "profile/levelup/ILevelUpManager.h"
#include "shop/ShopSignals.h"
#include "shop/promotions/IPTDPromotionsManager.h"
#include "social/party/IFriendInviteManager.h"
#include "ui/bag/IInventoryService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Core::WindowSystem::Windows::TapFirstTappable;
using CV::Framework::Core::WindowSystem::Windows::WindowModel;
using Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions::InitialFunctionOnSubscribe;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::CardPackBoughtStatus;
using Plumtide::Scenes::Lobby::Signals::LeaveLobbyClicked;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide::Scenes::Lobby {

using namespace Services::Lobby;
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

// Shown once cards are held; until then UpdateDisplayedCurrencies builds a list from the selected
// pack and the mode's payout.
const std::vector<CurrencyType> LobbyScreenPresenter::DefaultCurrencies{CurrencyType::Coins, CurrencyType::Diamonds,
                                                                        CurrencyType::Energy};

// Both models hold the same HasBoughtCards property through a shared pointer, so a purchase noted
// here is seen by the card panel without copying.
LobbyScreenModel::LobbyScreenModel() : CardSelectionModel(std::make_shared<CardSelectionPanelModel>(HasBoughtCards)) {}

// Parameters of another type, or none, make the cast yield null, and the friends model and mode
// stay unset. OnApplyModel dereferences both, so a screen that gets a view needs the right
// Parameters.
void LobbyScreenModel::SetParameters(const WindowParameters& parameters) {
  WindowModel::SetParameters(parameters);
  const auto* given = dynamic_cast<const Parameters*>(parameters.get());
  if (given == nullptr) return;
  FriendsPanelModel =
      Make<Lobby::FriendsPanelModel>(*given->InvitedFriends, *given->MaxInvitedFriends, *given->Inviter, LobbyState);
  CurrentGameMode = given->CurrentGameMode;
}

// Subscribes under _modelSubscriptions. FriendsPanelModel and CurrentGameMode must be set by now;
// only PlayerCount may be null.
void LobbyScreenView::OnApplyModel(LobbyScreenModel& model) {
  model.LobbyState.Subscribe(_modelSubscriptions, [this](LobbyState state) {
    _overviewAnimator->SetBool("matchmaking", state == LobbyState::Matchmaking);
    _topBarView->SettingsButton->GetNode().SetActive(state != LobbyState::Matchmaking);
    // Only switched off here. OnMatchmakingLeft in the presenter switches the shop buttons on
    // again.
    if (state == LobbyState::Matchmaking) _topBarView->SetShopButtonsInteractable(false);
    RefreshBackButton();
  });
  model.Timer.Changed().Subscribe(_modelSubscriptions, [this](int seconds) {
    _matchStartingText->UpdateArgs({{"match queue timer", seconds}});
    Tweens::PunchScale(_matchStartingText->GetNode(), {0.05f, 0.025f}, 500ms, 10, 1);
  });
  model.FriendsPanelModel->ReadyToPlay.Subscribe(_modelSubscriptions,
                                                 [this](bool ready) { _playButton->SetInteractable(ready); });
  if (model.PlayerCount != nullptr) {
    model.PlayerCount->Subscribe(_modelSubscriptions, [this](int) { ShowPlayerCount(); });
    // The count's words follow the language.
    Label::Localizer().Changed().Subscribe(_modelSubscriptions, [this](const auto&) { ShowPlayerCount(); });
  }
  // The first function handles the mode already set and swaps the background at once; later
  // changes go through the second one and fade.
  InitialFunctionOnSubscribe(*model.CurrentGameMode, [this](const GameModePtr& mode) {
    ApplyGameMode(mode, false);
  }).Subscribe(_modelSubscriptions, [this](const GameModePtr& mode) { ApplyGameMode(mode, true); });
  model.PlayerAvatarTexture.Subscribe(_modelSubscriptions, [this](const Sprite& avatar) {
    // An empty sprite is ignored, so the image keeps what it shows until a real avatar arrives.
    if (avatar) _avatarImage->SetSprite(avatar);
  });
  model.CardSelectionModel->IsGameSelectionPanelOpen.Subscribe(_modelSubscriptions,
                                                               [this](bool) { RefreshBackButton(); });
}

// Dereferences PlayerCount without a check, which holds because both callers are subscribed only
// when it is set.
void LobbyScreenView::ShowPlayerCount() {
  // The player is always one of them: nobody counted yet means the server has not told the count.
  if (**Model->PlayerCount <= 0) return _playerCountText->SetText("");
  // The word is looked up on each call, so a language change shows at once. With a count of 12 and
  // the text "players" the label reads "12 players"; with no text found it holds the number and a
  // space.
  const auto players = CV::Framework::Localization::Core::LocalizationManager::Instance()->GetTextValue("lbl_players");
  _playerCountText->SetText(fmt::format("{0} {1}", **Model->PlayerCount, players.value_or("")));
}

void LobbyScreenView::SetPowerUpPanelShown(bool shown) { _powerUpPanelView->GetNode().SetActive(shown); }

bool LobbyScreenView::OnBackPressed() { return TapFirstTappable({_backButton, _topBarView->SettingsButton}); }

// Two properties decide visibility, so both subscriptions call this and it reads both afresh
// instead of trusting the value that changed. It doesn't touch whether the button can be tapped;
// the presenter controls that during the countdown.
void LobbyScreenView::RefreshBackButton() {
  const bool shown =
      *Model->LobbyState == LobbyState::Matchmaking || *Model->CardSelectionModel->IsGameSelectionPanelOpen;
  _backButton->GetNode().SetActive(shown);
}

// A null mode or one without a client config leaves the previous look untouched. A config without
// a background path still switches the animator, and only the picture stays.
void LobbyScreenView::ApplyGameMode(const GameModePtr& gameMode, bool withFade) {
  if (!gameMode) return;
  const auto& config = gameMode->Data->ClientConfig;
  if (!config) {
    CVLog::LogError(PTDLogType::Lobby, "No game mode index found for game mode with name " + gameMode->Data->Name);
    return;
  }
  _gameModeAnimator->SetInteger("gamemode", config->ClientIndex);
  // Every mode's look names a background; one without keeps the lobby's.
  if (config->BackgroundSpritePath.empty()) {
    CVLog::LogError(PTDLogType::Lobby, "No background path set for game mode " + gameMode->Data->Name);
    return;
  }
  ShowBackground(config->BackgroundSpritePath, withFade);
}

// The name is taken by value because the coroutine outlives the call that started it.
// ApplyGameMode doesn't wait for the task, so the rest of the screen carries on while the sprite
// loads.
Task<> LobbyScreenView::ShowBackground(std::string name, bool withFade) {
  const Sprite sprite = co_await _lobbyUIFactory->LoadBackgroundSprite(name);
  // The view may have been destroyed during the load, so nothing of it is touched before this
  // check. A failed load keeps the current background.
  if (!sprite || !IsAlive()) co_return;
  // Killing a running fade fires its settle callback, which puts the earlier sprite on the main
  // image and hides the overlay. This must come before the overlay gets the new sprite, or that
  // callback would hide the new picture.
  _backgroundFade.Kill();
  if (!withFade) {
    _mainBackground->SetSprite(sprite);
    _changingBackground->GetNode().SetActive(false);
    co_return;
  }
  _changingBackground->SetSprite(sprite);
  // The overlay is made transparent before it is activated, so the new picture doesn't flash at
  // full strength before the fade.
  _changingBackground->GetNode().SetAlpha(0);
  _changingBackground->GetNode().SetActive(true);
  // Holds its own copy of the sprite, so it settles the picture of its own fade. It serves both
  // the finished and the killed fade, and either way the main image ends up with the new picture
  // and the overlay is off.
  const auto settle = [this, sprite] {
    _mainBackground->SetSprite(sprite);
    _changingBackground->GetNode().SetActive(false);
  };
  _backgroundFade =
      Tweens::Fade(_changingBackground->GetNode(), 1, 1500ms).OnComplete({this, settle}).OnKill({this, settle});
}

// Fills in what doesn't need a view. PlayerCount has to be set before the view applies the model,
// because OnApplyModel skips the counter when the pointer is null.
void LobbyScreenPresenter::OnInjected() {
  _topBarAttachmentSettings = std::make_shared<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>();
  _topBarAttachmentSettings->InventoryButtonInteractable = true;
  _topBarAttachmentSettings->SettingsButtonAvailable = true;
  Model->PlayerCount = &_lobbyService->PlayerCount();
  // The avatar arrives later through the callback; writing it to the model is enough, as the view
  // follows that property.
  _avatarService->QueueLoadAvatar({.UserName = *_profileModel->UserName(),
                                   .OnLoaded = {this, [this](Sprite avatar) { Model->PlayerAvatarTexture = avatar; }}});
  _musicManager->PlayMusic<Engine::Audio::Signals::EnterLobby>();
}

// The bar passed in is not used: the screen works with the top bar presenter it creates in
// OnApplyView. The call only serves as a moment to refresh the currencies.
void LobbyScreenPresenter::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter&) { UpdateDisplayedCurrencies(); }

bool LobbyScreenPresenter::IsActiveWindow() const {
  // The class has several bases, so the comparison is made on its IWindowController part. Without
  // a window manager the screen counts as not active.
  return WindowManager && WindowManager->GetActiveWindow().Get() == static_cast<const IWindowController*>(this);
}

// Wires the screen in a fixed order: subscriptions, then the top bar, then the panels. The top bar
// comes first because the card selection takes it as an argument, and it is bound in the container
// before the other presenters are created there.
void LobbyScreenPresenter::OnApplyView(LobbyScreenView& view) {
  Model->CurrentGameMode->Changed().Subscribe(_viewSubscriptions, [this](const auto&) {
    // This subscription is made before the top bar presenter exists, hence the check.
    if (_topBarPresenter) UpdateDisplayedCurrencies();
  });
  Model->CardSelectionModel->CurrentCardPack.Changed().Subscribe(_viewSubscriptions, [this](const auto&) {
    if (_topBarPresenter) UpdateDisplayedCurrencies();
  });
  _lobbyService->GameAboutToStart.Subscribe(_serviceSubscriptions,
                                            [this](float seconds) { OnGameAboutToStart(seconds); });
  _lobbyService->MatchmakingLeft.Subscribe(_serviceSubscriptions, [this] { OnMatchmakingLeft(); });
  _lobbyService->MatchmakingRefused.Subscribe(_serviceSubscriptions, [this] {
    _toastManager->OpenToast(ErrorToastData("error_play_without_cards_toast", true));
  });
  view.PlayButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnPlayClicked(); });
  view.BackButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnBackClicked(); });
  _levelUpManager->SetPopUpAvailable(true);

  _container->InjectInto(view.FriendsPanelView());
  _topBarPresenter = _container->Create<Generic::UI::TopBar::TopBarComponentPresenter>(
      &view.TopBarView(), std::make_shared<Generic::UI::TopBar::TopBarComponentModel>(),
      Action{this, [this] { OpenSettings(); }});
  _presenters.push_back(_topBarPresenter);
  // Objects created from this container afterwards can be given this same top bar presenter.
  _container->BindInstance(_topBarPresenter);

  _friendsPanelPresenter = _container->Create<FriendsPanelPresenter>(&view.FriendsPanelView(), Model->FriendsPanelModel,
                                                                     *_friendInviteManager);
  _presenters.push_back(_friendsPanelPresenter);

  _cardSelection = _container->Create<CardSelectionPanelPresenter>(&view.CardSelectionPanelView(),
                                                                   Model->CardSelectionModel, _topBarPresenter);
  _presenters.push_back(_cardSelection);
  _cardSelection->CardsBought.Subscribe(_viewSubscriptions, [this](const auto& entry) { OnCardsBought(entry); });

  // Hidden until CreatePowerUpPanel shows it, which happens only when cards are held.
  view.SetPowerUpPanelShown(false);
  // The service still holds a lobby with bought cards, so the screen starts as if the purchase had
  // just succeeded. The flag is raised first because CreatePowerUpPanel refreshes the currencies,
  // and that reads the flag.
  if (const auto reconnect = _lobbyService->ReconnectLobbyData()) {
    *Model->HasBoughtCards = true;
    CreatePowerUpPanel();
    _cardSelection->SetCardTypes(reconnect->CardTypes, false);
    _cardSelection->SetPrizeItem(reconnect->Prize);
    _friendsPanelPresenter->SetFriends(reconnect->Friends);
    if (reconnect->IsOtherModeThanAskedFor) TellWhyThisMode();
  }
  _lobbyService->CardsRestored.Subscribe(_serviceSubscriptions, [this] { TakeRestoredCards(); });
  // Starting a real purchase takes the player out of matchmaking, so the round doesn't begin while
  // they are paying.
  _signalSubscriber->Subscribe<Services::Shop::StartRealPurchaseSignal>(_serviceSubscriptions, [this](const auto&) {
    if (*Model->LobbyState == LobbyState::Matchmaking) _lobbyService->LeaveMatchmaking();
  });
  _promotionsManager->OpenWhenReady(_serviceSubscriptions);
}

// With cards held the default currencies are shown. Before that the list is the selected pack's
// costs followed by the payout currency: costs in Coins and Energy with a payout in Diamonds give
// Coins, Energy, Diamonds. Nothing changes while another window is active, or while no pack or
// mode is chosen.
void LobbyScreenPresenter::UpdateDisplayedCurrencies() {
  if (!_topBarPresenter || !IsActiveWindow()) return;
  if (**Model->HasBoughtCards) {
    _topBarPresenter->SetDisplayedCurrencies(DefaultCurrencies, true);
    return;
  }
  const auto& entry = *Model->CardSelectionModel->CurrentCardPack;
  const auto& mode = **Model->CurrentGameMode;
  if (!entry || !mode) return;
  std::vector<CurrencyType> currencies;
  for (const auto& cost : entry->ReactiveCostQueue->Costs) currencies.push_back(cost->CurrencyType);
  const auto& payouts = mode->Data->BingoRewardConfig.BingoPayoutTable;
  // The key is tested first because at() throws when the table has no such entry.
  if (payouts.contains(1)) currencies.push_back(payouts.at(1).CurrencyType);
  _topBarPresenter->SetDisplayedCurrencies(currencies, true);
}

// Does nothing when the panel already exists, so several paths may call it; only OnDispose clears
// the presenter. It reads prices from the current mode, which must be set by then.
void LobbyScreenPresenter::CreatePowerUpPanel() {
  if (_powerUpPresenter || !View) return;
  const auto& prices = (**Model->CurrentGameMode)->Data->PowerUpRollConfig;
  // Joins a price with the inventory's property for the same currency, so the panel gets the
  // amount to pay together with what the player holds.
  const auto costOf = [this](const CurrencyData& price) {
    return Make<ReactiveCostData>(price.CurrencyId, _inventoryService->GetCurrencyProperty(price.CurrencyId),
                                  price.Amount);
  };
  const auto model = Make<PowerUpPanelModel>(costOf(prices.FirstRollPrice), costOf(prices.ReRollPrice),
                                             _connectionMonitor->IsConnectedAndLoggedIn());
  View->SetPowerUpPanelShown(true);
  _container->InjectInto(View->PowerUpPanelView());
  _powerUpPresenter = _container->Create<PowerUpPanelPresenter>(&View->PowerUpPanelView(), model);
  _presenters.push_back(_powerUpPresenter);
  // Emptied directly, without the active window check. If another window is in front, the next
  // call returns early and the bar stays empty until a later refresh.
  if (_topBarPresenter) _topBarPresenter->SetDisplayedCurrencies({}, true);
  UpdateDisplayedCurrencies();
}

// Treats the cards as bought before the server answers, which switches the currencies and makes
// leaving ask for confirmation at once. OnPurchaseResponse takes this back if the purchase fails.
void LobbyScreenPresenter::OnCardsBought(const CardPackEntityPtr& entry) {
  *Model->HasBoughtCards = true;
  auto& choice = _selectedCardsData->Data();
  const auto& mode = **Model->CurrentGameMode;
  // A mode that isn't a lobby mode leaves the stored id as it was, while the pack and amount are
  // stored in either case.
  if (mode && mode->Data->IsLobbyMode) choice.GameModeId = mode->Data->Id;
  choice.AmountOfCards = entry->CardAmount;
  choice.SelectedPackId = entry->CardPackData.Id;
  // Saved before the answer, so the choice is kept even if the purchase is refused.
  _selectedCardsData->Save();
  _lobbyService->BuyCards(entry->CardPackData, entry->CardAmount,
                          {this, [this](CardPackBoughtStatus status, const std::vector<CardType>& cardTypes) {
                             OnPurchaseResponse(status, cardTypes);
                           }});
  UpdateDisplayedCurrencies();
}

// Success brings the power-up panel and the cards. For a known failure the bought flag drops, the
// card panel cancels its purchase and a toast gives the reason. The flag has to drop before the
// currencies are refreshed, or the bar would keep the default list instead of the pack's costs.
void LobbyScreenPresenter::OnPurchaseResponse(CardPackBoughtStatus status, const std::vector<CardType>& cardTypes) {
  if (status == CardPackBoughtStatus::Success) {
    CreatePowerUpPanel();
    _cardSelection->SetCardTypes(cardTypes, true);
    return;
  }
  *Model->HasBoughtCards = false;
  std::string key;
  switch (status) {
    case CardPackBoughtStatus::InternalServerError:
    case CardPackBoughtStatus::ServerError:
      key = "error_server_during_buing_cards_toast";
      break;
    case CardPackBoughtStatus::NotEnoughMoney:
      key = "error_not_enough_currency_cards_toast";
      break;
    case CardPackBoughtStatus::AlreadyBought:
      key = "error_cards_already_bought_toast";
      break;
    case CardPackBoughtStatus::UnknownPackId:
      key = "error_pack_unknown_toast";
      break;
    // Every failure needs a case above: a status added without one ends up here and throws.
    default:
      throw std::out_of_range("status");
  }
  _cardSelection->CancelCardBought();
  _toastManager->OpenToast(ErrorToastData(key, true));
  UpdateDisplayedCurrencies();
}

// A purchase whose answer was lost with the connection may have gone through: the server's lobby says so once the game
// is back, and its cards are the player's.
void LobbyScreenPresenter::TakeRestoredCards() {
  const auto restored = _lobbyService->ReconnectLobbyData();
  // The power-up panel comes with cards shown; a purchase still under way was dropped with the lobby's state.
  if (_powerUpPresenter || !restored) return;
  *Model->HasBoughtCards = true;
  // Has to follow the raised flag, since the refresh inside it picks the currencies by that flag.
  CreatePowerUpPanel();
  _cardSelection->SetCardTypes(restored->CardTypes, true);
  _cardSelection->SetPrizeItem(restored->Prize);
  UpdateDisplayedCurrencies();
}

// The cards that are held decide the lobby, so the player learns why it is not the mode they chose.
void LobbyScreenPresenter::TellWhyThisMode() {
  const auto& mode = *_lobbyService->CurrentGameMode();
  const std::string name = Localize(mode->Data->NameLocalizationId);
  // The text is localised here because it takes the mode's name as an argument; the other toasts
  // pass a key and true instead.
  _toastManager->OpenToast(ErrorToastData(Localize("lbl_lobby_cards_held_toast", {{"gameMode", name}})));
}

void LobbyScreenPresenter::OnPlayClicked() {
  // The click only asks for matchmaking. The state stays Lobby until the service raises
  // GameAboutToStart.
  if (*Model->LobbyState == LobbyState::Lobby) _lobbyService->EnterMatchmaking();
}

// Starts the countdown. Part seconds round up, and the back button opens LeaveMatchmakingDelay
// seconds after the start but never above the final 3: 9.2 seconds become 10 and the button opens
// at 7, while 5 seconds give max(2, 3) = 3.
void LobbyScreenPresenter::OnGameAboutToStart(float seconds) {
  Model->LobbyState = LobbyState::Matchmaking;
  _friendInviteManager->CancelPendingInvites();
  const auto whole = static_cast<std::int64_t>(std::ceil(seconds));
  _leaveMatchmakingAllowedOnSecondsLeft = std::max<std::int64_t>(whole - LeaveMatchmakingDelay, 3);
  // The largest value stands for "no tick yet", so the first tick counts as coming from above both
  // thresholds.
  _previousTriggeredTime = std::numeric_limits<std::int64_t>::max();
  // Hands back a timer from an earlier announcement before taking a new one; otherwise the old one
  // would never return to the pool.
  StopCountdown();
  _matchCountdownTimer = _timerPool->Get();
  _matchCountdownTimer->TimeLeftUpdatedEvent.Subscribe(_countdownSubscription,
                                                       [this](std::int64_t left) { OnCountdownTick(left); });
  // The timer takes the moment of the end, not a duration, so the seconds are added to the current
  // epoch time.
  _matchCountdownTimer->StartTimer(CV::Framework::Core::Timers::Epoch::Current() + whole,
                                   {this, [this] { StopCountdown(); }});
  // Locked from the start; OnCountdownTick opens it for the middle part of the countdown.
  if (View) View->BackButton().SetInteractable(false);
}

// Acts when a threshold is crossed, by comparing this tick with the last one. Opening at 7, a tick
// of 7 after 8 enables the button (7 <= 8 - 1), but 6 after 7 does not (7 <= 7 - 1 fails). A jump
// from 9 to 6 still counts as crossing.
void LobbyScreenPresenter::OnCountdownTick(std::int64_t secondsLeft) {
  // The timer may report the same second more than once; the sounds and the label should react
  // once per second.
  if (secondsLeft == *Model->Timer) return;
  Model->Timer = static_cast<int>(secondsLeft);
  if (!View) return;
  if (_leaveMatchmakingAllowedOnSecondsLeft >= secondsLeft &&
      _leaveMatchmakingAllowedOnSecondsLeft <= _previousTriggeredTime - 1) {
    View->BackButton().SetInteractable(true);
  }
  // Must come after the step above: when both thresholds are 3, the same tick enables the button
  // and then locks it, so it ends up locked.
  if (secondsLeft <= TimerTriggerVoiceLine && _previousTriggeredTime > TimerTriggerVoiceLine) {
    _signalSender->SendEmpty<Signals::VoiceOvers::MatchAlmostStarting>();
    View->BackButton().SetInteractable(false);
  }
  _signalSender->SendEmpty<Signals::MatchmakingCountdownChanged>();
  _previousTriggeredTime = secondsLeft;
}

// Can be called at any time and more than once: the exchange empties the pointer first, so a timer
// goes back to the pool just once. The subscription ends before that, so no tick from the pooled
// timer reaches this screen.
void LobbyScreenPresenter::StopCountdown() {
  _countdownSubscription.Renew();
  if (const auto timer = std::exchange(_matchCountdownTimer, nullptr)) _timerPool->Put(timer);
}

// Leaving is refused in the last 3 seconds even if a click gets through. Otherwise the button
// closes the game selection panel if it is open. Leaving doesn't change the state here;
// OnMatchmakingLeft does so when the service reports it.
void LobbyScreenPresenter::OnBackClicked() {
  if (*Model->LobbyState == LobbyState::Matchmaking && _matchCountdownTimer &&
      _matchCountdownTimer->TimeLeft() > TimerTriggerVoiceLine) {
    _lobbyService->LeaveMatchmaking();
    return;
  }
  if (*Model->CardSelectionModel->IsGameSelectionPanelOpen) _cardSelection->CloseGameModeSelectionPanel();
}

void LobbyScreenPresenter::OnMatchmakingLeft() {
  Model->LobbyState = LobbyState::Lobby;
  if (View) {
    // The countdown may have left the button locked, and the game selection panel needs it too.
    View->BackButton().SetInteractable(true);
    View->TopBarView().SetShopButtonsInteractable(true);
  }
  StopCountdown();
}

// Without cards there is nothing to lose, so the settings button leaves for the clubhouse
// directly. With cards it opens a menu with both ways out.
void LobbyScreenPresenter::OpenSettings() {
  if (!**Model->HasBoughtCards) {
    TryLeaveLobby(LeaveTarget::Clubhouse);
    return;
  }
  const auto menu = WindowManager->Open<Game::GameSettingsMenuPresenter>();
  menu->GoToLobbyClicked.Subscribe(this, [this] { TryLeaveLobby(LeaveTarget::SameMode); });
  menu->GoToClubhouseClicked.Subscribe(this, [this] { TryLeaveLobby(LeaveTarget::Clubhouse); });
}

// Leaving is ignored during matchmaking. Held cards would be given up, so the player has to
// confirm first.
void LobbyScreenPresenter::TryLeaveLobby(LeaveTarget target) {
  if (*Model->LobbyState == LobbyState::Matchmaking) return;
  if (!**Model->HasBoughtCards) {
    LeaveLobby(target);
    return;
  }
  WindowManager
      ->Open<DialogController>(std::make_shared<DialogParameters>(DialogParameters()
                                                                      .WithTitleKey("cardselection_leavelobby_header")
                                                                      .WithMessageKey("cardselection_leavelobby_desc")
                                                                      .WithCloseButtonActive(true)
                                                                      .WithLocalizedButton("btn_stay")
                                                                      .WithLocalizedButton("btn_discard")))
      ->WithResultCallback({this, [this, target](DialogButton button) {
                              // Buttons count in the order they were added, so Second is
                              // "btn_discard". Swapping the two calls above would make staying
                              // leave the lobby. Any other result changes nothing.
                              if (button == DialogButton::Second) LeaveLobby(target);
                            }});
}

// The service leaves first, then a signal tells where to go. For the same mode the id is read
// after leaving, so the mode property must still hold a mode at that point.
void LobbyScreenPresenter::LeaveLobby(LeaveTarget target) {
  _lobbyService->LeaveLobby();
  if (target == LeaveTarget::Clubhouse) {
    _signalSender->SendEmpty<LeaveLobbyClicked>();
  } else {
    _signalSender->Send(
        Clubhouse::Signals::EnterToLobbySignal{.SelectedGameModeId = (**Model->CurrentGameMode)->Data->Id});
  }
}

// Drops what OnApplyView subscribed, both to the view and to the services. The countdown timer is
// not returned here but in OnDispose.
void LobbyScreenPresenter::OnCloseView(LobbyScreenView&) {
  _viewSubscriptions.Renew();
  _serviceSubscriptions.Renew();
  _levelUpManager->SetPopUpAvailable(false);
}

// The list holds every presenter made by this screen, so one loop disposes them in order of
// creation. The named pointers refer to the same objects and are cleared so that none is used
// afterwards.
void LobbyScreenPresenter::OnDispose() {
  for (const auto& presenter : _presenters) presenter->Dispose();
  _presenters.clear();
  _powerUpPresenter = nullptr;
  _cardSelection = nullptr;
  _friendsPanelPresenter = nullptr;
  _topBarPresenter = nullptr;
  StopCountdown();
}

}  // namespace Plumtide::Scenes::Lobby
