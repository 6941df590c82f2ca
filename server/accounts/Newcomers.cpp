#include "server/accounts/Newcomers.h"

#include "server/clubhouse/Clubhouse.h"
#include "server/core/Settings.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

enum TutorialStatus { AlreadyClaimed = 1, Absent = 2 };

const std::set<std::string> TutorialSteps{"IntroScene",    "EstablishingScene", "FirstCoreGame", "SectionUnlocking",
                                          "CardSelection", "SecondGame",        "Catalog",       "Missions",
                                          "NameSelection", "TownTrade"};

}  // namespace

void Newcomers::Initialize() {
  _sockets->On(PlumtideProtocol::C_CLAIM_TUTORIAL_REWARD, this, &Newcomers::ClaimTutorialStep);
  _store->Transact([this] {
    for (const std::string& resident : _world->Social.Residents) {
      if (_store->FindByName(resident) == nullptr) Settle(resident);
    }
  });
}

Account& Newcomers::Create(std::string name) {
  Account& player = _store->Create();
  for (int number = player.Id; name.empty() || _store->FindByName(name) != nullptr; ++number)
    name = fmt::format("Guest{}", number);
  player.Name = std::move(name);
  player.EnergyCountedAt = Now();
  _wallet->Give(player, _world->Start.Balances);
  if (_settings->SkipTutorial) SkipTutorial(player);
  return player;
}

void Newcomers::SkipTutorial(Account& player) {
  player.UserConfigs["FtueSaveData"] = R"({"FtueStage":8,"NotifiedFtueEvents":[]})";
  player.UserConfigs["OnboardingSaveData"] = R"({"OccuredOnboardingIds":[1,2,3,4,5]})";
  player.UserConfigs["GamesPlayedData"] =
      R"({"AmountOfGamesPlayed":0,"HasAcceptedPopUp":false,"HasDoneCatalogOnBoarding":true})";
  player.ClaimedTutorialSteps = TutorialSteps;

  for (const int section : _world->Start.AfterTutorial.Sections) _clubhouse->Grant(player, section);
  for (const std::string& asset : _world->Start.AfterTutorial.PlacedItems) {
    const ItemInfo& item = _world->Item(asset);
    player.BoughtOnce.insert(Products::CatalogBundle(item.Id));
    _clubhouse->Furnish(player, item);
  }
}

void Newcomers::Settle(const std::string& resident) {
  Account& account = _store->Create();
  account.Name = resident;
  account.IsGuest = false;
  account.IsResident = true;
  const LevelInfo& level = _world->Levels[(2 + account.Id * 7 % 13) % _world->Levels.size()];
  account.Experience = level.Experience;
  account.LastClaimedLevel = level.Level;

  // A clubhouse that is worth a visit: the rooms of its level, with a style for each.
  for (const SectionInfo& section : _world->Sections) {
    if (section.Level > level.Level) continue;
    _clubhouse->Grant(account, section.Type);
    for (const SpotInfo& spot : section.Spots) {
      std::vector<const ItemInfo*> styles;
      for (const ItemInfo& item : _world->Items) {
        if (item.Type == spot.ItemType) styles.push_back(&item);
      }
      if (!styles.empty()) _clubhouse->Furnish(account, *styles[(account.Id + section.Type) % styles.size()]);
    }
  }
}

// The game claims each round's step twice, at the round's end and when its results are done; the first one pays.
void Newcomers::ClaimTutorialStep(Account& player, const CClaimTutorialReward& claim, SClaimTutorialReward& reply) {
  reply.tutorialStep = claim.tutorialStep;
  const std::string& step = OrEmpty(claim.tutorialStep);
  RefuseUnless(TutorialSteps.contains(step), Absent);
  RefuseUnless(PayTutorialStep(player, step), AlreadyClaimed);
}

bool Newcomers::PayTutorialStep(Account& player, const std::string& step) {
  if (!player.ClaimedTutorialSteps.insert(step).second) return false;
  if (const Bundle* reward = _products->Tagged(step)) {
    // A price that the player cannot pay leaves the step unclaimed, as the refusal drops all of the request.
    RefuseUnless(_wallet->Take(player, reward->Price), Absent);
    _wallet->Give(player, *reward);
  }
  if (const Bundle* vault = _products->Tagged(step + "Vault")) _mailbox->Deliver(player, vault->Id);
  return true;
}

}  // namespace Plumtide::Server
