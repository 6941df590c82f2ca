/*
 * Builds the toasts of the game and tells the toast manager how to open each kind.
 * PTDToastInstaller binds ToastFactory, which instantiates the views, and PTDToastMapper, whose
 * Initialize pairs each controller and data type with a factory method. A new kind of toast
 * therefore needs both a factory method and a registration. The item and section toasts take one
 * step more: the catalog's config picks their template variant by location.
 */
#include "composition/toasts/PTDToastInstaller.h"

#include "clubhouse/progress/ItemProgressToast.h"
#include "clubhouse/progress/SectionToast.h"
#include "engine/core/PtdFactory.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/container/Container.h"
#include "social/friends/ui/PTDFriendListWindow.h"
#include "social/party/GameInviteToast.h"
#include "ui/toasts/ErrorToast.h"
#include "ui/toasts/ToastInstaller.h"

using CV::Framework::ToastNotifications::Installers::ToastInstaller;
using Plumtide::Scenes::Generic::ItemProgress::ItemProgressToastController;
using Plumtide::Scenes::Generic::ItemProgress::ItemProgressToastOpenData;
using Plumtide::Scenes::Generic::ItemProgress::ItemProgressToastView;
using Plumtide::Scenes::Generic::ItemProgress::SectionToastController;
using Plumtide::Scenes::Generic::ItemProgress::SectionToastOpenData;
using Plumtide::Scenes::Generic::ItemProgress::SectionToastView;
using Plumtide::Scenes::Generic::UI::ErrorToast::ErrorToastController;
using Plumtide::Scenes::Generic::UI::ErrorToast::ErrorToastView;

namespace Plumtide::Scenes::Generic {
namespace {

using namespace Services::Friends;
using Services::Clubhouse::Catalog::CatalogClientConfig;

constexpr int ToastsShownAtOnce = 3;

}  // namespace

namespace Factories {
namespace {

constexpr auto ErrorToastPath = "CommonUI/Toasters/ErrorToast";
constexpr auto GameInviteToastPath = "CommonUI/Toasters/GameInviteToast";
constexpr auto OpenedGiftsToastPath = "FriendList/OpenAmountToast";
constexpr auto SentGiftsToastPath = "FriendList/SendAmountToast";
// The {0} takes the LocationPrefabPath of the group that holds the location: a path of, say,
// Harbor would give CommonUI/Toasters/ItemProgressToastHarbor.
constexpr std::string_view ItemProgressToastPath = "CommonUI/Toasters/ItemProgressToast{0}";
constexpr std::string_view SectionToastPath = "CommonUI/Toasters/SectionProgressToast{0}";

class ToastFactory final : public Engine::Core::PtdFactory {
 public:
  Task<Ref<GameInviteToastView>> CreateGameInviteToast(Ref<Node> parent) {
    return InstantiateObject<GameInviteToastView>(GameInviteToastPath, parent);
  }

  Task<Ref<GiftsOpenedToastView>> CreateOpenedGiftsToast(Ref<Node> parent) {
    return InstantiateObject<GiftsOpenedToastView>(OpenedGiftsToastPath, parent);
  }

  Task<Ref<GiftsSentToastView>> CreateSentGiftsToast(Ref<Node> parent) {
    return InstantiateObject<GiftsSentToastView>(SentGiftsToastPath, parent);
  }

  Task<Ref<ErrorToastView>> CreateErrorToast(Ref<Node> parent) {
    return InstantiateObject<ErrorToastView>(ErrorToastPath, parent);
  }

  Task<Ref<ItemProgressToastView>> CreateItemProgressToast(Ref<Node> parent, const ItemProgressToastOpenData& data) {
    // Read before the task is returned: this method is no coroutine, so the data reference isn't
    // needed afterwards. The caller has to set every pointer in the chain.
    const int location = data.ItemProgress.CatalogItemEntity->CatalogItemData.ClubItemData->SectionType;
    return CreateForLocation<ItemProgressToastView>(ItemProgressToastPath, location, parent);
  }

  Task<Ref<SectionToastView>> CreateSectionToast(Ref<Node> parent, const SectionToastOpenData& data) {
    // The path may stay a view across the co_await because it points to a constant with static
    // storage; a temporary string could be gone by then.
    return CreateForLocation<SectionToastView>(SectionToastPath, data.SectionEntity->Data()->Type, parent);
  }

 private:
  /// Each group of the catalog's locations names its own variant of the template.
  template <class TView>
  Task<Ref<TView>> CreateForLocation(std::string_view path, int locationId, Ref<Node> parent) {
    // The config is loaded with the first toast that needs it and kept for later ones. If the load
    // gives null, the field stays empty and the next call tries again.
    if (!_catalogConfig) {
      _catalogConfig =
          co_await ResourceManager->LoadAssetAsync<CatalogClientConfig>(std::string(CatalogClientConfig::Address));
    }
    const auto variant = VariantFor(locationId);
    // Also taken when the config didn't load, since VariantFor then finds nothing. The caller
    // receives an empty reference instead of a toast.
    if (!variant) {
      CVLog::LogError(PTDLogType::Catalog, "Couldn't find location config for type: {0}", locationId);
      co_return {};
    }
    // The pattern is a run-time value here, so fmt::runtime is needed to get past fmt's
    // compile-time check.
    co_return co_await InstantiateObject<TView>(fmt::format(fmt::runtime(path), *variant), parent);
  }

  std::optional<std::string> VariantFor(int locationId) const {
    if (!_catalogConfig) return {};
    // The first match wins, and it yields the path of the whole group. The optional keeps an empty
    // path apart from no match: an empty one still counts as found.
    for (const auto& group : _catalogConfig->LocationConfigs) {
      for (const auto& location : group.LocationConfigs) {
        if (location->LocationId == locationId) return group.LocationPrefabPath;
      }
    }
    return {};
  }

  std::shared_ptr<CatalogClientConfig> _catalogConfig;
};

}  // namespace
}  // namespace Factories

namespace Mappers {
namespace {

using Factories::ToastFactory;

class PTDToastMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _toastManager->RegisterToast<GameInviteToastController, GameInviteToastData>(_windowsFactory.Get(),
                                                                                 &ToastFactory::CreateGameInviteToast);
    _toastManager->RegisterToast<ErrorToastController, ErrorToastData>(_windowsFactory.Get(),
                                                                       &ToastFactory::CreateErrorToast);
    _toastManager->RegisterToast<ItemProgressToastController, ItemProgressToastOpenData>(
        _windowsFactory.Get(), &ToastFactory::CreateItemProgressToast);
    _toastManager->RegisterToast<SectionToastController, SectionToastOpenData>(_windowsFactory.Get(),
                                                                               &ToastFactory::CreateSectionToast);
    _toastManager->RegisterToast<GiftsOpenedToastController, GiftsOpenedToastData>(
        _windowsFactory.Get(), &ToastFactory::CreateOpenedGiftsToast);
    _toastManager->RegisterToast<GiftsSentToastController, GiftsSentToastData>(_windowsFactory.Get(),
                                                                               &ToastFactory::CreateSentGiftsToast);
  }

 private:
  Inject<IToastManager> _toastManager;
  Inject<ToastFactory> _windowsFactory;
};

}  // namespace
}  // namespace Mappers

namespace Installers {

void PTDToastInstaller::InstallBindings(Container& container) {
  // Has to come before the Resolve below, which needs IToastManager bound; the two bindings in
  // between don't provide it.
  ToastInstaller::InstallBindings(container);
  container.Bind<Factories::ToastFactory>().NonLazy();
  // The class is local to this file, so no code elsewhere can ask for it by name; NonLazy gets it
  // created, and its registrations made, all the same.
  container.Bind<Mappers::PTDToastMapper>().NonLazy();
  container.Resolve<IToastManager>()->MaxToastCount = ToastsShownAtOnce;
}

}  // namespace Installers

}  // namespace Plumtide::Scenes::Generic
