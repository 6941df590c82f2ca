#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/views/PanelPresenter.h"
#include "framework/core/windows/WindowLayer.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/currency/CurrencyType.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Scenes::Generic::UI::TopBar::Domain {

using Services::Clubhouse::Catalog::Domain::CurrencyType;

/// Every CurrencyType under its own number, and the player's experience.
enum class TopBarCurrencyType {
  None = 0,
  Coins = 2,
  Energy = 5,
  Diamonds = 6,
  Experience = 7,
  PLUMTIDE_CURRENCY_GOODS,
};

constexpr TopBarCurrencyType ToTopBarCurrency(CurrencyType currency) {
  return static_cast<TopBarCurrencyType>(currency);
}
constexpr CurrencyType ToCurrency(TopBarCurrencyType currency) { return static_cast<CurrencyType>(currency); }

/// The layer of the window that the bar is drawn with.
class WindowOverrideSettings {
 public:
  explicit WindowOverrideSettings(::CV::Framework::Core::WindowSystem::WindowLayer windowLayer)
      : WindowLayer(windowLayer) {}

  const ::CV::Framework::Core::WindowSystem::WindowLayer WindowLayer;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar::Domain

namespace Plumtide::Scenes::Generic::UI::TopBar {

using Domain::TopBarCurrencyType;

using Services::Clubhouse::Catalog::Domain::CurrencyType;

/// What the top bar's presenter writes and its view follows.
struct TopBarComponentModel : Engine::Core::PanelModel {
  ReactiveProperty<std::int64_t>& Shown(TopBarCurrencyType currency) const { return *TopBarCurrencies.at(currency); }

  ReactiveProperty<bool> IsVisible{true};
  /// The shown value of each currency but `None`.
  std::map<TopBarCurrencyType, std::shared_ptr<ReactiveProperty<std::int64_t>>> TopBarCurrencies;
  ReactiveProperty<bool> IsShowingPotentialExperience;
  /// The player's experience once every delivery is claimed.
  ReactiveProperty<std::int64_t> PotentialExperience;
  /// Whether the real value differs from a shown value that is held.
  std::map<TopBarCurrencyType, bool> ChangedCurrencyTypes;
  /// One entry for each running fly-in.
  std::multiset<TopBarCurrencyType> CurrentAnimatingCurrencyTypes;
  /// The layer of the window that the bar is attached to; none for the bar's own.
  ReactiveProperty<std::shared_ptr<const Domain::WindowOverrideSettings>> WindowSortingOverrideSettings;
  ReactiveProperty<std::shared_ptr<Attaching::Domain::TopBarAttachmentSettings>> AttachmentSettings;
  ReactiveProperty<std::vector<CurrencyType>> ShownCurrencies;
  std::set<std::uint32_t> ManualOperationHandles;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar
