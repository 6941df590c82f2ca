/*
 * Passes a click on the claim button from the view to the controller, which raises its own event
 * and then closes the window; the factory loads the view and the mapper registers how to make it.
 */
#include "social/inbox/ui/ClaimAllWindow.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "social/inbox/domain/InboxMail.h"

using CV::Framework::Core::WindowSystem::Windows::WindowController;

namespace CV::Framework::Inbox {

void ClaimAllWindowView::OnStartEvent() {
  if (_claimButton) _claimButton->Clicked.Subscribe(this, [this] { OnClaimButtonClick.Raise(); });
}

void ClaimAllWindowController::OnApplyView(ClaimAllWindowView& view) {
  WindowController::OnApplyView(view);
  // The event is raised before Close, so listeners run before the window starts to close.
  view.OnClaimButtonClick.Subscribe(_viewEvents, [this] {
    OnClaimButtonClick.Raise();
    Close();
  });
}

Task<Ref<ClaimAllWindowView>> ClaimAllWindowFactory::CreateView(Ref<Node> parent) {
  const Ref<ClaimAllWindowView> view =
      co_await InstantiateObject<ClaimAllWindowView>(InboxWindowPath, std::move(parent));
  // The null view is still returned after the error line, so callers must test the result.
  if (!view) CVLog::LogError(InboxLogType::Inbox, "ClaimAllWindowFactory: _claimAllWindowPrefab failed to load!");
  co_return view;
}

void ClaimAllWindowMapper::Register() {
  _windowRegistration->Register<ClaimAllWindowController>(
      this, [this](Ref<Node> parent) { return Factory->CreateClaimAllWindow<ClaimAllWindowView>(std::move(parent)); });
}

}  // namespace CV::Framework::Inbox
