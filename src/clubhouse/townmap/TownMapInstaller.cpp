/*
 * Connects the town map to the container, the window system and the view type registry. The
 * container gets the UI factory and a mapper, which on Initialize tells the window registration
 * how to make the view of each town pop-up; the map's presenter is bound separately, once its view
 * is known.
 */
#include "clubhouse/townmap/TownMapInstaller.h"

#include "clubhouse/townmap/TownMap.h"
#include "clubhouse/townmap/TownMapUiFactory.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/townmap/popups/TownGameModePopUp.h"
#include "clubhouse/townmap/popups/TownTradePopUp.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/scene/ViewTypes.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {
namespace {

using Factory::Town::ITownMapUiFactory;

// Pairs each pop-up's presenter type with the factory method that makes its view, so that the
// window system can open it by type. A new town pop-up needs a line in Initialize.
class TownUIMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    Register<TownGameModePopUpPresenter>(&ITownMapUiFactory::CreateGameModePopUpPresenter);
    Register<TownTradePopUpPresenter>(&ITownMapUiFactory::CreateTradePopUpPresenter);
    Register<TownReportPopUpPresenter>(&ITownMapUiFactory::CreateReportPopupPresenter);
    Register<TownMissionPopUpPresenter>(&ITownMapUiFactory::CreateMissionPopUpPresenter);
  }

 private:
  template <class TPresenter>
  void Register(void (ITownMapUiFactory::*create)(Ref<Node>, ITownMapUiFactory::ViewCallback)) {
    // The factory is looked up when a window is created, not at registration. The member pointer
    // is captured by value, as it is used long after Register has returned.
    _windowRegistration->Register<TPresenter>({this, [this, create](Ref<Node> parent, ViewCallback onCreated) {
                                                 (_townMapUiFactory.Get()->*create)(std::move(parent),
                                                                                    std::move(onCreated));
                                               }});
  }

  Inject<ITownMapUiFactory> _townMapUiFactory;
  Inject<IWindowRegistration> _windowRegistration;
};

}  // namespace

void InstallTownMapUi(Container& container) {
  container.Bind<Factory::Town::TownMapUiFactory>();
  container.Bind<TownUIMapper>();
}

// The presenter gets the given view and a fresh model, which starts empty and is filled when
// Initialize subscribes to the service.
void BindTownMap(Container& container, Ref<TownMapView> view) {
  container.Bind<TownMapPresenter>(view, std::make_shared<TownMapModel>()).ExecutionOrder(2001);
}

void RegisterTownViews() {
  ViewTypes::Register<TownMapView, TownSectionView, TownCloudsManager, TownAreaComponent, TownMapGameNodeSpotView,
                      TownMapTradeNodeSpotView, TownMapGameNodeView, TownMapTradeNodeView, TownGameModePopUpView,
                      TownTradePopUpView, TownTradeSelectionOptionComponent, MultipliedCurrencyComponent,
                      GameModeRuleWinCondition, GameModeRuleBingoCounter, GameModeRuleCardLocking,
                      GameModeRuleFalseDaubing, GameModeRulePlayerCount, GameModeRuleSpawnDelay, GameModeRuleAutoDaub,
                      ClubhouseIndicator>();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
