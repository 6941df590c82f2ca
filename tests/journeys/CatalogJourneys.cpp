// The furniture catalog, by taps and drags on the real game against the local server.

#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "platform/widgets/PageCurl.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Clubhouse;

struct Catalog : Journey {
  Catalog() {
    Arrive();
    player.WaitFor("world");
    if (StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) {
      player.WaitUntilGone("itemProgressToast", 10s);
      player.Tap("gameAnnouncement/close");
      player.WaitUntilGone("gameAnnouncement");
    }
    StepFor(1s);
  }

  void Open() {
    player.Tap("clubhouseHud/catalog");
    player.WaitFor("catalog/carousel");
    StepFor(1s);
  }
};

TEST_F(Catalog, TheHudOpensTheCarouselOfCollections) {
  Open();
  player.Screenshot("catalog-carousel");
  player.Tap("catalog/open");
  StepFor(2s);
  player.Screenshot("catalog-book");
}

}  // namespace
}  // namespace Testing
