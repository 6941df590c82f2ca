/*
 * Adds questions, error toasts and a reward overview to the framework's inbox window, and
 * registers its windows and bindings. Starting a claim puts a top bar handle in a queue. The
 * ClaimedMailsSignal that answers takes the oldest handle, then either returns it to the top bar
 * or passes it to the overview. Handles and answers are matched by order alone, so a handle has to
 * be queued for each claim whose answer is to have one. Closing the window stops listening and
 * returns the handles still queued.
 */
#include "social/inbox/ui/PTDInboxWindow.h"

#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/rewardwindow/RewardOverviewWindow.h"
#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/ViewTypes.h"
#include "shop/catalog/IShopModel.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "ui/bag/ShopExtensions.h"
#include "ui/dialogs/DialogController.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace ShopExtensions = Plumtide::PlatformClient::Extensions::ShopExtensions;

namespace Plumtide::Social::Inbox {

using namespace CV::Framework::Inbox;
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

void PTDInboxWindowController::OnApplyView(InboxWindowView& view) {
  InboxWindowController::OnApplyView(view);
  SignalSubscriber->Subscribe(_gameSubscriptions, [this](const ClaimedMailsSignal& signal) { OnClaimedMails(signal); });
  // A row claims its mail by itself, so this signal is how the window learns that a handle is
  // needed. Claiming everything takes its handle in OnClaimAllClicked.
  SignalSubscriber->Subscribe<ClaimSingleMailClicked>(_gameSubscriptions, [this] { TakeTopBarHandle(); });
}

void PTDInboxWindowController::OnCloseView(InboxWindowView& view) {
  InboxWindowController::OnCloseView(view);
  _gameSubscriptions.Renew();
  // With the subscriptions ended, no answer can collect the remaining handles, so they go back to
  // the top bar here.
  ReturnTopBarHandles();
}

bool PTDInboxWindowController::IsMailDisplayable(const InboxMail& mail) const {
  return InboxWindowController::IsMailDisplayable(mail) &&
         !Services::Clubhouse::Delivery::Helpers::PTDRewardMailHelper::IsDeliveryMail(mail);
}

void PTDInboxWindowController::OnDeleteAllButtonClick() {
  WindowManager
      ->Open<DialogController>(DialogParameters()
                                   .WithTitleKey("mailbox_deleteall_title")
                                   .WithMessageKey("mailbox_deleteall_desc")
                                   .WithLocalizedButton("btn_confirm")
                                   .WithLocalizedButton("btn_cancel"),
                               true)
      ->WithResultCallback({this, [this](DialogButton result) {
                              // First is the confirm button, being the first one added. With
                              // another result the mails stay.
                              if (result == DialogButton::First) InboxWindowController::OnDeleteAllButtonClick();
                            }});
}

// Replaces the immediate claim with a window that asks first. _window stays set until that window
// has finished closing, and OnClaimedMails waits for this before it shows results.
void PTDInboxWindowController::OnClaimAllButtonClick() {
  _window = WindowManager->Open<ClaimAllWindowController>(nullptr, true);
  _window->OnClaimButtonClick.Subscribe(_claimAllEvents, [this] { OnClaimAllClicked(); });
  _window->OnCloseEvent.Subscribe(_claimAllEvents, [this](const auto&) { _claimAllEvents.Renew(); });
  // Bound to the controller and not to _claimAllEvents: that scope is renewed on OnCloseEvent,
  // which would drop this listener before the closing has ended.
  _window->ClosingEndEvent.Subscribe(this, [this](const auto&, auto) { _window = nullptr; });
}

// The handle is queued before the request goes out, so that it is there when the answer comes. The
// base version is called because the override would only open the question again.
void PTDInboxWindowController::OnClaimAllClicked() {
  TakeTopBarHandle();
  InboxWindowController::OnClaimAllButtonClick();
}

void PTDInboxWindowController::TakeTopBarHandle() {
  if (_topBarPresenter) _topBarOperationHandles.push_back(_topBarPresenter->GetManualOperationHandle());
}

std::optional<std::uint32_t> PTDInboxWindowController::NextTopBarHandle() {
  // The queue can be empty during an answer, for instance when no top bar was set as the claim
  // began. The answer is then handled without a handle.
  if (_topBarOperationHandles.empty()) return std::nullopt;
  const std::uint32_t handle = _topBarOperationHandles.front();
  _topBarOperationHandles.pop_front();
  return handle;
}

void PTDInboxWindowController::ReturnTopBarHandles() {
  // The queue is emptied before the loop, so no handle in it can be returned a second time.
  for (const std::uint32_t handle : std::exchange(_topBarOperationHandles, {})) {
    if (_topBarPresenter) _topBarPresenter->ReturnManualOperationHandle(handle);
  }
}

// Handles the answer to one claim: waits until the claim-all window is gone, reports each failure,
// then shows the rewards of the mails that succeeded.
Task<> PTDInboxWindowController::OnClaimedMails(ClaimedMailsSignal signal) {
  // The signal is pooled: what it holds is copied before the first wait.
  const std::vector<ClaimMailAttachmentResultCode> statusCodes = signal.StatusCodes;
  const std::vector<InboxMailPtr> mails = signal.Mails;
  // Taken before the wait, so that the order of the answers decides who gets which handle, and so
  // that closing the inbox meanwhile does not return this one too.
  const std::optional<std::uint32_t> handle = NextTopBarHandle();
  const Ref<Scenes::Generic::UI::TopBar::TopBarComponentPresenter> topBar = _topBarPresenter;
  while (_window) co_await NextFrame();

  bool anySucceeded = false;
  // Each failed mail gets its own toast, while a single success is enough to go on. One success
  // and one failure give one toast and an overview of the paid mail.
  for (const ClaimMailAttachmentResultCode status : statusCodes) {
    if (status == ClaimMailAttachmentResultCode::Success) {
      anySucceeded = true;
      continue;
    }
    _toastManager->OpenToast(ErrorToastData("Error occurred claiming mail reward with code: " + EnumName(status)));
  }
  if (!anySucceeded) {
    // No overview will open to take the handle over, so it ends here.
    if (handle && topBar) topBar->ReturnManualOperationHandle(*handle);
    co_return;
  }

  // Only the mails whose claim succeeded have paid.
  std::vector<std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle>> bundles;
  for (std::size_t index = 0; index < mails.size(); ++index) {
    // Codes and mails are paired by index. A mail without a code counts as unpaid: with three
    // mails and two codes, the third is skipped.
    if (!mails[index] || index >= statusCodes.size() || statusCodes[index] != ClaimMailAttachmentResultCode::Success) {
      continue;
    }
    // A mail whose product is not found adds no bundle, and the others are still shown.
    if (auto bundle =
            _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(mails[index]->RewardProductId)) {
      bundles.push_back(std::move(bundle));
    }
  }
  const auto overview = WindowManager->Open<PtdInboxRewardOverviewController>(
      std::make_shared<CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowParameters>(
          ShopExtensions::GetBundleContent(bundles)),
      true);
  // From here the overview holds the handle, and this controller no longer returns it.
  if (handle) overview->SetTopBarOperationHandle(*handle);
}

// Windows are opened by controller type, so these two registrations decide which view is created
// for each.
void PTDInboxWindowMapper::Register() {
  WindowRegistration->Register<PTDInboxWindowController>(this, [this](Ref<Node> parent) {
    return _factory->CreateInboxWindowView<PTDInboxWindowView>(std::move(parent));
  });
  WindowRegistration->Register<PtdInboxRewardOverviewController>(
      this, [this](Ref<Node> parent) { return _factory->CreateRewardOverview(std::move(parent)); });
}

void InboxWindowOpener::OpenInbox() { _windowManager->Open<PTDInboxWindowController>(nullptr, true); }

void PtdInboxInstaller::InstallBindings(Container& container) {
  // The config asset is loaded while the bindings are made, and that one instance is shared.
  container.BindInstance(LoadConfigAsset<InboxViewConfig>(InboxViewConfig::Path));
  container.Bind<PtdInboxRewardFactory>().NonLazy();
  container.Bind<PTDInboxWindowMapper>().NonLazy();
  container.Bind<InboxWindowOpener>();
  container.Bind<PtdInboxFactory>().NonLazy();
  container.Bind<PtdMailFactoryManager>().NonLazy();
  container.Bind<ClaimAllWindowMapper>().NonLazy();
  container.Bind<ClaimAllWindowFactory>().NonLazy();
}

void PtdInboxInstaller::RegisterViews() {
  ViewTypes::Register<PTDInboxWindowView, PTDMailControllerView, PTDMailControllerViewExtension, InboxVirtualList,
                      ClaimAllWindowView>();
}

}  // namespace Plumtide::Social::Inbox
