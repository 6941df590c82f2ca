/*
 * Assembles the swap menu from its parts once the view is there, and routes the calls that depend
 * on the menu's state or on its model. The parts hold references to one another, so they are
 * created in dependency order and disposed of together.
 */
#include "clubhouse/buildmode/ItemSwapMenuPresenter.h"

#include "platform/container/Container.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace Plumtide::Scenes::Clubhouse {

ItemSwapMenuPresenter::ItemSwapMenuPresenter(Ref<ItemSwapMenuView> view, std::shared_ptr<ItemSwapMenuModel> model,
                                             std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar)
    : PanelPresenter(std::move(view), std::move(model)), _topBar(std::move(topBar)) {}

// Each part follows the view's events that are its own; done alone depends on the menu's state.
void ItemSwapMenuPresenter::OnApplyView(ItemSwapMenuView& view) {
  // The order matters: a part receives references to parts made before it. The choice needs the
  // previews and the commit, the selection needs the commit and the choice, and the walk needs the
  // selection, the commit and the fly-in.
  _previews = _container->Create<SpotPreviews>(Model, View);
  _commit = _container->Create<SpotCommit>(Model);
  _choice = _container->Create<SwapMenuChoice>(Model, _topBar, *_previews, *_commit);
  _selection = _container->Create<SpotSelection>(Model, *_commit, *_choice);
  _marks = _container->Create<SelectionMarks>(Model, View, *_previews);
  _purchase = _container->Create<SwapMenuPurchase>(*_commit, ItemBought);
  _flyIn = _container->Create<SectionFlyIn>(Model, View, *_choice);
  _walk = _container->Create<DeliveredItemsWalk>(Model, View, *_selection, *_commit, *_flyIn);

  _selection->FollowView(view);
  view.DoneClicked().Subscribe(_viewSubscriptions, [this] { ViewOnDoneClicked(); });
  _walk->FollowView(view);
  _choice->FollowView(view);
  _purchase->FollowView(view);
  _marks->FollowSelection();
}

void ItemSwapMenuPresenter::OnDispose() {
  // Ended first, so that no click on done can reach a part that has been disposed of.
  _viewSubscriptions.End();
  _flyIn->Dispose();
  _walk->Dispose();
  _purchase->Dispose();
  _marks->Dispose();
  _selection->Dispose();
  _choice->Dispose();
  _commit->Dispose();
  _previews->Dispose();
}

void ItemSwapMenuPresenter::SetTopBarCurrencies() {
  // Without a model the call does nothing.
  if (Model) _choice->SetTopBarCurrencies();
}

void ItemSwapMenuPresenter::ViewOnDoneClicked() {
  if (*Model->CurrentMenuState == SwapMenuState::ItemShowing) {
    _walk->OnShowingDoneClicked();
  } else {
    _choice->ViewOnDoneClicked();
  }
}

}  // namespace Plumtide::Scenes::Clubhouse
