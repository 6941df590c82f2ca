/*
 * Binds one mail at a time to a reusable row, and makes and pools those rows. ApplyMail clears the
 * row, measures the collapsed body, then connects texts, buttons, countdown and reward state to
 * the mail. Expand and Collapse move the body between the measured height and its preferred one.
 * Clear ends what ApplyMail connected, and the pool calls it as a row comes back. MailFactory
 * creates its container and pool on the first Create and loads its template again if an earlier
 * load failed.
 */
#include "social/inbox/ui/MailControllerView.h"

#include <cmath>

#include "framework/core/logging/CVLog.h"
#include "platform/widgets/RichText.h"

namespace CV::Framework::Inbox {

void MailControllerView::ApplyMail(InboxMailPtr mail) {
  Clear();
  _model = std::move(mail);
  // The member is tested because the parameter has been moved from. A null mail leaves the row
  // cleared, with no listeners and no countdown.
  if (!_model) {
    CVLog::LogError(InboxLogType::Inbox, "MailControllerView: Something went wrong while applying mail model");
    return;
  }
  // Must be set before the collapsed height is measured, which stops with an error when there is
  // no body node.
  _bodyRectTransform = BodyText ? &BodyText->GetNode() : nullptr;
  VerticalLayout = GetNode().GetComponentInChildren<CustomVerticalLayout>();
  // The overload without arguments is virtual, so a derived row decides how many lines stay
  // visible; here it is one.
  SetBodyCollapsedHeight();

  // Measuring has filled in the body only. This adds the headline and hides a label whose text is
  // empty.
  ShowTexts();
  _model->Body.Changed().Subscribe(_disposables, [this](const std::string&) { ShowTexts(); });
  _model->Headline.Changed().Subscribe(_disposables, [this](const std::string&) { ShowTexts(); });

  if (HideButton) HideButton->Clicked.Subscribe(_buttonListeners, [this] { Collapse(); });
  if (ReadButton) ReadButton->Clicked.Subscribe(_buttonListeners, [this] { Expand(); });
  if (DeleteButton) DeleteButton->Clicked.Subscribe(_buttonListeners, [this] { DeleteMessageButtonClick(); });

  RebuildLayout();
  GetNode().SetRotation(0);
  SetExpirationText(*_model);
  if (_claimRewardButton) _claimRewardButton->Clicked.Subscribe(ClaimListeners, [this] { ClaimReward(); });

  // Without a reward there is nothing to claim, so a read mail can be deleted at once. With one,
  // both buttons follow RewardClaimed.
  if (!_model->HasReward()) {
    if (_claimRewardButton) _claimRewardButton->SetActive(false);
    ShowDeleteButton(*_model->Read);
    GreyOutIfNeeded();
  } else {
    _model->RewardClaimed.Subscribe(_disposables, [this](bool claimed) { OnHasClaimedChanged(claimed); });
  }
}

// Mail texts come from outside: markup in them is shown as it stands, and never fetches anything.
void MailControllerView::SetTextOf(Wired<Label>& text, const char* name, const std::string& value) {
  if (!text) {
    CVLog::LogWarning(InboxLogType::Inbox, fmt::format("{0} is null", name));
    return;
  }
  // An empty value only hides the label: its former text stays in it, unseen, until a new value
  // arrives.
  text->SetActive(!value.empty());
  if (!value.empty()) text->SetText(EscapeRichText(value));
}

void MailControllerView::ShowTexts() {
  if (!_model) return;
  SetTextOf(BodyText, "BodyText", *_model->Body);
  SetTextOf(HeadLineText, "HeadLineText", *_model->Headline);
}

void MailControllerView::RebuildLayout() {
  if (!VerticalLayout) {
    CVLog::LogWarning(InboxLogType::Inbox, "MailControllerView: missing CustomVerticalLayout component!");
    return;
  }
  VerticalLayout->RebuildLayout();
}

// Uses the body label itself as the ruler: first with the real text, then with a probe of the
// wanted number of lines, and the smaller height wins. If a line is 20 high and lines is 3, the
// probe "\n\na" gives 60: a body of 200 is cut to 60, while a body of 20 keeps its 20.
void MailControllerView::SetBodyCollapsedHeight(int lines) {
  if (BodyText && _model) {
    BodyText->SetText(EscapeRichText(*_model->Body));
  }
  const float fullHeight = BodyText ? BodyText->PreferredSize().Y : 0;
  // The lower bound of 0 matters: a negative count cast to size_t would become a huge string
  // length. Zero lines therefore measure as one.
  if (BodyText) BodyText->SetText(std::string(static_cast<std::size_t>(std::max(lines - 1, 0)), '\n') + "a");
  const float probeHeight = BodyText ? BodyText->PreferredSize().Y : 0;
  if (!_bodyRectTransform) {
    CVLog::LogError(InboxLogType::Inbox, "_bodyRectTransform is not set");
    return;
  }
  const float height = std::min(probeHeight, fullHeight);
  _bodyRectTransform->SetSize({_bodyRectTransform->Size().X, height});
  RebuildLayout();
  // Collapse goes back to this height without measuring again.
  _initialBodyHeight = std::abs(height);
  // Puts the mail's text back in place of the probe.
  if (_model) BodyText->SetText(EscapeRichText(*_model->Body));
}

// Grows the row only if the body needs more room than it has. A short body leaves _expanded false,
// yet the buttons are still updated and the mail still counts as read. A call on an expanded row
// just refreshes the buttons.
void MailControllerView::Expand() {
  if (!_bodyRectTransform) return;
  if (!_expanded) {
    const float preferred = BodyText->PreferredSize().Y;
    // OnExpand reads this flag to decide on the hide button, so it is set before that call.
    _needsToBeExpanded = _bodyRectTransform->Size().Y < preferred;
    if (_needsToBeExpanded) {
      _bodyRectTransform->SetSize({_bodyRectTransform->Size().X, preferred});
      RebuildLayout();
      _expanded = true;
    }
    OnExpand();
    OnMailRead();
  } else {
    OnExpand();
  }
}

void MailControllerView::Collapse() {
  if (!_bodyRectTransform) return;
  if (_expanded) {
    _bodyRectTransform->SetSize({_bodyRectTransform->Size().X, _initialBodyHeight});
    RebuildLayout();
    _expanded = false;
    // Raised after the layout is rebuilt, so that listeners are told the size of the collapsed
    // row.
    DimensionsChanged.Raise(this, GetNode().SizeDelta());
  }
  OnCollapse();
}

// Passes through the opposite state and back, so that the sizes are set anew and the row ends as
// it began.
void MailControllerView::Reset() {
  if (_expanded) {
    Collapse();
    Expand();
  } else {
    Expand();
    Collapse();
  }
}

void MailControllerView::OnExpand() {
  if (HideButton) HideButton->SetActive(_needsToBeExpanded);
  if (ReadButton) ReadButton->SetActive(false);
}

void MailControllerView::OnCollapse() {
  if (HideButton) HideButton->SetActive(false);
  if (ReadButton) ReadButton->SetActive(true);
}

void MailControllerView::OnMailRead() {
  if (!_model) return;
  CVLog::Log(InboxLogType::Inbox, LogLevel::Debug, fmt::format("Read mail {0}", _model->Id));
  InboxService->MarkMailAsRead(_model);
  // An unclaimed reward holds the delete button back: read and unclaimed hides it, read without a
  // reward shows it.
  ShowDeleteButton(*_model->Read && (!_model->HasReward() || *_model->RewardClaimed));
  GreyOutIfNeeded();
}

void MailControllerView::OnHasClaimedChanged(bool claimed) {
  if (_claimRewardButton) _claimRewardButton->SetActive(!claimed);
  // A claim alone is not enough for deletion; the mail must have been read as well.
  ShowDeleteButton(_model && *_model->Read && claimed);
}

void MailControllerView::ShowDeleteButton(bool shown) {
  if (DeleteButton) DeleteButton->SetActive(shown);
}

void MailControllerView::ClaimReward() {
  // Nothing on the row changes here. The buttons follow later, when RewardClaimed reports the
  // claim.
  if (_model) InboxService->ClaimMails({_model->Id});
}

void MailControllerView::DeleteMail() {
  if (!_model) return;
  CVLog::Log(InboxLogType::Inbox, LogLevel::Debug, fmt::format("Delete mail {0}", _model->Id));
  InboxService->DeleteIfPossible(_model);
}

void MailControllerView::SetGreyedOut(bool greyedOut) {
  if (_greyPanel) _greyPanel->SetActive(greyedOut);
}

// Quoted parts are literal text, the rest are time fields. 25 h 30 min gives "Expires in 1d 01h
// 30m" and 90 min gives "Expires in 01h 30m"; exactly 24 h already uses the form with days.
std::string MailControllerView::DefaultTimerFormat(Seconds timeLeft) {
  if (timeLeft >= 24h) return "'Expires in '%d'd 'hh'h 'mm'm'";
  if (timeLeft >= 1h) return "'Expires in 'hh'h 'mm'm'";
  return "'Expires in 'mm'm'";
}

// A row that shows a mail without expiry keeps its countdown text empty, so that no other mail's time stays there.
void MailControllerView::SetExpirationText(const InboxMail& mail) {
  if (!mail.ExpirationTimer) {
    if (ExpirationDateText) ExpirationDateText->SetText("");
    return;
  }
  if (!ExpirationDateText) {
    CVLog::LogWarning(InboxLogType::Inbox, "MailControllerView: ExpirationDataText hasn't been assigned!");
    return;
  }
  // Gives back a text still held from an earlier call before the member is overwritten, so that it
  // isn't lost to the pool.
  ReturnTimerText();
  _tmpTimerText = _timerTextPool->Get();
  _tmpTimerText->SetCustomTimerTemplate(GetTimerFormat());
  if (auto text = GetTimerText()) _tmpTimerText->SetCustomTimerText(std::move(*text));
  _tmpTimerText->Init(*mail.ExpirationTimer, ExpirationDateText.Get());
}

void MailControllerView::ReturnTimerText() {
  // The member is emptied before the text goes back, so a second call finds nothing and cannot
  // return the same text twice.
  if (auto text = std::exchange(_tmpTimerText, nullptr)) _timerTextPool->Put(text);
}

// Runs before a new mail, on return to the pool and on destruction, so it has to work on a row
// that holds no mail.
void MailControllerView::Clear() {
  _model = nullptr;
  _expanded = false;
  if (HideButton) HideButton->SetActive(false);
  if (ReadButton) ReadButton->SetActive(true);
  // Without this, a reused button would also run the handlers added for earlier mails.
  _buttonListeners.Renew();
  ClaimListeners.Renew();
  ReturnTimerText();
  _disposables.Renew();
}

// The pool and the factories.

void MailControllerViewPool::OnGet(const Ref<MailControllerView>& row) {
  row->GetNode().SetActive(true);
  // Create sets this parent just before each Get, so a reused row moves to the list that asks for
  // it now.
  if (_parent) row->GetNode().SetParent(*_parent);
}

void MailControllerViewPool::OnPut(const Ref<MailControllerView>& row) {
  if (_container) row->GetNode().SetParent(*_container);
  row->GetNode().SetActive(false);
  // Ends the last mail's subscriptions, so that its changes don't reach a row that is waiting.
  row->Clear();
}

MailFactory::MailFactory(MailPrefabType type, std::string path) : _type(type), _path(std::move(path)) { LoadPrefab(); }

MailFactory::~MailFactory() {
  // The waiting rows sit under the container, so the pool lets go of them before it is destroyed.
  if (_pool) _pool->Clear();
  if (_poolContainer) _poolContainer->Destroy();
}

void MailFactory::LoadPrefab() {
  if (!_prefab) _prefab = Template::Load(_path);
}

Ref<Node> MailFactory::GetItemRectTransform() {
  LoadPrefab();
  if (!_prefab) {
    CVLog::LogError(InboxLogType::Inbox, fmt::format("Couldn't load prefab with path {0}", _path));
    return nullptr;
  }
  // A hidden row stands for the template, whose size the list reads.
  if (!_sample) {
    // If no row could be made, _sample stays empty and the next call tries again.
    _sample = Create(InboxMail(), _rowParent);
    if (_sample) Put(_sample);
  }
  return _sample ? &_sample->GetNode() : nullptr;
}

Ref<MailControllerView> MailFactory::Instantiate(Ref<Node> parent) {
  if (!_prefab) return nullptr;
  const Ref<Node> node = _prefab.Instantiate(parent ? parent : _poolContainer);
  const Ref<MailControllerView> row = node ? node->GetComponentInChildren<MailControllerView>() : nullptr;
  // The manager's Put finds the factory to return a row to by this value.
  if (row) row->PrefabType = _type;
  return row;
}

Ref<MailControllerView> MailFactory::Create(const InboxMail&, Ref<Node> parent) {
  LoadPrefab();
  // A null parent keeps the one from the last call.
  if (parent) _rowParent = parent;
  if (!_poolContainer) _poolContainer = Node::Create("Pool Container " + EnumName(_type));
  if (!_pool) {
    _pool =
        std::make_shared<MailControllerViewPool>(MailControllerViewPool::ComponentCreatorDelegate(
                                                     this, [this](Ref<Node> parent) { return Instantiate(parent); }),
                                                 _poolContainer);
  }
  _pool->SetParent(_rowParent);
  return _pool->Get();
}

void MailFactory::Put(Ref<MailControllerView> row) {
  if (_pool && row) _pool->Put(row);
}

}  // namespace CV::Framework::Inbox
