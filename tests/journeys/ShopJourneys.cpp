// The shop by taps: opening it, buying with diamonds and with real money through the store's own dialog.

#include "platform/outside/LocalStore.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/inventory/IInventoryService.h"

namespace Testing {
namespace {

using namespace Plumtide;

struct Shop : Journey {
  Shop() {
    Arrive();
    player.WaitFor("world");
    if (StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) {
      player.WaitUntilGone("itemProgressToast", 10s);
      player.Tap("gameAnnouncement/close");
      player.WaitUntilGone("gameAnnouncement");
    }
    player.WaitFor("clubhouseHud/play");
    StepFor(1s);
  }

  /// The add button of the top bar's counter in that slot; each slot has two counters, of which one shows.
  void TapAdd(std::string_view slot) const {
    for (const auto& button : player.TappableButtons()) {
      if (button->Name() != "add") continue;
      for (Ref<Node> above = button->Parent(); above; above = above->Parent()) {
        if (above->Name() == slot) return player.TapAt(button->ScreenPosition());
      }
    }
    FAIL() << "No add button in " << slot;
  }

  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }
};

TEST_F(Shop, TheTopBarOpensTheShopWithItsCategoriesSideBySide) {
  TapAdd("slot2");
  player.WaitFor("shop/bundle");
  StepFor(1s);
  player.Screenshot("shop");
}

}  // namespace
}  // namespace Testing
