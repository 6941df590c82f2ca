#include "support/server/TutorialAccounts.h"

#include <fmt/format.h>

#include "server/accounts/Newcomers.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Testing {
namespace {

using namespace Plumtide::Server;

/// The number by which the game stores each stage; the missions came late and kept theirs.
int StoredNumberOf(std::string_view stage) {
  static const std::map<std::string_view, int> numbers{
      {"IntroScene", 0}, {"EstablishingScene", 1}, {"FirstCoreGame", 2}, {"SectionUnlocking", 3}, {"CardSelection", 4},
      {"SecondGame", 5}, {"Catalog", 6},           {"Missions", 9},      {"NameSelection", 7},    {"Completed", 8}};
  return numbers.at(stage);
}

/// What the game does on the wire in the stage besides its claim.
void PlayOffScreen(TestServer& server, Account& player, const std::string& stage) {
  const World& world = server->Get<World>();
  Wallet& wallet = server->Get<Wallet>();
  if (stage == "SectionUnlocking") {
    const SectionInfo& hall = *world.FindSection(9);
    if (!wallet.Take(player, hall.Price)) throw std::logic_error("the player cannot pay for the bingo hall");
    server->Get<Clubhouse>().Grant(player, hall.Type);
  } else if (stage == "Catalog") {
    const ItemInfo& table = world.Item("BingoHall/c_bingo_tableset_01");
    const Bundle& bundle = *server->Get<Products>().FindBundle(Products::CatalogBundle(table.Id));
    if (!wallet.Take(player, bundle.Price)) throw std::logic_error("the player cannot pay for the table set");
    player.BoughtOnce.insert(bundle.Id);
    player.Sections.at(9).Placed[91] = wallet.GiveItem(player, table.Id);
  }
}

}  // namespace

const std::vector<std::string>& TutorialStages() {
  static const std::vector<std::string> stages{"IntroScene",       "EstablishingScene", "FirstCoreGame",
                                               "SectionUnlocking", "CardSelection",     "SecondGame",
                                               "Catalog",          "Missions",          "NameSelection"};
  return stages;
}

void PlaceInTutorial(TestServer& server, int userId, std::string_view stage) {
  const int stored = StoredNumberOf(stage);
  server->Change(userId, [&](Account& player) {
    for (const std::string& played : TutorialStages()) {
      if (played == stage) break;
      if (player.ClaimedTutorialSteps.contains(played)) continue;
      PlayOffScreen(server, player, played);
      server->Get<Newcomers>().PayTutorialStep(player, played);
    }
    player.UserConfigs["FtueSaveData"] = fmt::format(R"({{"FtueStage":{},"NotifiedFtueEvents":[]}})", stored);
  });
}

}  // namespace Testing
