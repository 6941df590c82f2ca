/*
 * Limits the top bar to the currencies of the section's price and passes the dialog's two buttons
 * on, closing the window itself but leaving the build to whoever listens.
 */
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"

#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {

// A section without costs gives an empty list, not an error.
void SectionUnlockDialogPresenter::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) {
  std::vector<CurrencyType> currencies;
  for (const auto& cost : Model->SectionEntity->Data()->Costs.value_or(std::vector<CurrencyData>{})) {
    currencies.push_back(cost.CurrencyId);
  }
  topBar.SetDisplayedCurrencies(currencies, true);
}

void SectionUnlockDialogPresenter::OnApplyView(SectionUnlockDialogView& view) {
  view.CloseDialogClicked.Subscribe(this, [this] { Close(); });
  // The dialog stays open here; the listener gets the section and closes it.
  view.BuildClicked.Subscribe(this, [this] { BuildClicked.Raise(Model->SectionEntity); });
}

}  // namespace Plumtide::Scenes::Clubhouse
