#pragma once

// The friend list pop-up: the current friends, the requests and the ways to find new friends, one tab each.

#include "engine/core/PtdFactory.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Toggle.h"
#include "social/friendlist/FriendListTabs.h"

namespace Platform {
class IFacebookService;
}
namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}

namespace CV::Framework::FriendList {

class IFriendListModel {
 public:
  virtual ~IFriendListModel() = default;
};

class IFriendListController {
 public:
  virtual ~IFriendListController() = default;
};

/// Marks a friend list window's view.
class IFriendListView {
 public:
  virtual ~IFriendListView() = default;
};

class FriendListWindowModel final : public WindowSystem::Windows::WindowModel, public IFriendListModel {};

class FriendListWindowView : public WindowSystem::Windows::WindowView<FriendListWindowModel>, public IFriendListView {
 public:
  /// Wires the close button, then tells the controller and the derived view. (`Init` is the window system's.)
  void InitView();
  /// Shows that page in place of the current one.
  void SwitchToTab(int tabIndex);
  int CurrentTabIndex() const { return _currentTabIndex; }

  Event<> OnCloseButtonPressed;
  Event<> OnInited;

  Wired<CurrentFriendsTabView> currentFriendsTabView{this, "currentFriendsTabView", nullptr};
  Wired<InvitesTabView> InvitesTabView{this, "invitesTabView", nullptr};
  Wired<RequestsTabView> RequestsTabView{this, "requestsTabView", nullptr};

 protected:
  virtual void OnInit() {}
  void OnStartEvent() override;
  void Awake() override;

 private:
  /// The close button's: lets go of the pages' models, then asks to be closed.
  void CloseWithButton();

  Wired<Button> _closeButton{this, "closeButton", nullptr};
  WiredList<TabView> _tabs{this, "tabs"};
  /// One for each page, in the same order.
  WiredList<Toggle> _tabButtons{this, "tabButtons", {}};
  int _currentTabIndex = 0;
  Scope _closeButtonListener{this};
};

class IFriendListWindowsFactory {
 public:
  virtual ~IFriendListWindowsFactory() = default;

  /// None, after an error line, if the template or its view of that type is missing.
  template <class TView>
  Task<Ref<TView>> CreateFriendListView(Ref<Node> parent) {
    const Ref<FriendListWindowView> view = co_await CreateView(std::move(parent));
    co_return dynamic_cast<TView*>(view.Get());
  }

 protected:
  virtual Task<Ref<FriendListWindowView>> CreateView(Ref<Node> parent) = 0;
};

/// Loads the window's template once, and makes each opening's view from it.
class FriendListWindowsFactory final : public Plumtide::Engine::Core::PtdFactory, public IFriendListWindowsFactory {
 public:
  DESCRIBE_BASES(FriendListWindowsFactory, PtdFactory, IFriendListWindowsFactory)

  static constexpr const char* FriendListPath = "FriendList/PopupFriendList.prefab";

 private:
  Task<Ref<FriendListWindowView>> CreateView(Ref<Node> parent) override;

  Template _friendListPrefab;
};

class FriendListWindowController
    : public WindowSystem::Windows::WindowController<FriendListWindowView, FriendListWindowModel>,
      public IFriendListController {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 protected:
  void OnApplyView(FriendListWindowView& view) override;
  void OnCloseView(FriendListWindowView& view) override;

 private:
  void OnViewInit();

  Inject<Friends::IFriendListService> _friendListService;
  Inject<ICurrentFriendsTabFactory> _currentFriendsTabFactory;
  Inject<IInvitesTabFactory> _invitesTabFactoryTabFactory;
  Inject<RequestsTabFactory> _requestsTabFactory;
  Inject<Core::Signals::ISignalSender> _signalSender;
  Inject<IFacebookService> _facebook;
  Scope _viewSubscriptions{this};
};

}  // namespace CV::Framework::FriendList

namespace CV::Framework::WindowsSystem {

class IFriendListWindowsMapper {
 public:
  virtual ~IFriendListWindowsMapper() = default;
};

/// Registers the kit's own window.
class FriendListWindowsMapper final : public Object, public IInitializable, public IFriendListWindowsMapper {
 public:
  DESCRIBE_BASES(FriendListWindowsMapper, IFriendListWindowsMapper)

  void Initialize() override;

 private:
  Inject<FriendList::IFriendListWindowsFactory> _factory;
  Inject<Core::WindowSystem::IWindowRegistration> _windowRegistration;
};

}  // namespace CV::Framework::WindowsSystem
