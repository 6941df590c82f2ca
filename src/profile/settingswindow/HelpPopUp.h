#pragma once

// Questions that players often ask, support mail, and the help desk's live chat.

#include <string>
#include <vector>

#include "engine/core/Loader.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/input/Input.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Helpshift {
class IHelpshiftService;
}  // namespace CV::Framework::Helpshift
namespace CV::Framework::Helpshift::Configs {
struct HelpshiftMainConfig;
}  // namespace CV::Framework::Helpshift::Configs
namespace CV::Framework::Helpshift::Models {
class HelpshiftServiceModel;
}  // namespace CV::Framework::Helpshift::Models
namespace CV::Framework::Support::Signals {
struct TakingScreenshotSignal;
}

namespace CV::Framework::SettingsWindow::Managers {
class IItemManager;
}

namespace CV::Framework::SettingsWindow {

struct FaqLocalizationKeys {
  std::string QuestionKey;
  std::string AnswerKey;
  DESCRIBE(FaqLocalizationKeys, (), (QuestionKey, AnswerKey))
};

class IHelpPopUpSettings {
 public:
  virtual ~IHelpPopUpSettings() = default;
  /// In the order shown.
  virtual const std::vector<FaqLocalizationKeys>& FaqLocalizationKeyList() const = 0;
  DESCRIBE(IHelpPopUpSettings, (), ())
};

class HelpPopUpSettings final : public IHelpPopUpSettings {
 public:
  const std::vector<FaqLocalizationKeys>& FaqLocalizationKeyList() const override { return _faqLocalizationKeyList; }

  std::vector<FaqLocalizationKeys> _faqLocalizationKeyList;
  DESCRIBE(HelpPopUpSettings, (IHelpPopUpSettings), (_faqLocalizationKeyList))
};

}  // namespace CV::Framework::SettingsWindow

namespace CV::Framework::SettingsWindow::PopUps::HelpPopUp {

class HelpPopUpModel : public WindowSystem::Windows::WindowModel {};

class HelpPopUpView : public WindowSystem::Windows::WindowView<HelpPopUpModel> {
 public:
  Ref<Node> GetItemParent() const { return _itemParent; }
  /// What a screenshot must not show.
  Node& CanvasNode() { return _canvas ? _canvas->GetNode() : GetNode(); }

  Event<> SupportClickEvent;
  Event<> CloseClickEvent;

 protected:
  void OnStartEvent() override;

 private:
  Wired<Button> _supportButton{this, "supportButton"};
  Wired<Button> _closeButton{this, "closeButton"};
  Wired<Node> _itemParent{this, "itemParent"};
  Ref<Canvas> _canvas;
};

template <class TView, class TWindowModel>
class HelpPopUpController : public WindowSystem::Windows::WindowController<TView, TWindowModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

  bool IsIncludeLogInSupportMail = true;

 protected:
  void OnApplyView(TView& view) override { ApplyHelpView(view); }
  void OnCloseView(TView&) override { _whileOpen.Renew(); }

  void ApplyHelpView(HelpPopUpView& view);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Managers::IItemManager> _itemManager;
  Inject<IHelpPopUpSettings> _helpPopUpSettings;
  Scope _whileOpen{this};
};

}  // namespace CV::Framework::SettingsWindow::PopUps::HelpPopUp

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDHelpPopUp {

using CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpController;
using CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpModel;
using CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpView;

class PTDHelpPopUpModel final : public HelpPopUpModel {
 public:
  ReactiveProperty<int> LiveChatNotificationsAmount{0};
};

class PTDHelpPopUpView final : public HelpPopUpView {
 public:
  Event<> LiveChatClickEvent;
  Button& LiveChatButton() const { return *_liveChatButton; }
  /// The desktop opened no mail: the wait ends, and the address and the report's id are shown to be copied. Where the
  /// report that the support button waits for did not go up, the address alone is shown, and only while it waits.
  void ShowMailUnavailable(const std::string& address, const std::string& guid, bool reportFailed = false);

 private:
  void OnStartEvent() override;
  void OnApplyModel(HelpPopUpModel& model) override;
  bool OnBackPressedOverMailUnavailable();

  Wired<Button> _liveChatButton{this, "liveChatButton"};
  Wired<Node> _liveChatNotification{this, "liveChatNotification"};
  Wired<Label> _liveChatNotificationText{this, "liveChatNotificationText"};
  Wired<Engine::Core::Loader> _loader{this, "loader"};
  Wired<Node> _mailUnavailable{this, "mailUnavailable"};
  Wired<Label> _mailUnavailableTitle{this, "mailUnavailableTitle"};
  Wired<Label> _mailUnavailableDescription{this, "mailUnavailableDescription"};
  Wired<Label> _mailUnavailableDetails{this, "mailUnavailableDetails"};
  Wired<Button> _mailUnavailableClose{this, "mailUnavailableClose"};
  /// The address stands in front of the window while it shows, so the back key puts it away first, as its button.
  ::Platform::Input::BackKeyTaker _mailUnavailableBackKey{this, &PTDHelpPopUpView::OnBackPressedOverMailUnavailable};
  /// From the support button's tap to the end of its wait.
  bool _waits = false;
};

class PTDHelpPopUpController final : public HelpPopUpController<PTDHelpPopUpView, PTDHelpPopUpModel> {
 private:
  void OnApplyView(PTDHelpPopUpView& view) override;

  Inject<CV::Framework::Helpshift::Configs::HelpshiftMainConfig> _helpshiftConfig;
  Inject<CV::Framework::Helpshift::IHelpshiftService> _helpshiftService;
  Inject<CV::Framework::Helpshift::Models::HelpshiftServiceModel> _helpshiftServiceModel;
};

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDHelpPopUp
