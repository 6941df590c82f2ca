/*
 * Fills the friend tabs and runs the gift exchange of the real friends' tab. Both friend tab
 * factories give a new model to the view and only then create the controller, so the view is
 * listening before the controller writes. The controller turns the gift service's state into two
 * reactive numbers, from which the view picks its gift button; a click comes back as an event, and
 * the controller claims and sends. Townspeople take another path: a handler wraps them as users
 * with local ids.
 */
#include "social/friends/ui/GameFriendTabs.h"

#include <fmt/format.h>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/gifts/GiftConfigs.h"
#include "social/gifts/GiftSignals.h"
#include "social/gifts/PTDGiftService.h"
#include "social/gifts/PTDGiftServiceModel.h"
#include "ui/timers/RichTimerText.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"

using Plumtide::Services::Friends::Domain::NpcFriendPtr;
using Plumtide::Services::Friends::Domain::RealFriendPtr;

namespace Plumtide::Services::Friends {
namespace {

using CV::Framework::Friends::FriendStatus;
using CV::Framework::Friends::User;

/// The title goes into the text beside the time, not into the time's pattern, where a quote in it would end the
/// literal.
constexpr const char* HeaderStart = "<size=28><color=#538abe>";
// The closing space parts the title from what follows: the time in one label, the gift count in
// the other.
constexpr const char* HeaderEnd = "</color></size> ";

// Ignores its argument, so one pattern serves every duration.
std::string ResetTimePattern(Seconds) { return "%h'h 'mm'm'"; }

/// "{0}" takes the time.
std::string ResetTimeText() { return std::string(HeaderStart) + Localize("lbl_dailygifts") + HeaderEnd + "{0}"; }

}  // namespace

// The real friends.

void PTDRealFriendsTabView::Awake() {
  CurrentFriendsTabView::Awake();
  // Both buttons raise the same event. The handler claims whatever is unopened before it sends, so
  // it need not know which one was pressed.
  _sendAllGiftsButton->Clicked.Subscribe(this, [this] { SendAndOpenGiftsClicked.Raise(); });
  _sendAndOpenAllGiftsButton->Clicked.Subscribe(this, [this] { SendAndOpenGiftsClicked.Raise(); });
}

void PTDRealFriendsTabView::Init(std::shared_ptr<FriendList::CurrentFriendsTabModel> model) {
  // Null when the model is of another type; the gift widgets are then switched off and the friend
  // count is not written. The model itself must not be null, as it is dereferenced next.
  _ptdModel = std::dynamic_pointer_cast<PTDRealFriendsTabModel>(model);
  SubscribeToFriends(model->Friends);
  const auto& friends = model->Friends;
  friends.CountChanged.Subscribe(_disposables, [this](int) { UpdateFriendCount(); });
  if (_giftsConfig->GiftsEnabled && _ptdModel) {
    // UpdateGiftButtons reads _ptdModel unchecked, which holds because it is subscribed only in
    // this branch.
    _ptdModel->AmountOfUnopenedGifts.Subscribe(_disposables, [this](int) { UpdateGiftButtons(); });
    _ptdModel->AmountOfUnsentGifts.Subscribe(_disposables, [this](int) { UpdateGiftButtons(); });
  } else {
    _sendAllGiftsButton->GetNode().SetActive(false);
    _sendAndOpenAllGiftsButton->GetNode().SetActive(false);
    _giftTimerText->GetNode().SetActive(false);
    _giftAmountText->GetNode().SetActive(false);
  }
  CreateFriendListContainer();
  if (_fbFriendListContainerView)
    _fbFriendListContainerController = ContainerFactory().Create(_fbFriendListContainerView);
  // Adds the friends that were in the model before the view subscribed, so it comes after
  // CreateFriendListContainer.
  for (const auto& [id, user] : friends) AddToList(user, FriendListContainer());
  UpdateFriendCount();
}

void PTDRealFriendsTabView::UpdateFriendCount() {
  if (!_ptdModel) return;
  int players = 0;
  // Townspeople do not count towards the limit: 12 entries with 2 townspeople and a limit of 50
  // show 10/50.
  for (const auto& [id, user] : _ptdModel->Friends) players += user->IsNpc ? 0 : 1;
  _friendLimitText->SetText(fmt::format("{0}/{1}", players, _ptdModel->FriendsLimit));
}

// Shows one button and hides the other. With 0 unopened and 4 unsent gifts, the send button shows
// and is enabled; with 0 and 0 it shows but is disabled. With 3 unopened the other button shows,
// enabled even if nothing is left to send.
void PTDRealFriendsTabView::UpdateGiftButtons() {
  const int unopened = *_ptdModel->AmountOfUnopenedGifts;
  const bool any = unopened >= 1 || *_ptdModel->AmountOfUnsentGifts > 0;
  _sendAllGiftsButton->GetNode().SetActive(unopened < 1);
  _sendAndOpenAllGiftsButton->GetNode().SetActive(unopened > 0);
  _sendAllGiftsButton->SetInteractable(any);
  _sendAndOpenAllGiftsButton->SetInteractable(any);
}

bool PTDRealFriendsTabController::DoesUserFit(const User& user) const {
  return user.FriendStatus == FriendStatus::Confirmed && !user.AutoAdded && !user.IsNpc;
}

// The view is null when the factory's cast failed. The tab then runs without gift clicks, gift
// label and countdown.
void PTDRealFriendsTabController::OnCreated() {
  if (_view) _view->SendAndOpenGiftsClicked.Subscribe(_viewSubscriptions, [this] { ViewOnSendAndOpenGiftsClicked(); });
}

void PTDRealFriendsTabController::OnInitialize() {
  CurrentFriendsTabController::OnInitialize();
  // The unsent number depends on how many friends are eligible, so it follows the size of the
  // list, even with gifts off.
  _ptdModel->Friends.CountChanged.Subscribe(_disposables, [this](int) { UpdateUnsentCount(); });
  UpdateUnsentCount();
  if (!_giftsConfig->GiftsEnabled) return;
  const auto& sent = _ptdGiftServiceModel->NumberOfSentByUid();
  // A further gift to the same friend replaces a count without changing the number of entries.
  // CountChanged alone would miss that, so both events lead here.
  const auto onSent = [this] {
    UpdateGiftsLabel();
    UpdateUnsentCount();
  };
  sent.CountChanged.Subscribe(_disposables, [onSent](int) { onSent(); });
  sent.Replaced.Subscribe(_disposables, [onSent](const auto&) { onSent(); });
  onSent();
  const auto& gifts = _ptdGiftServiceModel->GiftById();
  gifts.CountChanged.Subscribe(_disposables, [this](int count) { _ptdModel->AmountOfUnopenedGifts = count; });
  // Covers the gifts that were there before the subscription.
  _ptdModel->AmountOfUnopenedGifts = gifts.Count();
  _ptdGiftServiceModel->GiftResetTimestamp().Subscribe(_disposables, [this](std::int64_t reset) { StartTimer(reset); });
  // EligibleFriends leaves out friends marked with a gift error, a change that the counts of sent
  // gifts do not show.
  _signalSubscriber->Subscribe<CV::Framework::Gifts::GiftSendResultSignal>(_disposables,
                                                                           [this] { UpdateUnsentCount(); });
  // The label and the timer title are built from localized parts, so they have to be built again
  // in the new language. The timer text exists only while a countdown is set up.
  CV::Framework::Localization::Core::LocalizationManager::Instance()->OnChangeLanguageEvent().Subscribe(
      _disposables, [this] {
        UpdateGiftsLabel();
        if (_timerText) _timerText->SetCustomTimerText(ResetTimeText());
      });
}

// The listener for the reset timestamp goes before StopTimer, so no late change can start another
// countdown after the pooled objects have gone back.
void PTDRealFriendsTabController::OnDispose() {
  CurrentFriendsTabController::OnDispose();
  _disposables.Renew();
  _viewSubscriptions.Renew();
  StopTimer();
}

// Sums over the friends: 2 gifts to one and 1 to another give 3, and an empty map gives 0.
int PTDRealFriendsTabController::SentInAll() const {
  int sent = 0;
  for (const auto& [id, count] : _ptdGiftServiceModel->NumberOfSentByUid()) sent += count;
  return sent;
}

void PTDRealFriendsTabController::UpdateGiftsLabel() {
  if (!_view) return;
  // The label tells what is left, not what was sent: with a total of 20 and 3 sent it ends in
  // 17/20.
  const int total = _giftsConfig->MaxSentTotal;
  _view->GiftAmountText()->SetText(
      fmt::format("{}{}{}{}/{}", HeaderStart, Localize("lbl_gifttimed"), HeaderEnd, total - SentInAll(), total));
}

std::vector<int> PTDRealFriendsTabController::EligibleFriends() const {
  std::vector<int> eligible;
  for (const auto& [id, user] : _ptdModel->Friends) {
    if (user->IsNpc) continue;
    // A user the service model does not know stays eligible; only a known friend with the error
    // mark is left out.
    const RealFriendPtr known = _friendServiceModel->GetUser(id);
    if (known && *known->HasGiftErrorOccured) continue;
    eligible.push_back(id);
  }
  return eligible;
}

void PTDRealFriendsTabController::UpdateUnsentCount() {
  const auto& config = *_giftsConfig;
  const int eligible = static_cast<int>(EligibleFriends().size());
  // The limit per friend and the limit in all meet here. With 4 eligible friends, 2 gifts each, a
  // total of 20 and 3 sent, min(8, 20) - 3 leaves 5; with 15 friends, min(30, 20) - 3 leaves 17.
  _ptdModel->AmountOfUnsentGifts = std::min(eligible * config.MaxGiftsPerFriend, config.MaxSentTotal) - SentInAll();
}

void PTDRealFriendsTabController::StartTimer(std::int64_t resetTimestamp) {
  // A new timestamp replaces the running countdown. Overwriting the two pointers without this call
  // would keep the old objects out of their pools.
  StopTimer();
  if (!_view) return;
  _timer = TimerPool->Get();
  _timer->StartTimer(CV::Framework::Core::Timers::Epoch::After(resetTimestamp, 120),
                     {this, [this] { OnUpdateGiftsTimerFinished(); }});
  _timerText = RichTimerTextPool->Get();
  _timerText->Init(*_timer, _view->GiftTimerText());
  _timerText->SetCustomTimerTemplate(&ResetTimePattern);
  _timerText->SetCustomTimerText(ResetTimeText());
}

void PTDRealFriendsTabController::StopTimer() {
  // The text was set up on the timer, so it goes back first. The exchange empties each field, so a
  // second call does nothing, as when OnDispose follows a countdown that has already finished.
  if (const auto text = std::exchange(_timerText, nullptr)) RichTimerTextPool->Put(text);
  if (const auto timer = std::exchange(_timer, nullptr)) TimerPool->Put(timer);
}

void PTDRealFriendsTabController::ViewOnSendAndOpenGiftsClicked() {
  const auto& config = *_giftsConfig;
  if (!config.GiftsEnabled) return;
  // The ids sit in a vector of their own, so the list stays fixed even if claiming changes the
  // model. With nothing unopened no claim is made.
  const std::vector<std::int64_t> unopened = _ptdGiftServiceModel->GiftById().Keys();
  if (!unopened.empty()) _ptdGiftService->ClaimGift(unopened);

  // Counted locally and raised with each send, so the loop does not depend on when the service
  // model records a gift.
  int sentCount = SentInAll();
  const auto& available = _ptdGiftService->GetAvailableGiftIds();
  for (const int friendId : EligibleFriends()) {
    if (sentCount >= config.MaxSentTotal) break;
    const auto* sentToFriend = _ptdGiftServiceModel->NumberOfSentByUid().Find(friendId);
    // Starts from what this friend has already been sent: with 1 sent and a limit of 3 the loop
    // sends two more. A friend without an entry starts at 0.
    for (int gift = sentToFriend ? *sentToFriend : 0; gift < config.MaxGiftsPerFriend; ++gift) {
      // Picked anew for each gift, so one friend can get different products. A 0 ends the whole
      // pass, not just this friend's turn; gifts sent before it stay sent.
      const std::int64_t productId = available.empty() ? 0 : Random::Pick(available);
      if (productId == 0) {
        return _toastManager->OpenToast(
            ErrorToastData("There are currently no available gifts, please try again later."));
      }
      _ptdGiftService->SendGift({friendId}, productId);
      ++sentCount;
    }
  }
}

void PTDRealFriendsTabFactory::Create(Ref<FriendList::CurrentFriendsTabView> view) {
  if (!view) return;
  auto model = std::make_shared<PTDRealFriendsTabModel>(FriendListServiceModel().GetBuddyLimit());
  view->Init(model);
  Keep(DiContainer->Create<PTDRealFriendsTabController>(model, dynamic_cast<PTDRealFriendsTabView*>(view.Get())));
}

// The townspeople.

template <class T>
NpcFriendsTabHandler<T>::NpcFriendsTabHandler(const FriendList::IFriendListServiceModel& serviceModel,
                                              std::shared_ptr<T> model,
                                              FriendList::FriendsTabHandlerBase::Predicate doesFit)
    : FriendList::FriendsTabHandler<T>(serviceModel, model, std::move(doesFit)), _tabModel(std::move(model)) {
  // The townspeople come from the game's own interface. With a service model that lacks it, the
  // handler adds none.
  const auto* game = dynamic_cast<const IFriendServiceModel*>(&serviceModel);
  if (game == nullptr) return;
  const auto& npcs = game->Npc();
  // The base class depends on T, so its members are found only through this->.
  npcs.Added.Subscribe(this->_disposables, [this](const auto& added) { AddNpc(added.Value); });
  npcs.Removed.Subscribe(this->_disposables, [this](const auto& removed) { RemoveNpc(removed.Key); });
  // Takes in the townspeople who are already there; later ones arrive through Added.
  for (const auto& [id, npc] : npcs) AddNpc(npc);
}

// Wraps a townsperson as a User so that the tab's common code can list it. Both marks are set
// before FriendAdd, since DoesUserFit of the controller asks for them. NpcId keeps the real id
// beside the generated one.
template <class T>
void NpcFriendsTabHandler<T>::AddNpc(const NpcFriendPtr& npc) {
  if (!npc) return;
  auto user = std::make_shared<User>(npc->DisplayName(), GenerateId(npc->Id()));
  user->FriendStatus = FriendStatus::Confirmed;
  user->IsNpc = true;
  user->NpcId = npc->Id();
  this->FriendAdd(user);
}

// The tab model knows a townsperson by the local id, so the real id is translated first. An id
// without an entry changes nothing.
template <class T>
void NpcFriendsTabHandler<T>::RemoveNpc(std::int64_t npcId) {
  if (const auto local = _globalToLocalIdMap.find(npcId); local != _globalToLocalIdMap.end()) {
    _tabModel->RemoveFriend(local->second);
  }
}

// The member functions are defined in this .cpp, so another model type needs an instantiation of
// its own here to link.
template class NpcFriendsTabHandler<NpcFriendsTabModel>;

bool NpcFriendsTabController::DoesUserFit(const User& user) const {
  return user.FriendStatus == FriendStatus::Confirmed && user.IsNpc;
}

// Sets its own handler and does not call the base method, unlike the other two controllers. The
// predicate captures this, so the handler must not outlive the controller.
void NpcFriendsTabController::OnInitialize() {
  FriendsTabHandler = Make<NpcFriendsTabHandler<NpcFriendsTabModel>>(
      FriendListServiceModel(), _npcModel, [this](const User& user) { return DoesUserFit(user); });
}

void NpcFriendsTabFactory::Create(Ref<FriendList::CurrentFriendsTabView> view) {
  if (!view) return;
  auto model = std::make_shared<NpcFriendsTabModel>(FriendListServiceModel().GetBuddyLimit());
  view->Init(model);
  Keep(DiContainer->Create<NpcFriendsTabController>(model, dynamic_cast<NpcFriendsTabView*>(view.Get())));
}

// The invites.

void PTDInvitesTabController::OnInitialize() {
  InvitesTabController::OnInitialize();
  GetRecommendedFriends();
}

// Swaps in the game's controller class; the view and the model come in ready-made.
std::shared_ptr<FriendList::InvitesTabController> PTDInvitesTabFactory::SetController(
    Ref<FriendList::InvitesTabView> view, std::shared_ptr<FriendList::InvitesTabModel> model) {
  return DiContainer->Create<PTDInvitesTabController>(std::move(model), std::move(view));
}

}  // namespace Plumtide::Services::Friends
