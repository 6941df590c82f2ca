/*
 * Declares the clubhouse friend list: two small toasts, the window view with its presenter, and
 * the classes and functions that register and open it. Each toast passes an amount from its data
 * through a model to a view, joined by a controller. The presenter keeps tallies of gifts opened
 * and sent between separate callbacks, because requests and their answers arrive as different
 * messages and signals. It also holds the top bar given through SetTopBar and the handles of
 * operations begun on it.
 */
#pragma once

#include <deque>

// The clubhouse's friend list: the kit's window with the game's tabs, a tab of townspeople, and what the player sees
// of gifts opened and sent.

#include "framework/config/localization/LocalizedText.h"
#include "social/friendlist/FriendListWindow.h"
#include "social/friends/IFriendListWindowOpener.h"
#include "social/friends/ui/GameFriendTabs.h"
#include "social/gifts/domain/Gift.h"
#include "ui/toasts/ToastController.h"
#include "ui/toasts/ToastModel.h"
#include "ui/toasts/ToastView.h"
#include "ui/topbar/TopBarAttaching.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace CV::Framework::Network::Messages {
class IMessageSubscriber;
}
namespace CV::Framework::Shop {
class IShopModel;
}
namespace CV::Framework::Gifts {
// Forward declarations are enough here because the handlers take these by const reference.
// OnGiftSendNotify does have an inline body, but it never touches its parameter, so it needs no
// complete type either. Reading a field in that body would require the full definition.
struct GiftClaimSignal;
struct GiftSendResultSignal;
struct ClaimGiftNotify;
struct GiftSendNotify;
}  // namespace CV::Framework::Gifts

namespace Plumtide::Services::Friends {

namespace Toasts = CV::Framework::ToastNotifications;
using Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Toasts::ExternalData::ToastOpenData;
using Toasts::Toast::ToastController;
using Toasts::Toast::ToastModel;
using Toasts::Toast::ToastView;

// The toasts.

struct GiftsOpenedToastData : ToastOpenData {
  // The constructor makes the amount mandatory, so no toast data exists without a count, and
  // explicit keeps a bare int from turning into toast data unnoticed.
  explicit GiftsOpenedToastData(int giftsOpenedAmount) : GiftsOpenedAmount(giftsOpenedAmount) {}
  int GiftsOpenedAmount;
};

class GiftsOpenedToastModel final : public ToastModel<GiftsOpenedToastData> {
 public:
  void SetInputData(std::shared_ptr<GiftsOpenedToastData> inputData) override;
  // Stays zero until input data has been set, so the view should not take it for a real count
  // before then.
  int GiftsOpenedAmount = 0;
};

class GiftsOpenedToastView final : public ToastView<GiftsOpenedToastModel> {
 private:
  void AddListeners() override;
  Wired<CV::Framework::Localization::Core::LocalizedText> _localizedText{this, "localizedText"};
};

// Adds no behaviour of its own; it binds view, model and data into one distinct type. The three
// arguments must belong to the same toast.
class GiftsOpenedToastController final
    : public ToastController<GiftsOpenedToastView, GiftsOpenedToastModel, GiftsOpenedToastData> {};

struct GiftsSentToastData : ToastOpenData {
  explicit GiftsSentToastData(int giftSentAmount) : GiftSentAmount(giftSentAmount) {}
  // Spelled GiftSentAmount here but GiftsSentAmount in the model; both are a number of gifts.
  int GiftSentAmount;
};

class GiftsSentToastModel final : public ToastModel<GiftsSentToastData> {
 public:
  void SetInputData(std::shared_ptr<GiftsSentToastData> inputData) override;
  int GiftsSentAmount = 0;
};

class GiftsSentToastView final : public ToastView<GiftsSentToastModel> {
 private:
  void AddListeners() override;
  Wired<CV::Framework::Localization::Core::LocalizedText> _localizedText{this, "localizedText"};
};

// The counterpart of GiftsOpenedToastController for sent gifts, kept as a separate type so that
// the two toasts can be told apart by type.
class GiftsSentToastController final
    : public ToastController<GiftsSentToastView, GiftsSentToastModel, GiftsSentToastData> {};

// The window.

class PTDFriendListWindow final : public FriendList::FriendListWindowView {
 public:
  const Ref<NpcFriendsTabView>& NpcFriendsTabView() const { return _npcFriendsTabView; }
  // Only raises the event. The view connects nothing itself, so without a subscriber to
  // FacebookConnectNeeded the call has no effect.
  void ConnectFacebook() { FacebookConnectNeeded.Raise(); }

  Event<> FacebookConnectNeeded;

 private:
  void Awake() override;
  void OnInit() override;

  // The type is qualified because the accessor NpcFriendsTabView() hides the plain type name
  // inside this class.
  Wired<Friends::NpcFriendsTabView> _npcFriendsTabView{this, "npcFriendsTabView", nullptr};
  Wired<Button> _connectFbButton{this, "connectFbButton", nullptr};
  Inject<IFacebookService> _facebook;
};

// Several claims and sends can be under way at once, so the presenter counts them instead of
// assuming one at a time. Its counters, flag and handles belong to the instance and carry over
// from one callback to the next; a new path that ends early must leave them consistent.
class PTDFriendListWindowPresenter final : public FriendList::FriendListWindowController,
                                           public Scenes::Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  // A list of pairs rather than a map: finding the entry for a result means scanning it, and the
  // entries keep their written order. It is static and returned by const reference, so it can be
  // read without a presenter.
  static const std::vector<std::pair<CV::Framework::Gifts::GiftSendResult, std::pair<std::string, bool>>>&
  GiftSendResultToErrorMessageMap();

  void SetTopBar(TopBarComponentPresenter& topBar) override { _topBarPresenter = &topBar; }

 private:
  void OnApplyView(FriendList::FriendListWindowView& view) override;
  void OnCloseView(FriendList::FriendListWindowView& view) override;
  void OnDispose() override;
  void OnClaimGiftNotify(const CV::Framework::Gifts::ClaimGiftNotify&);
  // Counts requests, not gifts: one notify naming three recipients adds 1, not 3. The answer
  // likewise covers all recipients of a request in one signal.
  void OnGiftSendNotify(const CV::Framework::Gifts::GiftSendNotify&) { ++_pendingGiftSendRequests; }
  void OnGiftSendResult(const CV::Framework::Gifts::GiftSendResultSignal& signal);
  void OnGiftClaim(const CV::Framework::Gifts::GiftClaimSignal& signal);
  void OnRewardOverviewClosed();
  void ShowGiftsSentToast();
  // Deals with handles in the plural because two claims still open mean two entries in the deque.
  void ReturnTopBarHandles();

  Inject<CV::Framework::Network::Messages::IMessageSubscriber> _messageSubscriber;
  Inject<NpcFriendsTabFactory> _npcFriendsTabFactory;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<Toasts::Managers::IToastManager> _toastManager;
  int _currentGiftOpenedCount = 0;
  int _currentGiftSendCount = 0;
  bool _isOpeningGifts = false;
  int _pendingGiftSendRequests = 0;
  /// One for each claim that is still being answered or shown; each goes back by itself.
  std::deque<std::uint32_t> _topBarOperationHandles;
  Ref<TopBarComponentPresenter> _topBarPresenter;
  // Declared last and therefore destroyed first, so the subscriptions go before the counters and
  // services that their handlers use. Keep new members above it.
  Scope _subscriptions{this};
};

/// Registers the game's window in place of the kit's.
class PTDFriendListWindowsMapper final : public Object,
                                         public CV::Framework::WindowsSystem::IFriendListWindowsMapper,
                                         public IInitializable {
 public:
  DESCRIBE_BASES(PTDFriendListWindowsMapper, IFriendListWindowsMapper)

  void Initialize() override;

 private:
  Inject<FriendList::IFriendListWindowsFactory> _factory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
};

// Lets callers open the friend list through the interface, without depending on the window or its
// presenter.
class FriendListWindowOpener final : public Object, public IFriendListWindowOpener {
 public:
  DESCRIBE_BASES(FriendListWindowOpener, IFriendListWindowOpener)

  void OpenFriendList() override;

 private:
  Inject<IWindowManager> _windowManager;
};

/// The game's friend list window, its tabs and lists, for the clubhouse.
void InstallFriendListWindows(Container& container);
/// The kit's own window, for a scene that has its own factory of components.
void InstallKitFriendListWindows(Container& container);
// Takes no container, unlike the two installers above, so it is a separate step from binding and
// is not replaced by calling either of them.
void RegisterFriendListViews();

}  // namespace Plumtide::Services::Friends
