#include "profile/settingswindow/SettingsManager.h"

#include "framework/assets/ViewFactory.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/scene/ViewTypes.h"
#include "profile/settingswindow/SettingsWindowSignals.h"
#include "ui/rateus/IRateUsPopupManager.h"

namespace Plumtide::Scenes::Generic::Settings {
namespace {

class SettingsFactory final : public CV::Framework::AssetsManager::ViewFactory {
 public:
  DESCRIBE_BASES(SettingsFactory, ViewFactory)

  static constexpr const char* SettingsPopUpPath = "Settings/SettingsPopUp";

  Task<Ref<SettingsPopUpView>> CreateSettingPopUp(Ref<Node> parent) {
    return CreateView<SettingsPopUpView>(SettingsPopUpPath, std::move(parent));
  }
};

/// In a game scene only the game's controllers have a view.
class PTDSettingsPopUpMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(PTDSettingsPopUpMapper, IInitializable)

  void Initialize() override { RegisterSettingsPopUp(); }

 private:
  void RegisterSettingsPopUp() {
    _windowRegistration->Register<PTDSettingsPopUpController>(_factory.Get(), &SettingsFactory::CreateSettingPopUp);
  }

  Inject<SettingsFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

}  // namespace

std::shared_ptr<SettingsPopUpController> PTDSettingsManager::ShowSettingsPopUp() {
  return WindowManager->Open<PTDSettingsPopUpController>();
}

void PTDSettingsManager::OnInitialize() {
  using namespace CV::Framework::SettingsWindow::Signals;
  SignalSubscriber->Subscribe<ConnectToFbClickSignal>(
      _ptdListening, [] { CVLog::Log(CV::Framework::SettingsWindow::LogType::SettingsWindow, "Connect to facebook"); });
  SignalSubscriber->Subscribe<RateUsClickSignal>(_ptdListening, [this] {
    _rateUsPopupManager->ShowRateUsPopup(CV::Framework::RateUs::InternalPopupBehaviour::ShowStore);
  });
}

void InstallSettingsWindow(Container& container) {
  container.Bind<SettingsFactory>();
  container.Bind<PTDSettingsPopUpMapper>().NonLazy();
  container.Bind<PTDSettingsManager>().NonLazy();
}

void RegisterSettingsWindowViews() { ViewTypes::Register<GridLayoutGroup, PTDSettingsPopUpView>(); }

}  // namespace Plumtide::Scenes::Generic::Settings
