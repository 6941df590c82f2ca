/*
 * Declares the controller, views, factories and bindings that adapt the framework's inbox to the
 * game. The mapper ties each controller type to a view made by PtdInboxFactory, and the opener
 * needs only the controller type to open the window. Between a claim and its answer, the
 * controller keeps the queued top bar handles and the claim-all window.
 */
#pragma once

// The game's inbox window: without the deliveries, which the clubhouse shows, with questions before claiming or
// deleting everything, and with the rewards of each claim flying into the top bar.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "social/inbox/IInboxWindowOpener.h"
#include "social/inbox/ui/ClaimAllWindow.h"
#include "social/inbox/ui/InboxWindow.h"
#include "social/inbox/ui/PTDMailControllerView.h"
#include "ui/rewardoverview/PtdRewardOverviewWindow.h"
#include "ui/topbar/TopBarAttaching.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace CV::Framework::Shop {
// A declaration is enough for the injected member below; the .cpp file includes the full type.
class IShopModel;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}

namespace Plumtide::Social::Inbox {

using CV::Framework::Inbox::ClaimedMailsSignal;
using Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowController;
using Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowView;

class PTDInboxWindowView final : public CV::Framework::Inbox::InboxWindowView {};

// Adds only a type of its own. Windows are registered by controller type, so the inbox can give
// its overview a separate prefab.
class PtdInboxRewardOverviewController final : public PtdRewardOverviewWindowController {};

class IPtdInboxFactory {
 public:
  virtual ~IPtdInboxFactory() = default;
  virtual Task<Ref<PtdRewardOverviewWindowView>> CreateRewardOverview(Ref<Node> parent) = 0;
};

class PtdInboxFactory final : public CV::Framework::Inbox::InboxWindowFactory, public IPtdInboxFactory {
 public:
  DESCRIBE_BASES(PtdInboxFactory, InboxWindowFactory, IPtdInboxFactory)

  Task<Ref<PtdRewardOverviewWindowView>> CreateRewardOverview(Ref<Node> parent) override {
    return InstantiateObject<PtdRewardOverviewWindowView>("Inbox/InboxRewardOverlay.prefab", std::move(parent));
  }
};

// Prefab paths belong in the base class: its constructor makes the factories, and a virtual call
// made there does not reach an override in this class.
class PtdMailFactoryManager final : public CV::Framework::Inbox::DefaultMailFactoryManager {
 public:
  DESCRIBE_BASES(PtdMailFactoryManager, DefaultMailFactoryManager)
};

class PTDInboxWindowController final : public CV::Framework::Inbox::InboxWindowController,
                                       public Scenes::Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  // Until this is called the presenter is null, and claims go ahead without taking handles.
  void SetTopBar(Scenes::Generic::UI::TopBar::TopBarComponentPresenter& topBar) override { _topBarPresenter = &topBar; }

 private:
  void OnApplyView(CV::Framework::Inbox::InboxWindowView& view) override;
  void OnCloseView(CV::Framework::Inbox::InboxWindowView& view) override;
  void OnDeleteAllButtonClick() override;
  void OnClaimAllButtonClick() override;
  bool IsMailDisplayable(const InboxMail& mail) const override;

  void OnClaimAllClicked();
  Task<> OnClaimedMails(ClaimedMailsSignal signal);
  /// Each claim holds its own handle of the top bar, which its answer returns or hands to the overview.
  void TakeTopBarHandle();
  std::optional<std::uint32_t> NextTopBarHandle();
  void ReturnTopBarHandles();

  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Ref<Scenes::Generic::UI::TopBar::TopBarComponentPresenter> _topBarPresenter;
  // Handles of claims not answered yet, oldest first. One that an answer has taken is no longer in
  // here.
  std::deque<std::uint32_t> _topBarOperationHandles;
  // Set from the opening of the claim-all window until its closing has ended; results wait while
  // it is set.
  std::shared_ptr<CV::Framework::Inbox::ClaimAllWindowController> _window;
  // Kept apart from the scope below because it ends with each claim-all window, while the other
  // lasts until the inbox view closes.
  Scope _claimAllEvents{this};
  Scope _gameSubscriptions{this};
};

class PTDInboxWindowMapper final : public CV::Framework::Inbox::InboxWindowMapper {
 public:
  DESCRIBE_BASES(PTDInboxWindowMapper, InboxWindowMapper)

 private:
  void Register() override;

  Inject<PtdInboxFactory> _factory;
};

class InboxWindowOpener final : public Object, public IInboxWindowOpener {
 public:
  DESCRIBE_BASES(InboxWindowOpener, IInboxWindowOpener)

  void OpenInbox() override;

 private:
  Inject<IWindowManager> _windowManager;
};

/// The inbox's windows in the clubhouse.
struct PtdInboxInstaller {
  static void InstallBindings(Container& container);
  static void RegisterViews();
};

}  // namespace Plumtide::Social::Inbox
