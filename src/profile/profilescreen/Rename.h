/*
 * Declares the steps of a rename: a dialog for one line of text, a model of the renames left, the
 * service that talks to the server and the manager that guides the player. The dialog knows of
 * names only through a flag and hands its text out through SendAction, so it can serve other texts
 * with titles of their own. The service writes the allowance into IUserRenameServiceModel, and the
 * manager reads it there before it opens anything.
 */
#pragma once

// Renaming within the web API's limit, and the one-line dialog that asks for the text.

#include <optional>
#include <string>

#include "accounts/users/domain/UserInfo.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "profile/profilescreen/IUserRenameService.h"

namespace CV::Framework::Users::Rest::Response {
// Declared only, as this header takes the signals by reference; a source file that reads them
// needs their definitions.
struct UserRenameResponseSignal;
struct UserRenameInfoResponse;
}  // namespace CV::Framework::Users::Rest::Response
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace Plumtide::Profile::Screen {

using CV::Framework::Users::Rest::DataTransferObject::RenameInfo;

// Keeps a copy of the parameters and, beside them, the text as it now stands. EditText stays the
// starting text while Message follows the field.
class EditFieldDialogModel final : public WindowSystem::Windows::WindowModel {
 public:
  struct Parameters final : IWindowParameters {
    // A title or placeholder can be given as text or as key. A key that is not empty wins, and the
    // plain text beside it is then not shown.
    std::string Title;
    std::string TitleKey;
    std::string EditText;
    std::string Placeholder;
    std::string PlaceholderKey;
    /// The text is a player's name: the dialog says the rules of names as the player types, and sends only one that
    /// keeps them.
    bool KeepsNameRules = false;
  };

  // Copies the values one by one, so a field added to Parameters also needs its own line there.
  void SetParameters(const WindowParameters& parameters) override;

  std::string Title;
  std::string TitleKey;
  std::string EditText;
  std::string Placeholder;
  std::string PlaceholderKey;
  bool KeepsNameRules = false;
  /// What the field held when it last changed.
  std::string Message;
};

// Deals only in texts and events; whether a text is a name and what is done with it is up to the
// presenter.
class EditFieldDialogView final : public WindowSystem::Windows::WindowView<EditFieldDialogModel> {
 public:
  void SetTitle(const std::string& text) { _titleText->SetText(text); }
  void SetEditText(const std::string& text) { _inputField->SetText(text); }
  void SetPlaceholder(const std::string& text) { _placeholderText->SetText(text); }
  /// The rules of names under the field, for a name; nothing under it for any other text.
  void ShowNameRules(std::optional<std::string_view> name);
  // Lets the presenter disable sending while the text breaks the rules of names.
  Button& SendButton() { return *_sendButton; }

  Event<> SendButtonClicked;
  Event<> CancelButtonClicked;
  // Carries the field's whole text after a change, and not just what was typed.
  Event<std::string> TextChanged;

 private:
  void OnStartEvent() override;

  Wired<Label> _titleText{this, "titleText"};
  Wired<InputField> _inputField{this, "inputField"};
  Wired<Label> _placeholderText{this, "placeholderText"};
  Wired<Label> _ruleText{this, "ruleText"};
  Wired<Label> _brokenRuleText{this, "brokenRuleText"};
  Wired<Button> _cancelButton{this, "cancelButton"};
  Wired<Button> _sendButton{this, "sendButton"};
};

// Carries the model's texts into the view and the view's changes back into the model, and offers
// the final text to whoever opened the dialog.
class EditFieldDialogPresenter final
    : public WindowSystem::Windows::WindowController<EditFieldDialogView, EditFieldDialogModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }

  // Raised with the message when the player sends, just before the dialog closes. Whoever opens
  // the dialog should subscribe straight away; cancelling raises nothing.
  Event<std::string> SendAction;

 private:
  void OnApplyView(EditFieldDialogView& view) override;
  // The text handler refers to the view it was made for, so it has to end with that view.
  void OnCloseView(EditFieldDialogView&) override { _whileOpen.Renew(); }
  void FollowNameRules(EditFieldDialogView& view);

  Scope _whileOpen{this};
};

class IUserRenameServiceModel {
 public:
  virtual ~IUserRenameServiceModel() = default;
  // Also false while no allowance has arrived from the server.
  virtual bool IsRenamingAvailable() const = 0;
  // Gives a writable reference: the service assigns the server's answer through it, and followers
  // see the change.
  virtual ReactiveProperty<std::optional<RenameInfo>>& RenameInfo() = 0;
};

class UserRenameServiceModel final : public IUserRenameServiceModel {
 public:
  DESCRIBE_BASES(UserRenameServiceModel, IUserRenameServiceModel)

  bool IsRenamingAvailable() const override;
  // Inside the class RenameInfo means this method, so the type is written with Screen::.
  ReactiveProperty<std::optional<Screen::RenameInfo>>& RenameInfo() override { return _renameInfo; }

 private:
  ReactiveProperty<std::optional<Screen::RenameInfo>> _renameInfo;
};

// Keeps neither name nor allowance itself: a new name goes to the profile model and the allowance
// to the rename model.
class UserRenameService final : public Object, public IUserRenameService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(UserRenameService, IUserRenameService, IInitializable, IDisposable)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  // Completes with true if the server accepted the name, which is then already in the profile
  // model. It does not look at the allowance; the manager does so before it opens the dialog.
  Task<bool> RenameUser(std::string userName) override;

 private:
  void OnInfo(const CV::Framework::Users::Rest::Response::UserRenameInfoResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IUserRenameServiceModel> _model;
  Inject<Plumtide::Profile::IPTDProfileModel> _profileModel;
  Scope _listening{this};
  /// While it takes the name that its own answer brought, for which it asks the renames left itself.
  bool _renaming = false;
};

class IUserRenameManager {
 public:
  virtual ~IUserRenameManager() = default;
  virtual void OpenUserRenameDialog() = 0;
};

// Leads from the edit dialog through the confirmation to the service, and shows the error dialog
// if the server refuses.
class UserRenameManager final : public Object, public IUserRenameManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(UserRenameManager, IUserRenameManager, IInitializable, IDisposable)

  static constexpr const char* RenamingDialogTitleKey = "setting_rename_header";
  // Passed on as keys; the dialogs look the texts up.
  static constexpr const char* RenamingDialogPlaceholderKey = "setting_rename_entername";
  static constexpr const char* RenamingConfirmingDialogTitleKey = "dialog_namechange_title";
  static constexpr const char* RenamingConfirmingDialogMessageKey = "dialog_namechange_desc";
  static constexpr const char* RenamingConfirmingConfirmButtonKey = "btn_confirm";
  static constexpr const char* RenamingConfirmingCancelButtonKey = "btn_cancel";
  static constexpr const char* NameExistsDialogTitleKey = "dialog_nameexists_title";
  static constexpr const char* NameExistsDialogMessageKey = "dialog_nameexists_desc";
  static constexpr const char* NameExistsDialogOkButtonKey = "btn_ok";
  // Compared with the server's message and not shown to the player, so it must be neither
  // translated nor reworded.
  static constexpr const char* NameAlreadyExistsErrorMessage = "Username already exists";

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  void OpenUserRenameDialog() override;

 private:
  // Takes the name by value so that it can move into the callback, which lives longer than this
  // call.
  void Confirm(std::string userName);
  void OnRenamed(const CV::Framework::Users::Rest::Response::UserRenameResponseSignal& response);

  Inject<IUserRenameService> _renameService;
  Inject<IUserRenameServiceModel> _model;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IWindowManager> _windowManager;
  Scope _listening{this};
};

// The dialog's factory and mapper are local to the source file, so this function is the way to
// bind them.
void InstallRename(Container& container);

}  // namespace Plumtide::Profile::Screen
