/*
 * Wires the help window in two layers: a shared view and controller for support mail, closing and
 * the questions, and a derived pair that adds live chat, a loader and a panel for when no mail
 * could be opened. Buttons raise events on the view, and the controller turns them into signals or
 * service calls. A tap on support starts a wait in the view, which ends on a focus change or when
 * the signal about unavailable mail arrives.
 */
#include "profile/settingswindow/HelpPopUp.h"

#include "framework/core/signals/SignalBus.h"
#include "platform/host/Application.h"
#include "platform/widgets/Canvas.h"
#include "profile/settingswindow/SettingsItems.h"
#include "services/helpdesk/HelpshiftConfig.h"
#include "services/helpdesk/IHelpshiftService.h"
#include "services/helpdesk/domain/HelpshiftServiceModel.h"
#include "services/support/SupportMessages.h"

using CV::Framework::SettingsWindow::ItemOpenData::HelpOpenData;

namespace CV::Framework::SettingsWindow::PopUps::HelpPopUp {

void HelpPopUpView::OnStartEvent() {
  _canvas = GetNode().GetComponent<Canvas>();
  _supportButton->Clicked.Subscribe(this, [this] { SupportClickEvent.Raise(); });
  _closeButton->Clicked.Subscribe(this, [this] { CloseClickEvent.Raise(); });
}

// Takes the base view, so a derived controller can reuse it from its own OnApplyView.
template <class TView, class TWindowModel>
void HelpPopUpController<TView, TWindowModel>::ApplyHelpView(HelpPopUpView& view) {
  // The pop-up keeps out of the screenshot that goes with a support mail.
  _signalSubscriber->template Subscribe<Support::Signals::TakingScreenshotSignal>(
      _whileOpen, [&view](const Support::Signals::TakingScreenshotSignal& signal) {
        view.CanvasNode().SetAlpha(signal.Started ? 0.0F : 1.0F);
      });
  view.SupportClickEvent.Subscribe(_whileOpen, [this] {
    // The flag is read at the click, so a change while the window is open counts.
    _signalSender->Send(Support::Signals::SupportSendSignal{.IncludeLog = IsIncludeLogInSupportMail});
  });
  view.CloseClickEvent.Subscribe(_whileOpen, [this] { this->Close(); });
  for (const auto& faq : _helpPopUpSettings->FaqLocalizationKeyList()) {
    _itemManager->OpenHelpItem(view.GetItemParent(), std::make_shared<HelpOpenData>(faq.QuestionKey, faq.AnswerKey));
  }
}

}  // namespace CV::Framework::SettingsWindow::PopUps::HelpPopUp

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDHelpPopUp {

void PTDHelpPopUpView::OnStartEvent() {
  _liveChatButton->Clicked.Subscribe(this, [this] { LiveChatClickEvent.Raise(); });
  SupportClickEvent.Subscribe(this, [this] {
    _waits = true;
    _loader->SetActive(true);
  });
  // Back from the mail program, the wait is over.
  Platform::Application::FocusChanged().Subscribe(this, [this](bool) {
    // Either direction of the focus change ends the wait, so a failed report that comes in later
    // stays unseen.
    _waits = false;
    _loader->SetActive(false);
  });
  _mailUnavailableClose->Clicked.Subscribe(this, [this] {
    _mailUnavailable->SetActive(false);
    Platform::Input::ReleaseBackKey(_mailUnavailableBackKey);
  });
  // Hidden directly, not by the close handler, as no back key has been taken yet.
  _mailUnavailable->SetActive(false);
  // Without the base call the support and close buttons would raise nothing.
  HelpPopUpView::OnStartEvent();
}

void PTDHelpPopUpView::ShowMailUnavailable(const std::string& address, const std::string& guid, bool reportFailed) {
  // A report that the server asked for fails without a word.
  if (reportFailed && !_waits) return;
  _waits = false;
  _loader->SetActive(false);
  _mailUnavailableTitle->SetTextKey(reportFailed ? "lbl_settings_support_failed_title"
                                                 : "lbl_settings_support_nomail_title");
  // The failure comes first, whatever the guid; otherwise an empty guid picks the text for no
  // report.
  _mailUnavailableDescription->SetTextKey(reportFailed   ? "lbl_settings_support_failed_desc"
                                          : guid.empty() ? "lbl_settings_support_nomail_noreport_desc"
                                                         : "lbl_settings_support_nomail_desc");
  _mailUnavailableDetails->SetText(guid.empty() ? address : address + "\n" + guid);
  _mailUnavailable->SetActive(true);
  Platform::Input::TakeBackKey(_mailUnavailableBackKey);
}

bool PTDHelpPopUpView::OnBackPressedOverMailUnavailable() {
  if (!_mailUnavailable->IsActiveInHierarchy()) return false;
  // Goes through the button, so that hiding the panel and releasing the back key stay in one
  // place.
  _mailUnavailableClose->Clicked.Raise();
  return true;
}

void PTDHelpPopUpView::OnApplyModel(HelpPopUpModel& model) {
  // The count exists only in the derived model; with any other the badge stays unbound.
  auto* ptdModel = dynamic_cast<PTDHelpPopUpModel*>(&model);
  if (!ptdModel) return;
  ptdModel->LiveChatNotificationsAmount.Subscribe(this, [this](int amount) {
    // An amount of 3 shows the badge with "3"; 0 hides it and empties the text.
    _liveChatNotification->SetActive(amount >= 1);
    _liveChatNotificationText->SetText(amount >= 1 ? std::to_string(amount) : std::string());
  });
}

void PTDHelpPopUpController::OnApplyView(PTDHelpPopUpView& view) {
  view.LiveChatClickEvent.Subscribe(_whileOpen, [this] {
    _helpshiftService->ShowConversation(
        std::string(CV::Framework::Helpshift::HelpshiftConstants::DefaultConversationConfig));
  });
  _helpshiftServiceModel->UnreadMessages.Subscribe(_whileOpen,
                                                   [this](int unread) { Model->LiveChatNotificationsAmount = unread; });
  view.LiveChatButton().SetActive(_helpshiftConfig->EnableHelpshift);
  // The handler holds the view by reference, so it must not outlast the renewal of _whileOpen on
  // close.
  _signalSubscriber->Subscribe<CV::Framework::Support::Signals::SupportMailUnavailableSignal>(
      _whileOpen, [&view](const CV::Framework::Support::Signals::SupportMailUnavailableSignal& signal) {
        view.ShowMailUnavailable(signal.Address, signal.Guid, signal.ReportFailed);
      });
  // This override replaces the base's, so the shared wiring has to be called by hand.
  ApplyHelpView(view);
}

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDHelpPopUp

// ApplyHelpView is defined in a source file, so each pair of view and model needs its
// instantiation here to link elsewhere.
template class CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpController<
    Plumtide::Scenes::Generic::Settings::PopUps::PTDHelpPopUp::PTDHelpPopUpView,
    Plumtide::Scenes::Generic::Settings::PopUps::PTDHelpPopUp::PTDHelpPopUpModel>;
template class CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpController<
    CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpView,
    CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpModel>;
