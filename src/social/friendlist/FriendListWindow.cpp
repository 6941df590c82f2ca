#include "social/friendlist/FriendListWindow.h"

#include <algorithm>

#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/core/EngineLog.h"
#include "platform/outside/FacebookService.h"
#include "social/friends/IFriendListService.h"

using CV::Framework::Core::WindowSystem::Windows::WindowView;
using Plumtide::PlatformClient::Extensions::FindIndexOf;

namespace CV::Framework::FriendList {

void FriendListWindowView::Awake() {
  WindowView::Awake();
  for (int index = 0; index < std::ssize(*_tabButtons); ++index) {
    (*_tabButtons)[index]->ValueChanged.Subscribe(this, [this, index](bool on) {
      if (on) SwitchToTab(index);
    });
  }
}

void FriendListWindowView::InitView() {
  _closeButtonListener.Renew();
  if (_closeButton) _closeButton->Clicked.Subscribe(_closeButtonListener, [this] { CloseWithButton(); });
  OnInited.Raise();
  OnInit();
}

void FriendListWindowView::OnStartEvent() {
  const int active = FindIndexOf(*_tabs, [](const Ref<TabView>& tab) { return tab && tab->GetNode().IsActiveSelf(); });
  _currentTabIndex = std::max(active, 0);
}

void FriendListWindowView::SwitchToTab(int tabIndex) {
  const auto& tabs = *_tabs;
  if (tabIndex == _currentTabIndex || tabIndex < 0 || tabIndex >= std::ssize(tabs)) return;
  if (tabs[_currentTabIndex]) tabs[_currentTabIndex]->Disable();
  _currentTabIndex = tabIndex;
  if (tabs[tabIndex]) tabs[tabIndex]->Enable();
}

void FriendListWindowView::CloseWithButton() {
  _closeButtonListener.Renew();
  if (InvitesTabView) InvitesTabView->Dispose();
  if (RequestsTabView) RequestsTabView->Dispose();
  if (currentFriendsTabView) currentFriendsTabView->Dispose();
  OnCloseButtonPressed.Raise();
}

Task<Ref<FriendListWindowView>> FriendListWindowsFactory::CreateView(Ref<Node> parent) {
  if (!_friendListPrefab) {
    const auto loaded = co_await ResourceManager->LoadAssetAsync<Template>(FriendListPath);
    if (loaded) _friendListPrefab = loaded;
  }
  if (!_friendListPrefab) {
    EngineLog::Error("FriendListFactory: _friendListPrefab failed to load!");
    co_return nullptr;
  }
  co_return CreateObject<FriendListWindowView>(_friendListPrefab, std::move(parent));
}

void FriendListWindowController::OnApplyView(FriendListWindowView& view) {
  _currentFriendsTabFactory->Create(view.currentFriendsTabView);
  _invitesTabFactoryTabFactory->Create(view.InvitesTabView);
  _requestsTabFactory->Create(view.RequestsTabView);
  _viewSubscriptions.Renew();
  view.OnCloseButtonPressed.Subscribe(_viewSubscriptions, [this] { Close(); });
  view.OnInited.Subscribe(_viewSubscriptions, [this] { OnViewInit(); });
  view.InitView();
}

void FriendListWindowController::OnViewInit() {
  if (_facebook->IsLoggedIn()) _friendListService->SyncFacebookFriends();
}

void FriendListWindowController::OnCloseView(FriendListWindowView&) {
  _signalSender->Send(FriendListWindowClosedSignal{});
  _viewSubscriptions.Renew();
}

}  // namespace CV::Framework::FriendList

namespace CV::Framework::WindowsSystem {

void FriendListWindowsMapper::Initialize() {
  _windowRegistration->Register<FriendList::FriendListWindowController>(this, [this](Ref<Node> parent) {
    return _factory->CreateFriendListView<FriendList::FriendListWindowView>(std::move(parent));
  });
}

}  // namespace CV::Framework::WindowsSystem
