#include "profile/settingswindow/SettingsManager.h"

#include "framework/assets/ViewFactory.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/ViewTypes.h"
#include "profile/settingswindow/HelpPopUp.h"
#include "profile/settingswindow/PingShower.h"
#include "profile/settingswindow/SettingsItems.h"
#include "profile/settingswindow/SettingsWindowSignals.h"
#include "ui/rateus/IRateUsPopupManager.h"

namespace CV::Framework::SettingsWindow {

void SettingsManager::Initialize() {
  SignalSubscriber->Subscribe<Signals::HelpClickSignal>(_listening, [this] { ShowHelpPopUp(); });
  SignalSubscriber->Subscribe<Signals::LanguageClickSignal>(_listening, [this] { ShowLanguagePopUp(); });
  OnInitialize();
}

}  // namespace CV::Framework::SettingsWindow

namespace Plumtide::Scenes::Generic::Settings {
namespace {

class SettingsFactory final : public CV::Framework::AssetsManager::ViewFactory {
 public:
  DESCRIBE_BASES(SettingsFactory, ViewFactory)

  static constexpr const char* SettingsPopUpPath = "Settings/SettingsPopUp";

  static constexpr const char* HelpPopUpPath = "Settings/HelpPopUp";
  static constexpr const char* ChooseLanguagePopUpPath = "Settings/ChooseLanguagePopUp";

  Task<Ref<SettingsPopUpView>> CreateSettingPopUp(Ref<Node> parent) {
    return CreateView<SettingsPopUpView>(SettingsPopUpPath, std::move(parent));
  }
  Task<Ref<HelpPopUpView>> CreateHelpPopUp(Ref<Node> parent) {
    return CreateView<HelpPopUpView>(HelpPopUpPath, std::move(parent));
  }
  Task<Ref<ChooseLanguagePopUpView>> CreateChooseLanguagePopUp(Ref<Node> parent) {
    return CreateView<ChooseLanguagePopUpView>(ChooseLanguagePopUpPath, std::move(parent));
  }
};

/// In a game scene only the game's controllers have a view.
class PTDSettingsPopUpMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(PTDSettingsPopUpMapper, IInitializable)

  void Initialize() override {
    RegisterSettingsPopUp();
    RegisterHelpPopUp();
    RegisterLanguagePopUp();
  }

 private:
  void RegisterSettingsPopUp() {
    _windowRegistration->Register<PTDSettingsPopUpController>(_factory.Get(), &SettingsFactory::CreateSettingPopUp);
  }
  void RegisterHelpPopUp() {
    _windowRegistration->Register<PTDHelpPopUpController>(_factory.Get(), &SettingsFactory::CreateHelpPopUp);
  }
  void RegisterLanguagePopUp() {
    _windowRegistration->Register<PTDLanguagePopUpController>(_factory.Get(),
                                                              &SettingsFactory::CreateChooseLanguagePopUp);
  }

  Inject<SettingsFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

class PTDItemsMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(PTDItemsMapper, IInitializable)

  void Initialize() override {
    RegisterHelpItem();
    RegisterLanguageItem();
  }

 private:
  void RegisterHelpItem() {
    _itemManager->Register<PTDHelpItem>([this](Ref<Node> parent) { return CreateHelpItem(std::move(parent)); });
  }
  void RegisterLanguageItem() {
    _itemManager->Register<PTDLanguageItem>([this](Ref<Node> parent) { return CreateLanguageItem(std::move(parent)); });
  }
  Task<Ref<Item>> CreateHelpItem(Ref<Node> parent) { co_return co_await _factory->CreateHelpItem(std::move(parent)); }
  Task<Ref<Item>> CreateLanguageItem(Ref<Node> parent) {
    co_return co_await _factory->CreateLanguageItem(std::move(parent));
  }

  Inject<ItemFactory> _factory;
  Inject<IItemManager> _itemManager;
};

}  // namespace

std::shared_ptr<SettingsPopUpController> PTDSettingsManager::ShowSettingsPopUp() {
  return WindowManager->Open<PTDSettingsPopUpController>();
}

std::shared_ptr<IWindowController> PTDSettingsManager::ShowHelpPopUp() {
  return WindowManager->Open<PTDHelpPopUpController>();
}

std::shared_ptr<ChooseLanguagePopUpController> PTDSettingsManager::ShowLanguagePopUp() {
  return WindowManager->Open<PTDLanguagePopUpController>();
}

void PTDSettingsManager::OnInitialize() {
  using namespace CV::Framework::SettingsWindow::Signals;
  SignalSubscriber->Subscribe<ConnectToFbClickSignal>(
      _ptdListening, [] { CVLog::Log(CV::Framework::SettingsWindow::LogType::SettingsWindow, "Connect to facebook"); });
  SignalSubscriber->Subscribe<RateUsClickSignal>(_ptdListening, [this] {
    _rateUsPopupManager->ShowRateUsPopup(CV::Framework::RateUs::InternalPopupBehaviour::ShowStore);
  });
}

constexpr std::string_view HelpPopUpSettingsPath = "Settings/CV SettingsWindow/HelpPopUpSettings";

void InstallSettingsWindow(Container& container) {
  container.Bind<SettingsFactory>();
  container.Bind<PTDSettingsPopUpMapper>().NonLazy();
  container.Bind<PTDSettingsManager>().NonLazy();
  container.Bind<ItemFactory>();
  container.Bind<PTDItemManager>();
  container.Bind<PTDItemsMapper>().NonLazy();
  container.BindInstance(LoadConfigAsset<HelpPopUpSettings>(HelpPopUpSettingsPath));
}

void RegisterSettingsWindowViews() {
  ViewTypes::Register<GridLayoutGroup, PTDSettingsPopUpView, PTDLanguagePopUpView, PTDHelpPopUpView, HelpItem,
                      LanguageItem, PingShower>();
}

}  // namespace Plumtide::Scenes::Generic::Settings
