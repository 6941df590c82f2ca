/*
 * Takes a rename from the edit dialog to the server's answer and keeps track of the renames left.
 * The manager opens the dialog, has the text confirmed and then calls the service, which sends the
 * request. Both hear the answer: the service stores the new name, and the manager shows a failure.
 * The service asks for the allowance at the start, after a name change and after an answer, and
 * writes it into the model that the manager consults. Initialize has to run first on both, since
 * their lasting subscriptions are made there.
 */
#include "profile/profilescreen/Rename.h"

#include "accounts/users/UsersSignals.h"
#include "engine/core/PtdFactory.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/tasks/Waits.h"
#include "profile/player/IPTDProfileModel.h"
#include "ui/dialogs/DialogController.h"
#include "ui/names/NameRules.h"

using CV::Framework::Users::Rest::Requests::UserRenameInfoRequest;
using CV::Framework::Users::Rest::Requests::UserRenameRequestSignal;
using CV::Framework::Users::Rest::Response::UserRenameInfoResponse;
using CV::Framework::Users::Rest::Response::UserRenameResponseSignal;

namespace Plumtide::Profile::Screen {
namespace {

using namespace CV::Framework::Users;
using Scenes::Generic::UI::Names::NameRules;

/// The key's text, the key itself where the texts lack it, or the plain text without a key.
std::string TextFor(const std::string& plain, const std::string& key) {
  if (key.empty()) return plain;
  const auto& localization = CV::Framework::Localization::Core::LocalizationManager::Instance();
  // The instance is tested before HasKey is called on it, so with no localisation manager the key
  // itself is shown.
  return localization && localization->HasKey(key) ? CV::Framework::Localization::Core::Localize(key) : key;
}

// Builds the dialog's view under a given parent. The mapper below hands this method to the window
// registration.
class EditFieldDialogFactory final : public Engine::Core::PtdFactory {
 public:
  DESCRIBE_BASES(EditFieldDialogFactory, PtdFactory)

  Task<Ref<EditFieldDialogView>> CreateEditFieldDialog(Ref<Node> parent) {
    return InstantiateObject<EditFieldDialogView>("CommonUI/Generic/Dialogs/EditFieldDialog", std::move(parent));
  }
};

// Ties the presenter to the factory method. This has to happen before OpenUserRenameDialog asks
// the window manager for that presenter.
class EditFieldDialogMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(EditFieldDialogMapper, IInitializable)

  void Initialize() override {
    _windowRegistration->Register<EditFieldDialogPresenter>(_factory.Get(),
                                                            &EditFieldDialogFactory::CreateEditFieldDialog);
  }

 private:
  Inject<EditFieldDialogFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

}  // namespace

void EditFieldDialogModel::SetParameters(const WindowParameters& parameters) {
  // The cast gives null for parameters of another type and for no parameters at all; the model
  // then keeps the values it has.
  const auto* given = dynamic_cast<const Parameters*>(parameters.get());
  if (!given) return;
  Title = given->Title;
  TitleKey = given->TitleKey;
  EditText = given->EditText;
  Placeholder = given->Placeholder;
  PlaceholderKey = given->PlaceholderKey;
  KeepsNameRules = given->KeepsNameRules;
}

void EditFieldDialogView::OnStartEvent() {
  // Widget events are passed on as the view's own, so the presenter does not depend on which
  // widgets the dialog has.
  _sendButton->Clicked.Subscribe(this, [this] { SendButtonClicked.Raise(); });
  _cancelButton->Clicked.Subscribe(this, [this] { CancelButtonClicked.Raise(); });
  _inputField->ValueChanged.Subscribe(this, [this](const std::string& text) { TextChanged.Raise(text); });
}

void EditFieldDialogView::ShowNameRules(std::optional<std::string_view> name) {
  // An empty name is still a name and goes to the rules; only a missing one hides both labels.
  if (name) return NameRules::Show(*_ruleText, *_brokenRuleText, *name);
  _ruleText->GetNode().SetActive(false);
  _brokenRuleText->GetNode().SetActive(false);
}

void EditFieldDialogPresenter::OnApplyView(EditFieldDialogView& view) {
  // The message goes out before the dialog closes, while the model that holds it is still in use.
  view.SendButtonClicked.Subscribe(_whileOpen, [this] {
    SendAction.Raise(Model->Message);
    Close();
  });
  view.CancelButtonClicked.Subscribe(_whileOpen, [this] { Close(); });
  // The message is stored first, because FollowNameRules judges the model's message and not the
  // text passed here.
  view.TextChanged.Subscribe(_whileOpen, [this, &view](const std::string& text) {
    Model->Message = text;
    FollowNameRules(view);
  });
  view.SetTitle(TextFor(Model->Title, Model->TitleKey));
  // The field's text is the message until the player changes it.
  Model->Message = Model->EditText;
  // Since the message is already set, it does not matter whether SetText itself raises a change.
  view.SetEditText(Model->EditText);
  view.SetPlaceholder(TextFor(Model->Placeholder, Model->PlaceholderKey));
  // Run once at opening, so the labels and the send button suit the first text too, and not only
  // later changes.
  FollowNameRules(view);
}

void EditFieldDialogPresenter::FollowNameRules(EditFieldDialogView& view) {
  // For a text that is not a name the send button is left in whatever state it has.
  if (!Model->KeepsNameRules) return view.ShowNameRules(std::nullopt);
  view.ShowNameRules(Model->Message);
  view.SendButton().SetInteractable(NameRules::Keeps(Model->Message));
}

bool UserRenameServiceModel::IsRenamingAvailable() const {
  // Without any info yet the answer is no. Without a limit the count is ignored; with one, a count
  // of 1 allows a rename and 0 refuses it.
  const auto& info = *_renameInfo;
  return info && (!info->ShouldApplyLimit || info->RemainingRenameCount > 0);
}

void UserRenameService::Initialize() {
  // Listening starts before the request at the end is sent, so that even an immediate answer is
  // heard.
  _signalSubscriber->Subscribe(_listening, this, &UserRenameService::OnInfo);
  // A sign-in may bring the name of a rename whose answer was lost: the renames left changed with it.
  _profileModel->UserName().Changed().Subscribe(_listening, [this] {
    // RenameUser raises the flag while it stores a name and then sends its own request; without
    // this test one rename would ask twice.
    if (!_renaming) _signalSender->SendEmpty<UserRenameInfoRequest>();
  });
  // Fills the model for the first time. Until the answer arrives renaming counts as unavailable
  // and the dialog does not open.
  _signalSender->SendEmpty<UserRenameInfoRequest>();
}

void UserRenameService::OnInfo(const UserRenameInfoResponse& response) {
  // An answer that failed or that lacks the info leaves the last known allowance in place.
  if (response.Success && response.RenameInfo) _model->RenameInfo() = response.RenameInfo;
}

Task<bool> UserRenameService::RenameUser(std::string userName) {
  std::optional<bool> result;
  // Declared after the result, so it is destroyed before it: the subscription, whose handler
  // refers to the result, ends first.
  const Scope waiting(this);
  _signalSubscriber->Subscribe(waiting, [&](const UserRenameResponseSignal& response) {
    // The first answer decides; another one that arrives before the coroutine resumes is ignored.
    if (result) return;
    _renaming = true;
    if (response.Success) _profileModel->SetUserName(response.NewUserName);
    _renaming = false;
    // A failure may be an answer that was lost to a rename that the server made: only it knows what is left.
    _signalSender->SendEmpty<UserRenameInfoRequest>();
    // Set last, so the caller resumes with the new name already stored.
    result = response.Success;
  });
  // Sent only once the handler is in place; an answer raised at once would otherwise be lost and
  // the wait would go on.
  _signalSender->Send(UserRenameRequestSignal{.Username = std::move(userName)});
  co_await WaitUntil([&] { return result.has_value(); });
  co_return *result;
}

// Hears rename answers whoever sent the request, not only those that began in this manager's
// dialog.
void UserRenameManager::Initialize() { _signalSubscriber->Subscribe(_listening, this, &UserRenameManager::OnRenamed); }

void UserRenameManager::OpenUserRenameDialog() {
  // Returns without a message, both when no renames are left and when the allowance is not known
  // yet.
  if (!_model->IsRenamingAvailable()) return;
  auto parameters = std::make_shared<EditFieldDialogModel::Parameters>();
  parameters->TitleKey = RenamingDialogTitleKey;
  parameters->EditText = *_userModel->UserName();
  parameters->PlaceholderKey = RenamingDialogPlaceholderKey;
  parameters->KeepsNameRules = true;
  // Cancelling closes the dialog without raising SendAction, so Confirm is reached only through
  // the send button.
  _windowManager->Open<EditFieldDialogPresenter>(parameters)
      ->SendAction.Subscribe(_listening, [this](const std::string& name) { Confirm(name); });
}

void UserRenameManager::Confirm(std::string userName) {
  // The callback keeps its own copy of the name, as the edit dialog has closed by the time the
  // player answers. The confirm button is added first and so answers as First; any other answer
  // changes nothing.
  _windowManager
      ->Open<DialogController>(DialogParameters()
                                   .WithTitleKey(RenamingConfirmingDialogTitleKey)
                                   .WithMessageKey(RenamingConfirmingDialogMessageKey)
                                   .WithCloseButtonActive(false)
                                   .WithLocalizedButton(RenamingConfirmingConfirmButtonKey)
                                   .WithLocalizedButton(RenamingConfirmingCancelButtonKey))
      ->WithResultCallback({_listening, [this, userName = std::move(userName)](DialogButton answer) {
                              // The task's result is not needed here: the answer also comes as a
                              // signal, and OnRenamed reports a failure.
                              if (answer == DialogButton::First) _renameService->RenameUser(userName);
                            }});
}

void UserRenameManager::OnRenamed(const UserRenameResponseSignal& response) {
  if (response.Success) return;
  // Both the error info and its message may be absent; either way the message is empty and the
  // general dialog is used.
  const std::string message = response.ErrorInfo ? response.ErrorInfo->Message.value_or("") : "";
  auto parameters = DialogParameters().WithCloseButtonActive(false).WithLocalizedButton(NameExistsDialogOkButtonKey);
  // The taken name is recognised by the exact wording of the message, so any other spelling ends
  // in the general error dialog.
  if (message == NameAlreadyExistsErrorMessage) {
    parameters.WithTitleKey(NameExistsDialogTitleKey).WithMessageKey(NameExistsDialogMessageKey);
  } else {
    parameters.WithTitle("Error").WithMessage(message);
  }
  _windowManager->Open<DialogController>(std::move(parameters));
}

// Each object is made at once instead of on first use: the mapper registers its window and the
// service and manager subscribe in Initialize, which must not wait until somebody asks for them.
void InstallRename(Container& container) {
  container.Bind<EditFieldDialogFactory>().NonLazy();
  container.Bind<EditFieldDialogMapper>().NonLazy();
  container.Bind<UserRenameServiceModel>().NonLazy();
  container.Bind<UserRenameService>().NonLazy();
  container.Bind<UserRenameManager>().NonLazy();
}

}  // namespace Plumtide::Profile::Screen
