/*
 * Shows the inbox table as a sorted list and turns button clicks into calls on the inbox service.
 * When a view is applied, the controller wires the buttons, offers the list its row storage,
 * subscribes to the signals and then adds the mails already in the model. From there signals add
 * and remove rows, and the two flags in the window's model are recomputed, which the view turns
 * into button states. A click on claim-all or delete-all touches no row directly: a row goes when
 * a removal signal names its mail.
 */
#include "social/inbox/ui/InboxWindow.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowRegistration.h"

using CV::Framework::Core::WindowSystem::Windows::WindowController;
using CV::Framework::Core::WindowSystem::Windows::WindowView;

namespace CV::Framework::Inbox {

// Appending before a stable sort puts a mail behind those of equal date: with creation dates 30
// and 20 listed, a new 20 lands third and a new 40 first.
void InboxVirtualList::Add(InboxMailPtr mail) {
  _mails.push_back(std::move(mail));
  SortMails();
  Fill(_mails, true);
}

void InboxVirtualList::Remove(std::int64_t id) {
  const auto found = std::ranges::find(_mails, id, [](const InboxMailPtr& mail) { return mail->Id; });
  if (found == _mails.end()) return;
  // Erasing keeps the order of the rest, so no new sort is needed before the refill.
  _mails.erase(found);
  Fill(_mails, true);
}

void InboxVirtualList::SortMails() {
  std::ranges::stable_sort(_mails, std::ranges::greater(), [](const InboxMailPtr& mail) { return mail->CreationDate; });
}

void InboxVirtualList::OnItemBecomeVisible(MailControllerView& row) {
  // The list anchors its rows at the top centre and keeps their size, so the row takes the content's width as its
  // own: a row made in its pool's container would otherwise keep that container's width.
  Node& node = row.GetNode();
  // A row without a parent takes the list's own width. Only the width changes: a row of 200 by 80
  // in content 600 wide becomes 600 by 80.
  const Ref<Node> content = node.Parent();
  node.SetSize({content ? content->Size().X : GetNode().Size().X, node.Size().Y});
  node.SetScale({1, 1});
  OnItemAppeared.Raise(&row);
}

void InboxWindowView::Awake() {
  WindowView::Awake();
  if (_closeButton) _closeButton->Clicked.Subscribe(this, [this] { OnCloseButtonClick.Raise(); });
  if (_claimAllButton) _claimAllButton->Clicked.Subscribe(this, [this] { OnClaimAllButtonClick.Raise(); });
  if (_deleteAllButton) _deleteAllButton->Clicked.Subscribe(this, [this] { OnDeleteAllButtonClick.Raise(); });
}

void InboxWindowView::OnApplyModel(InboxWindowModel& model) {
  WindowView::OnApplyModel(model);
  model.HasClaimableMails.Subscribe(_modelSubscriptions, [this](bool on) { UpdateClaimAllButton(on); });
  model.HasDeletableMails.Subscribe(_modelSubscriptions, [this](bool on) { UpdateDeleteAllButton(on); });
}

void InboxWindowView::UpdateClaimAllButton(bool claimable) {
  if (_claimAllButton) _claimAllButton->SetInteractable(claimable);
}

void InboxWindowView::UpdateDeleteAllButton(bool deletable) {
  if (_deleteAllButton) _deleteAllButton->SetInteractable(deletable);
}

void InboxWindowController::OnApplyView(InboxWindowView& view) {
  WindowController::OnApplyView(view);
  view.OnCloseButtonClick.Subscribe(_opened, [this] { Close(); });
  view.OnClaimAllButtonClick.Subscribe(_opened, [this] { OnClaimAllButtonClick(); });
  view.OnDeleteAllButtonClick.Subscribe(_opened, [this] { OnDeleteAllButtonClick(); });

  MailFactoryManager->Init(&view.Container());
  // The injected interface does not promise row storage, so the cast asks the object itself, and
  // the list is initialised only if the object provides it.
  auto storage = std::dynamic_pointer_cast<UI::VirtualList::IDynamicStorage<MailControllerView, InboxMail>>(
      MailFactoryManager.Shared());
  if (storage) view.MailList().Init(storage);
  view.MailList().OnItemAppeared.Subscribe(_opened, [](const Ref<MailControllerView>&) {});
  view.MailList().OnItemDisappeared.Subscribe(_opened, [](const Ref<MailControllerView>&) {});

  SignalSubscriber->Subscribe(_opened, [this](const AddMailSignal& signal) { AddMail(signal.Mail); });
  SignalSubscriber->Subscribe(_opened, [this](const RemovedMailSignal& signal) {
    // The signal may name a mail that was never listed, such as one that IsMailDisplayable turned
    // down; Remove ignores such an id.
    if (View) View->MailList().Remove(signal.MailId);
    UpdateButtons();
  });
  // Reading or claiming moves no row, but it can change which mails may be claimed or deleted.
  SignalSubscriber->Subscribe(_opened, [this](const ReadMailSignal&) { UpdateButtons(); });
  SignalSubscriber->Subscribe(_opened, [this](const ClaimedMailsSignal&) { UpdateButtons(); });

  for (const auto& [id, mail] : InboxServiceModel->Mails()) AddMail(mail);
  // Needed besides the call in AddMail, which is not reached when the table is empty or holds only
  // hidden mails.
  UpdateButtons();
}

void InboxWindowController::AddMail(const InboxMailPtr& mail) {
  // Serves both the first fill and the signal. A mail marked as deleted can still be in the table,
  // and this test keeps it from showing when the window opens again.
  if (!mail || !IsMailDisplayable(*mail) || !View) return;
  View->MailList().Add(mail);
  UpdateButtons();
}

void InboxWindowController::UpdateButtons() {
  Model->HasClaimableMails = !InboxService->GetAllClaimableMails().empty();
  Model->HasDeletableMails = InboxService->HasDeletableMails();
}

void InboxWindowController::OnCloseView(InboxWindowView& view) {
  WindowController::OnCloseView(view);
  // Ends the button and signal subscriptions of this opening; otherwise they would outlast the
  // view, and the next OnApplyView would add a second set.
  _opened.Renew();
}

void InboxWindowController::OnDispose() {
  WindowController::OnDispose();
  Subscriptions.Renew();
}

void InboxWindowController::OnClaimAllButtonClick() {
  std::vector<std::int64_t> ids;
  // The ids are gathered first so that the service gets one call for all of them; with nothing
  // claimable it gets an empty list.
  for (const InboxMailPtr& mail : InboxService->GetAllClaimableMails()) ids.push_back(mail->Id);
  InboxService->ClaimMails(std::move(ids));
}

void InboxWindowController::OnDeleteAllButtonClick() {
  // A deletion takes its mail out of the table, so the table is copied first.
  std::vector<InboxMailPtr> mails;
  for (const auto& [id, mail] : InboxServiceModel->Mails()) mails.push_back(mail);
  // Nothing is filtered here: each mail in the table is offered, and the service decides whether
  // it goes.
  for (const InboxMailPtr& mail : mails) InboxService->DeleteIfPossible(mail);
}

Task<Ref<InboxWindowView>> InboxWindowFactory::CreateView(Ref<Node> parent) {
  // The path comes from a virtual method, so a derived factory can load another template through
  // this same code.
  const Ref<InboxWindowView> view = co_await InstantiateObject<InboxWindowView>(InboxWindowPath(), std::move(parent));
  if (!view) CVLog::LogError(InboxLogType::Inbox, "InboxWindowFactory: _inboxWindowPrefab failed to load!");
  co_return view;
}

void InboxWindowMapper::Register() {
  // The callback reaches Factory through a bare this, so the mapper must still exist whenever the
  // callback runs.
  WindowRegistration->Register<InboxWindowController>(
      this, [this](Ref<Node> parent) { return Factory->CreateInboxWindowView<InboxWindowView>(std::move(parent)); });
}

}  // namespace CV::Framework::Inbox
