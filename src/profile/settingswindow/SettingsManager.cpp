/*
 * Wires the settings window into a scene: factories make views and items from templates, mappers
 * register them on initialization, and installers bind all of it to the container. The framework's
 * classes fix the order of the steps and leave virtual hooks, through which the game puts in its
 * own controllers, item keys and managers. After that a signal from a pop-up reaches the manager,
 * which opens a window by controller type. A controller or item key has to be registered under
 * exactly the type it is opened by.
 */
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

using CV::Framework::SettingsWindow::HelpPopUpSettings;
using CV::Framework::SettingsWindow::IHelpPopUpSettings;
using CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp::ChooseLanguagePopUpView;
using CV::Framework::SettingsWindow::PopUps::HelpPopUp::HelpPopUpView;
using CV::Framework::SettingsWindow::PopUps::SettingsPopUp::SettingsPopUpView;
using Plumtide::Scenes::Generic::Settings::PopUps::PTDHelpPopUp::PTDHelpPopUpView;
using Plumtide::Scenes::Generic::Settings::PopUps::PTDLanguagePopUp::PTDLanguagePopUpController;
using Plumtide::Scenes::Generic::Settings::PopUps::PTDLanguagePopUp::PTDLanguagePopUpView;
using Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp::PingShower;
using Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp::PTDSettingsPopUpController;
using Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp::PTDSettingsPopUpView;

namespace CV::Framework::SettingsWindow::Factories {
namespace {

class SettingsFactory final : public AssetsManager::ViewFactory {
 public:
  DESCRIBE_BASES(SettingsFactory, ViewFactory)

  static constexpr const char* SettingsPopUpPath = "Settings/SettingsPopUp";
  static constexpr const char* HelpPopUpPath = "Settings/HelpPopUp";
  static constexpr const char* ChooseLanguagePopUpPath = "Settings/ChooseLanguagePopUp";

  // Returns the base view; the game's controller casts it to the game's view when it is given one.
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

}  // namespace
}  // namespace CV::Framework::SettingsWindow::Factories

namespace CV::Framework::SettingsWindow::Mappers {
namespace {

using Factories::ItemFactory;
using Factories::SettingsFactory;
using Items::HelpItem;
using Items::Item;
using Items::LanguageItem;
using Managers::IItemManager;

/// Registers the framework's three pop-ups; a game's mapper registers its own controllers in their place.
class SettingsMapper : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(SettingsMapper, IInitializable)

  void Initialize() final {
    // Initialize is final, so a derived mapper changes what is registered through these hooks, but
    // not that the three of them run.
    RegisterSettingsPopUp();
    RegisterHelpPopUp();
    RegisterLanguagePopUp();
  }

 protected:
  virtual void RegisterSettingsPopUp() { Register<SettingsPopUpController>(&SettingsFactory::CreateSettingPopUp); }
  virtual void RegisterHelpPopUp() { Register<DefaultHelpPopUpController>(&SettingsFactory::CreateHelpPopUp); }
  virtual void RegisterLanguagePopUp() {
    Register<ChooseLanguagePopUpController>(&SettingsFactory::CreateChooseLanguagePopUp);
  }

  // Pairs the controller type, which is the key for opening, with the factory method that makes
  // its view. The factory is the same for each controller; only the method differs.
  template <class TController, class Create>
  void Register(Create create) {
    _windowRegistration->Register<TController>(_factory.Get(), create);
  }

 private:
  Inject<SettingsFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

/// Registers the makers of the two kinds of list item under their item types.
class ItemsMapper : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(ItemsMapper, IInitializable)

  void Initialize() final {
    RegisterHelpItem();
    RegisterLanguageItem();
  }

 protected:
  virtual void RegisterHelpItem() { Register<HelpItem>(&ItemsMapper::CreateHelpItem); }
  virtual void RegisterLanguageItem() { Register<LanguageItem>(&ItemsMapper::CreateLanguageItem); }

  // TItem is only the key, and the maker is given apart from it, so the game can use its own key
  // with the same maker.
  template <class TItem>
  void Register(Task<Ref<Item>> (ItemsMapper::*create)(Ref<Node>)) {
    // The creator captures this mapper, so the mapper must live for as long as the item manager
    // may call it.
    _itemManager->Register<TItem>([this, create](Ref<Node> parent) { return (this->*create)(std::move(parent)); });
  }
  // Awaits and returns again because a task of a HelpItem reference is not a task of an Item
  // reference; the conversion happens on the finished item.
  Task<Ref<Item>> CreateHelpItem(Ref<Node> parent) { co_return co_await _factory->CreateHelpItem(std::move(parent)); }
  Task<Ref<Item>> CreateLanguageItem(Ref<Node> parent) {
    co_return co_await _factory->CreateLanguageItem(std::move(parent));
  }

 private:
  Inject<ItemFactory> _factory;
  Inject<IItemManager> _itemManager;
};

}  // namespace
}  // namespace CV::Framework::SettingsWindow::Mappers

namespace CV::Framework::SettingsWindow::Installers {

// Install is final, so the order of the bindings holds for each installer; only the four Bind
// hooks vary.
template <class TInstaller>
void SettingsInstaller<TInstaller>::Install(Container& container) {
  container.Bind<Factories::SettingsFactory>().NonLazy();
  BindSettingsMapper(container);
  BindSettingsManager(container);
  container.Bind<Factories::ItemFactory>().NonLazy();
  BindItemManager(container);
  BindItemsMapper(container);
}

// Defined here because the mapper it binds is local to this source file.
template <class TInstaller>
void SettingsInstaller<TInstaller>::BindSettingsMapper(Container& container) {
  container.Bind<Mappers::SettingsMapper>().NonLazy();
}

template <class TInstaller>
void SettingsInstaller<TInstaller>::BindSettingsManager(Container& container) {
  // The template argument fixes which help controller the manager opens; it has to be one that the
  // mapper registers.
  container.Bind<SettingsManager<DefaultHelpPopUpController>>().NonLazy();
}

template <class TInstaller>
void SettingsInstaller<TInstaller>::BindItemManager(Container& container) {
  container.Bind<Managers::ItemManager>().NonLazy();
}

template <class TInstaller>
void SettingsInstaller<TInstaller>::BindItemsMapper(Container& container) {
  container.Bind<Mappers::ItemsMapper>().NonLazy();
}

// The template's members are defined in this source file, so each installer type needs its
// instantiation here, or its users fail to link.
template class SettingsInstaller<DefaultSettingsInstaller>;
template class SettingsInstaller<Plumtide::Scenes::Generic::Settings::Installers::PTDSettingsInstaller>;

}  // namespace CV::Framework::SettingsWindow::Installers

namespace Plumtide::Scenes::Generic::Settings::Mappers {
namespace {

using CV::Framework::SettingsWindow::Factories::SettingsFactory;
using CV::Framework::SettingsWindow::Mappers::ItemsMapper;
using CV::Framework::SettingsWindow::Mappers::SettingsMapper;
using PTDItems::PTDHelpItem;
using PTDItems::PTDLanguageItem;

/// In a game scene only the game's controllers have a view.
class PTDSettingsPopUpMapper final : public SettingsMapper {
 public:
  DESCRIBE_BASES(PTDSettingsPopUpMapper, SettingsMapper)

 private:
  void RegisterSettingsPopUp() override { Register<PTDSettingsPopUpController>(&SettingsFactory::CreateSettingPopUp); }
  void RegisterHelpPopUp() override { Register<PTDHelpPopUpController>(&SettingsFactory::CreateHelpPopUp); }
  void RegisterLanguagePopUp() override {
    Register<PTDLanguagePopUpController>(&SettingsFactory::CreateChooseLanguagePopUp);
  }
};

/// The game's item types key the registrations; the items that are made stay the framework's.
class PTDItemsMapper final : public ItemsMapper {
 public:
  DESCRIBE_BASES(PTDItemsMapper, ItemsMapper)

 private:
  // Named through PTDItemsMapper because the maker is protected: a derived class may not form the
  // pointer through its base. Its type is still a pointer to a member of ItemsMapper, as Register
  // expects.
  void RegisterHelpItem() override { Register<PTDHelpItem>(&PTDItemsMapper::CreateHelpItem); }
  void RegisterLanguageItem() override { Register<PTDLanguageItem>(&PTDItemsMapper::CreateLanguageItem); }
};

}  // namespace
}  // namespace Plumtide::Scenes::Generic::Settings::Mappers

namespace Plumtide::Scenes::Generic::Settings::Installers {

void PTDSettingsInstaller::InstallBindings(Container& container) {
  // The qualifier is needed, since the bare name would call this function again without end.
  SettingsInstaller::InstallBindings(container);
  // The help's questions are loaded here, while the bindings are made, and are bound under the
  // interface alone.
  container.BindInstance(LoadConfigAsset<HelpPopUpSettings>(HelpPopUpSettingsPath)).Only<IHelpPopUpSettings>();
}

void PTDSettingsInstaller::BindSettingsMapper(Container& container) {
  container.Bind<Mappers::PTDSettingsPopUpMapper>().NonLazy();
}

void PTDSettingsInstaller::BindSettingsManager(Container& container) { container.Bind<PTDSettingsManager>().NonLazy(); }

// This manager asks under the PTD item types, so its keys and those that PTDItemsMapper registers
// have to change together.
void PTDSettingsInstaller::BindItemManager(Container& container) {
  container.Bind<Managers::PTDItemManager>().NonLazy();
}

void PTDSettingsInstaller::BindItemsMapper(Container& container) {
  container.Bind<Mappers::PTDItemsMapper>().NonLazy();
}

}  // namespace Plumtide::Scenes::Generic::Settings::Installers

namespace Plumtide::Scenes::Generic::Settings {

using CV::Framework::SettingsWindow::GridLayoutGroup;
using CV::Framework::SettingsWindow::Items::HelpItem;
using CV::Framework::SettingsWindow::Items::LanguageItem;

// Opens the game's controller but returns the framework's type, which the overridden method fixes:
// shared pointers have no covariant returns.
std::shared_ptr<SettingsPopUpController> PTDSettingsManager::ShowSettingsPopUp() {
  return WindowManager->Open<PTDSettingsPopUpController>();
}

std::shared_ptr<PTDHelpPopUpController> PTDSettingsManager::ShowHelpPopUp() {
  return WindowManager->Open<PTDHelpPopUpController>();
}

std::shared_ptr<ChooseLanguagePopUpController> PTDSettingsManager::ShowLanguagePopUp() {
  return WindowManager->Open<PTDLanguagePopUpController>();
}

// Runs at the end of the base's Initialize, after the help and language signals are connected.
// These subscriptions sit in a scope of their own, which OnDispose renews.
void PTDSettingsManager::OnInitialize() {
  using namespace CV::Framework::SettingsWindow::Signals;
  SignalSubscriber->Subscribe<ConnectToFbClickSignal>(
      _ptdListening, [] { CVLog::Log(CV::Framework::SettingsWindow::LogType::SettingsWindow, "Connect to facebook"); });
  SignalSubscriber->Subscribe<RateUsClickSignal>(_ptdListening, [this] {
    _rateUsPopupManager->ShowRateUsPopup(CV::Framework::RateUs::InternalPopupBehaviour::ShowStore);
  });
}

void RegisterSettingsWindowViews() {
  // Lists the item classes that are really made, not the PTD keys, which are no components.
  ViewTypes::Register<GridLayoutGroup, PTDSettingsPopUpView, PTDLanguagePopUpView, PTDHelpPopUpView, HelpItem,
                      LanguageItem, PingShower>();
}

}  // namespace Plumtide::Scenes::Generic::Settings
