/*
 * Makes player accounts, furnishes the residents' clubhouses and pays for tutorial steps. At the
 * start, residents that have no account yet are settled in one transaction. `Create` first takes
 * from a shared allowance, then names the account, gives it the starting balances and, where the
 * settings ask for it, moves it past some or all of the tutorial. Claims from the game and stages
 * played on the player's behalf both end in `PayTutorialStep`, where `ClaimedTutorialSteps` keeps
 * a step from being paid twice.
 */
#include "server/accounts/Newcomers.h"

#include <array>

#include "server/clubhouse/Clubhouse.h"
#include "server/core/Settings.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

// The statuses of a refused claim. `Absent` answers both a step that does not exist and one whose
// price the player cannot pay.
enum TutorialStatus { AlreadyClaimed = 1, Absent = 2 };

// The steps that a player can claim. Unlike `Stages` it holds "TownTrade", which `PlaceInTutorial`
// therefore does not pay, and it lacks "Completed", which is a place to stand at and not a step.
const std::set<std::string> TutorialSteps{"IntroScene",    "EstablishingScene", "FirstCoreGame", "SectionUnlocking",
                                          "CardSelection", "SecondGame",        "Catalog",       "Missions",
                                          "NameSelection", "TownTrade"};

/// The stages in the order of play, with the number by which the game stores each; the missions came late and kept
/// theirs.
constexpr std::array<std::pair<std::string_view, int>, 10> Stages{{{"IntroScene", 0},
                                                                   {"EstablishingScene", 1},
                                                                   {"FirstCoreGame", 2},
                                                                   {"SectionUnlocking", 3},
                                                                   {"CardSelection", 4},
                                                                   {"SecondGame", 5},
                                                                   {"Catalog", 6},
                                                                   {"Missions", 9},
                                                                   {"NameSelection", 7},
                                                                   {"Completed", 8}}};

/// Every account is kept for good and a new one costs nothing to ask for, while the players of one machine make a
/// handful: as a guest on a game's first start, by signing up or with a provider.
constexpr double MostNewAccountsAtOnce = 100;
// One account grows back in this time, so ten quiet minutes give ten more, up to the most at once.
constexpr Seconds NewAccountEvery = 1min;

// The section and the spot in it where `PlayOffScreen` puts the table set.
constexpr int BingoHall = 9;
constexpr int TableSpot = 91;
constexpr std::string_view TableSet = "BingoHall/c_bingo_tableset_01";

}  // namespace

void Newcomers::Initialize() {
  // The allowance starts full and is counted from this moment on.
  _allowance = MostNewAccountsAtOnce;
  _allowanceCountedAt = Time::Unscaled();
  _sockets->On(PlumtideProtocol::C_CLAIM_TUTORIAL_REWARD, this, &Newcomers::ClaimTutorialStep);
  // A resident whose name is already borne by an account is left as it is, so a later start
  // neither doubles nor refurnishes it. `Settle` does not draw on the allowance.
  _store->Transact([this] {
    for (const std::string& resident : _world->Social.Residents) {
      if (_store->FindByName(resident) == nullptr) Settle(resident);
    }
  });
}

Account& Newcomers::Create(std::string name) {
  // Comes first, since it throws when too many were made, and no account may exist by then.
  TakeAllowance();
  Account& player = _store->Create();
  // An empty or taken name gives way to one counted up from the id: if "Guest12" is in use for
  // account 12, be it as a former name, "Guest13" is tried next. A wished name that is taken is
  // replaced without an error.
  for (int number = player.Id; name.empty() || _store->FindByNameOrFormerName(name) != nullptr; ++number)
    name = fmt::format("Guest{}", number);
  player.Name = std::move(name);
  player.EnergyCountedAt = Now();
  _wallet->Give(player, _world->Start.Balances);
  if (!_settings->InviteToRegister)
    player.UserConfigs["RegistrationBonusUserConfig"] = R"({"HasSeenFtrb":true,"HasSendVerificationEmail":false})";
  // Skipping wins where the settings also name a stage.
  if (_settings->SkipTutorial) {
    SkipTutorial(player);
  } else if (!_settings->TutorialStage.empty()) {
    PlaceInTutorial(player, _settings->TutorialStage);
  }
  return player;
}

// Adds what grew back since the last count, then takes one. With nothing left, 60 seconds bring
// back 1, enough for one account; after two hours it would be 120, but the cap holds it at 100. A
// refusal takes nothing, so asking again does not lengthen the wait.
void Newcomers::TakeAllowance() {
  const Seconds now = Time::Unscaled();
  _allowance = std::min(MostNewAccountsAtOnce, _allowance + (now - _allowanceCountedAt) / NewAccountEvery);
  _allowanceCountedAt = now;
  if (_allowance < 1) {
    // Once for each run of refusals, which may be many.
    if (!std::exchange(_isRefusing, true))
      EngineLog::Warning("Server: new accounts are refused for a while, since too many were made of late");
    throw WebError(503, 503, "Too many new accounts were made of late. Try again later.");
  }
  _isRefusing = false;
  _allowance -= 1;
}

// Marks every step as claimed without paying any, and gives the sections and items that the world
// lists for this case instead. The stored stage 8 is that of "Completed" in `Stages`, so the two
// must change together.
void Newcomers::SkipTutorial(Account& player) {
  player.UserConfigs["FtueSaveData"] = R"({"FtueStage":8,"NotifiedFtueEvents":[]})";
  player.UserConfigs["OnboardingSaveData"] = R"({"OccuredOnboardingIds":[1,2,3,4,5]})";
  player.UserConfigs["GamesPlayedData"] =
      R"({"AmountOfGamesPlayed":0,"HasAcceptedPopUp":false,"HasDoneCatalogOnBoarding":true})";
  player.ClaimedTutorialSteps = TutorialSteps;

  for (const int section : _world->Start.AfterTutorial.Sections) _clubhouse->Grant(player, section);
  for (const std::string& asset : _world->Start.AfterTutorial.PlacedItems) {
    const ItemInfo& item = _world->Item(asset);
    // The item counts as bought from the catalog, just as `PlayOffScreen` records the table set.
    player.BoughtOnce.insert(Products::CatalogBundle(item.Id));
    _clubhouse->Furnish(player, item);
  }
}

void Newcomers::Settle(const std::string& resident) {
  Account& account = _store->Create();
  account.Name = resident;
  account.IsGuest = false;
  account.IsResident = true;
  // Spreads the residents over the indexes 2 to 14, wrapped at the number of levels: id 1 gives 2
  // + 7 = 9, id 2 gives 2 + 14 % 13 = 3. Thirteen ids in a row give thirteen different numbers
  // before the wrap.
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
      // The choice depends on id and section alone: id 4 in section 9 with five styles takes 13 %
      // 5 = 3. A spot that no item fits stays bare, and the check also keeps the remainder from
      // dividing by zero.
      if (!styles.empty()) _clubhouse->Furnish(account, *styles[(account.Id + section.Type) % styles.size()]);
    }
  }
}

// The game claims each round's step twice, at the round's end and when its results are done; the first one pays.
void Newcomers::ClaimTutorialStep(Account& player, const CClaimTutorialReward& claim, SClaimTutorialReward& reply) {
  reply.tutorialStep = claim.tutorialStep;
  const std::string& step = OrEmpty(claim.tutorialStep);
  // Has to come before the payment, as `PayTutorialStep` would record any name that it is given.
  RefuseUnless(TutorialSteps.contains(step), Absent);
  RefuseUnless(PayTutorialStep(player, step), AlreadyClaimed);
}

// The insertion is both check and record, so a second call for the step returns false before
// anything is paid. A step without a tagged bundle still counts as claimed. The vault is looked up
// by the step's name with a suffix, as in "SecondGameVault".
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

// Goes by position in `Stages`, not by stored number, since "Missions" has 9 but comes before
// "NameSelection" with 7. For "SecondGame" the five stages from "IntroScene" to "CardSelection"
// are played and paid, and 5 is stored. An unknown stage throws before the player is changed.
void Newcomers::PlaceInTutorial(Account& player, std::string_view stage) {
  const auto placed = std::ranges::find(Stages, stage, &std::pair<std::string_view, int>::first);
  if (placed == Stages.end()) throw std::invalid_argument(fmt::format("the tutorial has no stage {}", stage));
  for (auto played = Stages.begin(); played != placed; ++played) {
    if (player.ClaimedTutorialSteps.contains(std::string(played->first))) continue;
    // Playing comes before the stage's own pay, so what it costs must be covered by the starting
    // balances and the rewards of earlier stages.
    PlayOffScreen(player, played->first);
    PayTutorialStep(player, std::string(played->first));
  }
  player.UserConfigs["FtueSaveData"] = fmt::format(R"({{"FtueStage":{},"NotifiedFtueEvents":[]}})", placed->second);
}

// Only two stages leave something behind besides their reward; for the others this does nothing.
void Newcomers::PlayOffScreen(Account& player, std::string_view stage) {
  if (stage == "SectionUnlocking") {
    const SectionInfo& hall = *_world->FindSection(BingoHall);
    if (!_wallet->Take(player, hall.Price)) throw std::logic_error("the player cannot pay for the bingo hall");
    _clubhouse->Grant(player, hall.Type);
  } else if (stage == "Catalog") {
    const ItemInfo& table = _world->Item(TableSet);
    const Bundle& bundle = *_products->FindBundle(Products::CatalogBundle(table.Id));
    if (!_wallet->Take(player, bundle.Price)) throw std::logic_error("the player cannot pay for the table set");
    player.BoughtOnce.insert(bundle.Id);
    // `at` throws if the hall was not built, so "SectionUnlocking" has to stay ahead of "Catalog"
    // in `Stages`.
    player.Sections.at(BingoHall).Placed[TableSpot] = _wallet->GiveItem(player, table.Id);
  }
}

}  // namespace Plumtide::Server
