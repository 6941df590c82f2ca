#pragma once

#include <memory>

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}  // namespace Plumtide::Scenes::Generic::UI::TopBar

namespace Plumtide::Scenes::Clubhouse {

class SpotCommit;
class SpotPreviews;

/// The entry that the player chooses for the selected spot: what the spot shows meanwhile, what the top bar counts,
/// and the two buttons that end the visit of a spot, done and deny.
class SwapMenuChoice final : public Object, public IDisposable {
 public:
  SwapMenuChoice(std::shared_ptr<ItemSwapMenuModel> model,
                 std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar, SpotPreviews& previews,
                 SpotCommit& commit)
      : _model(std::move(model)), _topBar(std::move(topBar)), _previews(&previews), _commit(&commit) {}

  void FollowView(ItemSwapMenuView& view);
  void Dispose() override { EndLifetime(); }

  /// Chooses the entry at the index; `forceNotify` tells the view also when it was chosen already.
  void SetCurrentSelectedItem(int index, bool forceNotify);
  /// The top bar shows what the chosen entry costs, or nothing.
  void SetTopBarCurrencies();
  /// Done on a spot: the choice is committed and build mode ends.
  Task<> ViewOnDoneClicked();

 private:
  void ViewOnMenuItemClicked(int index);
  Task<> ViewOnDenyClicked();

  Inject<ISignalSender> _signalSender;

  std::shared_ptr<ItemSwapMenuModel> _model;
  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  SpotPreviews* _previews;
  SpotCommit* _commit;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
