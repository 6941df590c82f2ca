#pragma once

#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/scene/Wired.h"
#include "platform/tasks/Task.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Services::Clubhouse::Catalog {
class ICatalogServiceModel;
}
namespace Plumtide::Scenes::Clubhouse {
class IWorldMapPresenter;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace Plumtide::Scenes::Onboarding {

/// Devade's bubble in the hub, which says what to do next and takes the player there: to the catalog while something
/// in it is affordable, else to a round. The content shows it, through the animator's cue "TriggerSpeechBubble".
class EarlyGameHintController final : public Component {
 public:
  Task<> TriggerSpeechBubble();

 private:
  void Start() override;
  void OnSpeechBubbleClicked();
  bool CanAffordAnyCatalogEntity() const { return FirstAffordableItem() != nullptr; }
  /// The first item within reach in an open collection, one not yet owned in full if there is one; or none.
  Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr FirstAffordableItem() const;

  Wired<Node> _bubbleContainer{this, "bubbleContainer"};
  Wired<Label> _bubbleText{this, "bubbleText"};
  Wired<Button> _bubbleButton{this, "bubbleButton"};
  WiredAnimator _animator{this, "animator", nullptr, {.Cues = {"TriggerSpeechBubble"}}};
  InjectOptional<Services::Clubhouse::Catalog::ICatalogServiceModel> _catalogModel;
  InjectOptional<Scenes::Clubhouse::IWorldMapPresenter> _worldMapPresenter;
  Inject<ISignalSender> _signalSender;
  Inject<Services::FTUE::IFtueService> _ftueService;
};

}  // namespace Plumtide::Scenes::Onboarding
