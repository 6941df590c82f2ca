/*
 * Connects the friend list window with gift messages and toasts. The presenter hears of claims and
 * sends, takes a top bar handle for a claim and counts the gifts that were opened and sent. Failed
 * sends become error toasts, while a successful claim opens a reward overview. The toast for sent
 * gifts waits until that overview has closed. The mapper and the install functions at the end make
 * the window available under its presenter's type.
 */
#include "social/friends/ui/PTDFriendListWindow.h"

#include "framework/assets/ComponentFactory.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/rewardwindow/RewardOverviewWindow.h"
#include "platform/container/Container.h"
#include "platform/outside/FacebookService.h"
#include "platform/scene/ViewTypes.h"
#include "profile/signals/ConnectToFbClickSignal.h"
#include "shop/catalog/IShopModel.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "social/friends/ui/FriendListElementComponent.h"
#include "social/gifts/GiftMessages.h"
#include "social/gifts/GiftSignals.h"
#include "social/messages/FriendshipBusMessages.h"
#include "ui/bag/ShopExtensions.h"
#include "ui/rewardoverview/PtdGiftRewardOverviewController.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace ShopExtensions = Plumtide::PlatformClient::Extensions::ShopExtensions;
using Plumtide::PlatformClient::Messages::Notify::Friends::VisitClubhouseNotify;

namespace Plumtide::Services::Friends {

using CV::Framework::Gifts::GiftClaimResult;
using CV::Framework::Gifts::GiftSendResult;

// The toasts.

namespace {

// Those of the templates; a single gift has a text of its own.
constexpr std::string_view OpenedKey = "lbl_friend_gifts_opened_toast";
constexpr std::string_view SentKey = "lbl_friend_gifts_sent_toast";

}  // namespace

void GiftsOpenedToastModel::SetInputData(std::shared_ptr<GiftsOpenedToastData> inputData) {
  ToastModel::SetInputData(inputData);
  // Copied into the model because the view takes its number from there, in AddListeners.
  GiftsOpenedAmount = inputData->GiftsOpenedAmount;
}

void GiftsOpenedToastView::AddListeners() {
  ToastView::AddListeners();
  // The amount is used twice: it picks the key and fills giftCount in the text.
  _localizedText->UpdateValue(CountedKey(OpenedKey, Model->GiftsOpenedAmount),
                              {{"giftCount", std::to_string(Model->GiftsOpenedAmount)}});
}

void GiftsSentToastModel::SetInputData(std::shared_ptr<GiftsSentToastData> inputData) {
  ToastModel::SetInputData(inputData);
  // The data spells the field GiftSentAmount, the model GiftsSentAmount.
  GiftsSentAmount = inputData->GiftSentAmount;
}

void GiftsSentToastView::AddListeners() {
  ToastView::AddListeners();
  _localizedText->UpdateValue(CountedKey(SentKey, Model->GiftsSentAmount),
                              {{"giftCount", std::to_string(Model->GiftsSentAmount)}});
}

// The window.

void PTDFriendListWindow::Awake() {
  FriendListWindowView::Awake();
  if (_connectFbButton) _connectFbButton->Clicked.Subscribe(this, [this] { ConnectFacebook(); });
}

void PTDFriendListWindow::OnInit() {
  FriendListWindowView::OnInit();
  // Offers the connection only to a player who is not logged in to Facebook when the window is set
  // up.
  if (_connectFbButton) _connectFbButton->GetNode().SetActive(!_facebook->IsLoggedIn());
}

// A list of pairs, searched from the front, which is enough for seven entries. The flag is true
// where the text is a key and false where it is a plain sentence. Success has no entry, because
// OnGiftSendResult deals with it before the search.
const std::vector<std::pair<GiftSendResult, std::pair<std::string, bool>>>&
PTDFriendListWindowPresenter::GiftSendResultToErrorMessageMap() {
  static const std::vector<std::pair<GiftSendResult, std::pair<std::string, bool>>> map{
      {GiftSendResult::Unknown, {"Unknown error occured while sending gift", false}},
      {GiftSendResult::InternalError, {"Internal server error occured while sending gift", false}},
      {GiftSendResult::InvalidGiftTarget, {"Invalid gift target used while sending gift", false}},
      {GiftSendResult::MaxNumberUnclaimed, {"friend_gifting_error_max_unclaimed", true}},
      {GiftSendResult::MaxNumberPerTarget, {"friend_gifting_error_max_sent_target", true}},
      {GiftSendResult::MaxNumberReceivedTotal, {"friend_gifting_error_max_received", true}},
      {GiftSendResult::MaxNumberSentTotal, {"friend_gifting_error_max_sent_total", true}},
  };
  return map;
}

void PTDFriendListWindowPresenter::OnApplyView(FriendList::FriendListWindowView& view) {
  FriendListWindowController::OnApplyView(view);
  // A window of another class gets neither the townspeople's tab nor the Facebook link, but still
  // the subscriptions below.
  if (auto* game = dynamic_cast<PTDFriendListWindow*>(&view)) {
    _npcFriendsTabFactory->Create(game->NpcFriendsTabView());
    game->FacebookConnectNeeded.Subscribe(_subscriptions,
                                          [this] { _signalSender->SendEmpty<Settings::ConnectToFbClickSignal>(); });
  }
  // These four calls name no type: it follows from the handler's parameter, so changing that
  // parameter changes what is listened to.
  _signalSubscriber->Subscribe(_subscriptions, this, &PTDFriendListWindowPresenter::OnGiftClaim);
  _signalSubscriber->Subscribe(_subscriptions, this, &PTDFriendListWindowPresenter::OnGiftSendResult);
  _messageSubscriber->Subscribe(_subscriptions, this, &PTDFriendListWindowPresenter::OnClaimGiftNotify);
  _messageSubscriber->Subscribe(_subscriptions, this, &PTDFriendListWindowPresenter::OnGiftSendNotify);
  _messageSubscriber->Subscribe<VisitClubhouseNotify>(_subscriptions, [this] { Close(); });
}

void PTDFriendListWindowPresenter::OnCloseView(FriendList::FriendListWindowView& view) {
  FriendListWindowController::OnCloseView(view);
  // A claim may still be unanswered when the window closes. Returning its handle here keeps the
  // presenter from holding on to the top bar.
  ReturnTopBarHandles();
}

void PTDFriendListWindowPresenter::OnDispose() {
  FriendListWindowController::OnDispose();
  // OnCloseView leaves this scope alone, so the gift handlers are not dropped until here.
  _subscriptions.Renew();
}

void PTDFriendListWindowPresenter::ReturnTopBarHandles() {
  // The exchange empties the member before the loop, so a repeated call cannot return the same
  // handle twice.
  for (const std::uint32_t handle : std::exchange(_topBarOperationHandles, {})) {
    if (_topBarPresenter) _topBarPresenter->ReturnManualOperationHandle(handle);
  }
}

void PTDFriendListWindowPresenter::OnClaimGiftNotify(const CV::Framework::Gifts::ClaimGiftNotify&) {
  // Each claim holds its own handle, so that an answer returns the one of its claim and no other.
  if (_topBarPresenter) _topBarOperationHandles.push_back(_topBarPresenter->GetManualOperationHandle());
  // While this is set, OnGiftSendResult counts successes but shows no toast for them. The count
  // starts at 0 with the claim, so earlier sends are not added to this round.
  _isOpeningGifts = true;
  _currentGiftSendCount = 0;
}

void PTDFriendListWindowPresenter::OnGiftSendResult(const CV::Framework::Gifts::GiftSendResultSignal& signal) {
  // One signal answers one request, however many recipients it lists.
  --_pendingGiftSendRequests;
  int succeeded = 0;
  for (const auto& [recipient, result] : signal.GiftStatusCodes) {
    if (result == GiftSendResult::Success) {
      ++succeeded;
      continue;
    }
    const auto& errors = GiftSendResultToErrorMessageMap();
    const auto error =
        std::ranges::find(errors, result, &std::pair<GiftSendResult, std::pair<std::string, bool>>::first);
    // Each failed recipient opens a toast of its own; a result without an entry in the map opens
    // none.
    if (error != errors.end()) _toastManager->OpenToast(ErrorToastData(error->second.first, error->second.second));
  }
  _currentGiftSendCount += succeeded;
  // Waits for the last answer, so that several sends share one toast. With 2 requests pending, an
  // answer with 1 success shows nothing, and the next with 2 successes shows a toast for 3. During
  // a claim the total is left for OnRewardOverviewClosed.
  if (!_isOpeningGifts && _currentGiftSendCount > 0 && _pendingGiftSendRequests <= 0) ShowGiftsSentToast();
}

void PTDFriendListWindowPresenter::OnGiftClaim(const CV::Framework::Gifts::GiftClaimSignal& signal) {
  // Stays empty when there was no top bar presenter or when the window closed before the answer
  // came, so later uses test it first.
  std::optional<std::uint32_t> handle;
  if (!_topBarOperationHandles.empty()) {
    handle = _topBarOperationHandles.front();
    _topBarOperationHandles.pop_front();
  }
  if (signal.StatusCode != GiftClaimResult::Success) {
    // No overview will take this handle over, and it has already left the queue, where
    // ReturnTopBarHandles would have found it.
    if (handle && _topBarPresenter) _topBarPresenter->ReturnManualOperationHandle(*handle);
    _isOpeningGifts = false;
    return;
  }
  std::vector<std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle>> bundles;
  int opened = 0;
  for (const auto& [giftId, result] : signal.StatusCodes) {
    if (result != GiftClaimResult::Success) continue;
    // Counted before the bundle is looked up. With 3 gifts opened and one product not found, the
    // toast says 3 and the overview is built from 2 bundles.
    ++opened;
    const auto gift = signal.Gifts.find(giftId);
    if (gift == signal.Gifts.end() || gift->second == nullptr) continue;
    if (auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(gift->second->ProductId)) {
      bundles.push_back(std::move(bundle));
    }
  }
  // Opened even when no bundle was found, because its closing clears _isOpeningGifts and brings up
  // the toasts.
  const auto overview = WindowManager->Open<Scenes::Clubhouse::PtdGiftRewardOverviewController>(
      std::make_shared<CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowParameters>(
          ShopExtensions::GetBundleContent(bundles)),
      true);
  // From here the handle is the overview's concern; closing the friend list no longer returns it.
  if (handle) overview->SetTopBarOperationHandle(*handle);
  // Kept in a field because the toast comes after this method has returned.
  _currentGiftOpenedCount = opened;
  // Also after this window has closed.
  overview->OnCloseEvent.Subscribe(this, [this](const auto&) { OnRewardOverviewClosed(); });
}

void PTDFriendListWindowPresenter::OnRewardOverviewClosed() {
  // Cleared first, so that send answers arriving from now on can show their own toast. The toast
  // for opened gifts then comes before the one for sent gifts.
  _isOpeningGifts = false;
  _toastManager->OpenToast(GiftsOpenedToastData(_currentGiftOpenedCount));
  if (_currentGiftSendCount > 0) ShowGiftsSentToast();
}

void PTDFriendListWindowPresenter::ShowGiftsSentToast() {
  _toastManager->OpenToast(GiftsSentToastData(_currentGiftSendCount));
  // Reset once the number is in the toast, so that the same gifts are not announced twice.
  _currentGiftSendCount = 0;
}

void PTDFriendListWindowsMapper::Initialize() {
  // Ties the presenter's type to the function that builds its view; OpenFriendList names just that
  // type. The lambda captures this, so the mapper must live as long as the registration is in use.
  _windowRegistration->Register<PTDFriendListWindowPresenter>(this, [this](Ref<Node> parent) {
    return _factory->CreateFriendListView<PTDFriendListWindow>(std::move(parent));
  });
}

void FriendListWindowOpener::OpenFriendList() { _windowManager->Open<PTDFriendListWindowPresenter>(nullptr, true); }

// The bindings.

void InstallFriendListWindows(Container& container) {
  container.Bind<CV::Framework::AssetsManager::ComponentFactory>().NonLazy();
  // This factory and PTDInvitesTabFactory stand in for the kit's two through their described
  // bases; the requests tab keeps the kit's factory.
  container.Bind<PTDRealFriendsTabFactory>().NonLazy();
  container.Bind<NpcFriendsTabFactory>().NonLazy();
  container.Bind<PTDInvitesTabFactory>().NonLazy();
  container.Bind<FriendList::RequestsTabFactory>().NonLazy();
  container.Bind<FriendList::FriendListWindowsFactory>().NonLazy();
  container.Bind<PTDFriendListWindowsMapper>().NonLazy();
  container.Bind<FriendListWindowOpener>();
  container.Bind<FriendList::UserListContainerFactory>().NonLazy();
}

// An alternative to InstallFriendListWindows, without the townspeople's tab and the opener. Both
// functions bind the requests, windows and container factories, so calling both on one container
// would bind those twice.
void InstallKitFriendListWindows(Container& container) {
  container.Bind<FriendList::CurrentFriendsTabFactory>().NonLazy();
  container.Bind<FriendList::InvitesTabFactory>().NonLazy();
  container.Bind<FriendList::RequestsTabFactory>().NonLazy();
  container.Bind<FriendList::FriendListWindowsFactory>().NonLazy();
  container.Bind<CV::Framework::WindowsSystem::FriendListWindowsMapper>().NonLazy();
  container.Bind<FriendList::UserListContainerFactory>().NonLazy();
}

void RegisterFriendListViews() {
  namespace Kit = CV::Framework::FriendList;
  ViewTypes::Register<Kit::UserListContainerView, Kit::UserListTitle, Kit::TabAlertView, Kit::CurrentFriendsTabView,
                      Kit::RequestsTabView, Kit::InvitesTabView, Kit::FriendListWindowView>();
  // The invites tab has no entry here, since the game changes its controller but uses the kit's
  // view.
  ViewTypes::Register<FriendListElementComponent, PTDRealFriendsTabView, NpcFriendsTabView, PTDFriendListWindow,
                      GiftsOpenedToastView, GiftsSentToastView>();
}

}  // namespace Plumtide::Services::Friends
