/*
 * Keeps each player's missions for the day and moves them from open to completed to replaced.
 * Round counters, items given and components handed over become amounts by key, and Advance adds
 * them to the open missions with that key. A completed mission holds its place, with a grant id
 * and an expiry, until Claim pays it or Tick finds it expired; both then go through Replace, as
 * GiveUp does for an open one. BeginDay has to run before the list is used, so that it is today's.
 * The account holds the missions, while _counted holds what the present round has already added.
 */
#include "server/game/Missions.h"

#include <algorithm>
#include <random>

#include "server/core/Settings.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "server/game/Seat.h"
#include "server/social/Friendships.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
/// The giver and the component share a source key: giver × 2^32 + component.
constexpr std::int64_t NumbersInUint = 4'294'967'296;
constexpr std::int8_t PlayerTarget = 2;

namespace Kind {
constexpr int Statistic = 2;
constexpr int Collect = 8;
constexpr int Obtain = 10;
constexpr int GiveAway = 12;
}  // namespace Kind

namespace Action {
constexpr std::int8_t Started = 1;
constexpr std::int8_t Progressed = 2;
constexpr std::int8_t Completed = 3;
constexpr std::int8_t Ended = 5;
}  // namespace Action

enum ClaimStatus : std::int8_t { Claimed = 0, UnknownReward = 1, RewardExpired = 3 };
enum GiveUpStatus : std::int8_t { GivenUp = 0, UnknownMission = 10, NotAllowed = 11, MaxSkips = 13, NoMoney = 14 };
enum GiveAwayStatus : std::int8_t { Handed = 0, Refused = 1 };

std::int64_t Today() { return Now() / SecondsPerDay; }

// Templates and states name a mission by its template: the main one, and its one sub-mission, which counts.
std::int64_t MainTemplateId(int id) { return 1000 + id; }
// Template 7 becomes mission 1007 with sub-mission 2007. Template ids must stay below 1000, or
// main and sub ids would meet: 1005 would give 2005, the sub-mission of 5.
std::int64_t SubTemplateId(int id) { return 2000 + id; }

// The grant id doubles as the state: it is 0 while the mission still counts, and Advance sets it
// once the target is reached.
bool IsOpen(const MissionRecord& mission) { return mission.GrantId == 0; }

}  // namespace

// Gathers the changes of one Advance over several missions, so that they go out in one message,
// with the rewards after it.
struct Missions::Updates {
  std::vector<MissionUpdate> List;
  std::vector<MissionRewardData> Grants;
};

void Missions::Initialize() {
  _sockets->On(Protocol::C_MISSION_CLAIM_REWARD, this, &Missions::Claim);
  _sockets->On(Protocol::C_MISSION_GIVE_UP, this, &Missions::GiveUp);
  _sockets->On(Protocol::C_GIVE_AWAY_COLLECTABLE_COMPONENT, this, &Missions::GiveAway);
  _wallet->ItemGiven.Subscribe(this, &Missions::OnItemGiven);
  EverySecond(this, &Missions::Tick);
}

// Serves the change of day as well as the sign-in, since Tick calls it too.
void Missions::PushState(Account& player) {
  BeginDay(player);
  SMissions list;
  list.gameId = GameId;
  list.groups = {{Group()}};
  list.groupPhaseData = {{Phase(player)}};
  list.missions.emplace();
  list.missionData.emplace();
  list.rewards.emplace();
  list.rewardData.emplace();
  list.groupData.emplace();
  for (const MissionRecord& mission : player.Missions.Active) {
    MissionReward reward;
    Describe(player, mission, *list.missions, *list.missionData, reward);
    list.rewards->push_back(reward);
    list.groupData->push_back(
        {.id = mission.LogId, .groupPhaseLogId = player.Missions.Day, .missionId = MainTemplateId(mission.Template)});
    // An open mission has no grant yet, so only completed ones add reward data.
    if (!IsOpen(mission)) list.rewardData->push_back(GrantOf(player, mission));
  }
  _sockets->Push(player.Id, list);
}

void Missions::Tick(const Account& player) {
  // BeginDay discards yesterday's missions, so an expired reward among them needs no replacement.
  // The writable account is fetched only when something has to change.
  if (player.Missions.Day != Today()) return PushState(_store->Edit(player.Id));
  // Handles one expired reward per call; a second one waits for the next tick.
  const auto expired = std::ranges::find_if(player.Missions.Active, [](const MissionRecord& mission) {
    return !IsOpen(mission) && mission.ExpiresAt <= Now();
  });
  // The game drops a reward that has expired by itself; the server hands out the next mission.
  if (expired != player.Missions.Active.end())
    Replace(_store->Edit(player.Id), expired - player.Missions.Active.begin());
}

void Missions::BeginDay(Account& player) {
  if (player.Missions.Day == Today()) return;
  // Starts the whole record afresh, skip count and draw position included; rewards not collected
  // yesterday are gone.
  player.Missions = {.Day = Today()};
  // The tutorial teaches the collecting of a reward, which its own purchase earns.
  if (!player.ClaimedTutorialSteps.contains(std::string(TutorialStage))) {
    // Tutorial missions go in first and count towards the day's number. With three missions a day
    // and one tutorial mission, the loop below draws two.
    for (const MissionTemplateInfo& mission : _world->Missions.Templates) {
      if (mission.Tutorial) player.Missions.Active.push_back({.LogId = player.NextId(), .Template = mission.Id});
    }
  }
  while (std::ssize(player.Missions.Active) < _world->Missions.PerDay) player.Missions.Active.push_back(Draw(player));
}

// Each player's day has its own order of the templates; it goes round again once it is used up.
MissionRecord Missions::Draw(Account& player) {
  const auto& templates = _world->Missions.Templates;
  std::vector<int> order(templates.size());
  std::iota(order.begin(), order.end(), 0);
  // The seed holds only the player and the day, so each call on that day rebuilds the same order,
  // and Drawn alone remembers the place in it. With 5 templates, a Drawn of 4 reads the last entry
  // and 5 wraps round to the first.
  std::mt19937 shuffle(static_cast<std::uint32_t>(player.Id * 7919 + player.Missions.Day));
  std::ranges::shuffle(order, shuffle);
  // Makes one full pass at most. Tutorial missions and those already active are passed over, and
  // Drawn moves past them too. The world needs a further template besides the active ones, or the
  // draw throws.
  for (std::size_t tries = 0; tries < order.size(); ++tries) {
    const MissionTemplateInfo& candidate = templates[order[player.Missions.Drawn++ % order.size()]];
    if (!candidate.Tutorial && std::ranges::count(player.Missions.Active, candidate.Id, &MissionRecord::Template) == 0)
      return {.LogId = player.NextId(), .Template = candidate.Id};
  }
  throw std::logic_error("the day holds every mission already");
}

// The seat reports running totals, while the missions need the growth. If a counter stands at 3
// and later at 5, the first call adds 3 and the second adds 2.
void Missions::CountRound(Account& player, const Seat& seat) {
  std::map<Key, std::int64_t> totals;
  for (const auto& [statistic, count] : seat.Counters()) totals[{Kind::Statistic, statistic}] = count;
  for (const auto& [currency, amount] : seat.Winnings())
    totals[{Kind::Collect, _world->Currency(currency).Id}] = amount;

  std::map<Key, std::int64_t>& counted = _counted[player.Id];
  std::map<Key, std::int64_t> added;
  for (const auto& [key, total] : totals) {
    // A key not seen before starts at 0. The exchange yields the old total and stores the new one,
    // so the same growth is not added twice.
    if (total > counted[key]) added[key] = total - std::exchange(counted[key], total);
  }
  Advance(player, added);
}

void Missions::EndRound(Account& player, const Seat& seat, bool won) {
  // The last counts must be taken before the round is forgotten: without the stored totals,
  // CountRound would add the whole round again. If they were kept, the next round would count only
  // what exceeds them.
  CountRound(player, seat);
  ForgetRound(player.Id);
  // These amounts are not tracked in _counted, so a second call for the same round would count it
  // twice.
  std::map<Key, std::int64_t> round{{{Kind::Statistic, Protocol::STAT_PLAYED_ROUNDS}, 1}};
  if (won) round[{Kind::Statistic, Protocol::STAT_PLUMTIDE_GAMES_WON}] = 1;
  Advance(player, round);
}

void Missions::OnItemGiven(Account& player, int itemId) { Advance(player, {{{Kind::Obtain, itemId}, 1}}); }

// Each open mission with a matching key gets the full amount; it is not shared out between them.
void Missions::Advance(Account& player, const std::map<Key, std::int64_t>& amounts) {
  if (amounts.empty()) return;
  BeginDay(player);
  Updates updates;
  for (MissionRecord& mission : player.Missions.Active) {
    const auto amount = amounts.find(KeyOf(TemplateOf(mission)));
    if (amount != amounts.end()) Advance(player, mission, amount->second, updates);
  }
  if (updates.List.empty()) return;
  SMissionUpdate message;
  message.updates = std::move(updates.List);
  _sockets->Push(player.Id, message);
  for (const MissionRewardData& grant : updates.Grants) {
    SMissionRewardGained gained;
    gained.reward = grant;
    _sockets->Push(player.Id, gained);
  }
}

// The value stops at the target, and the update reports what was really added: with a target of
// 10, a value of 8 and an amount of 5, the value becomes 10 and the change is 2.
void Missions::Advance(Account& player, MissionRecord& mission, std::int64_t amount, Updates& updates) {
  const MissionTemplateInfo& info = TemplateOf(mission);
  if (!IsOpen(mission) || amount <= 0) return;
  const std::int64_t before = mission.Value;
  mission.Value = std::min(info.Target, mission.Value + amount);
  updates.List.push_back(UpdateOf(player, mission, Action::Progressed, mission.Value - before));
  if (mission.Value < info.Target) return;
  // The grant id closes the mission to further amounts, and the expiry starts the time for
  // collecting. Both must be set before GrantOf copies them into the reward.
  mission.GrantId = player.NextId();
  mission.ExpiresAt = Now() + _world->Missions.RewardSeconds;
  updates.List.push_back(UpdateOf(player, mission, Action::Completed));
  updates.Grants.push_back(GrantOf(player, mission));
}

void Missions::Claim(Account& player, const CMissionClaimReward& claim) {
  BeginDay(player);
  auto& active = player.Missions.Active;
  const auto mission = std::ranges::find_if(active, [&](const MissionRecord& candidate) {
    return !IsOpen(candidate) && candidate.GrantId == claim.rewardLogId;
  });
  SMissionClaimReward reply;
  if (mission == active.end()) {
    reply.statusCode = UnknownReward;
    return _sockets->Push(player.Id, reply);
  }
  // The expired mission stays in its place here; Tick is what replaces it.
  if (mission->ExpiresAt <= Now()) {
    reply.statusCode = RewardExpired;
    return _sockets->Push(player.Id, reply);
  }
  const MissionTemplateInfo& info = TemplateOf(*mission);
  reply.rewardData = GrantOf(player, *mission);
  _sockets->Push(player.Id, reply);

  // The next mission is drawn only after the payment, so an item in the reward does not advance
  // it. The claimed one is closed and ignores the item as well.
  _wallet->Give(player, info.Reward);
  if (info.Friendship > 0) _friendships->Deepen(player, Wallet::FriendIdOf(Lookup(info.Giver)), info.Friendship);
  Replace(player, mission - active.begin());
}

void Missions::GiveUp(Account& player, const CMissionGiveUp& request) {
  BeginDay(player);
  auto& active = player.Missions.Active;
  const auto mission = std::ranges::find(active, request.mainMissionLogId, &MissionRecord::LogId);
  SMissionGiveUp reply;
  reply.formerMissionLogId = request.mainMissionLogId;
  // Priced before the skip is counted, so the player pays by the number of earlier skips.
  const std::optional<Amounts> price = GiveUpPrice(player);
  if (mission == active.end()) {
    reply.statusCode = UnknownMission;
  } else if (!IsOpen(*mission)) {
    reply.statusCode = NotAllowed;
  } else if (!price) {
    reply.statusCode = MaxSkips;
  } else if (!Wallet::CanAfford(player, *price)) {
    reply.statusCode = NoMoney;
  }
  _sockets->Push(player.Id, reply);
  // A missing price has set MaxSkips above, so the price holds a value whenever the status is
  // still GivenUp.
  if (reply.statusCode != GivenUp || !_wallet->Take(player, *price)) return;
  ++player.Missions.Skipped;
  Replace(player, mission - active.begin());
}

void Missions::GiveAway(Account& player, const CGiveAwayCollectableComponent& request) {
  BeginDay(player);
  SGiveAwayCollectableComponent reply;
  reply.gameItemId = request.gameItemId;
  reply.componentId = request.componentId;
  reply.statusCode = Refused;
  const auto mission = std::ranges::find_if(player.Missions.Active, [&](const MissionRecord& candidate) {
    const MissionTemplateInfo& info = TemplateOf(candidate);
    return info.Kind == Kind::GiveAway && IsOpen(candidate) && GiverOf(info) == request.gameItemId &&
           _world->Currency(info.Currency).Id == request.componentId;
  });
  if (mission == player.Missions.Active.end()) return _sockets->Push(player.Id, reply);

  const MissionTemplateInfo& info = TemplateOf(*mission);
  // The smallest of the three wins: asked to hand over 10, with 6 in the wallet and 4 still
  // needed, the player gives 4.
  const std::int64_t amount =
      std::min({std::int64_t{request.amount}, Wallet::Balance(player, info.Currency), info.Target - mission->Value});
  // An amount of zero or less, from the request or an empty balance, is refused. The components
  // leave the wallet before the mission advances.
  if (amount < 1 || !_wallet->Take(player, {{info.Currency, amount}})) return _sockets->Push(player.Id, reply);
  reply.statusCode = Handed;
  reply.amount = static_cast<std::int32_t>(amount);
  _sockets->Push(player.Id, reply);
  Advance(player, {{{Kind::GiveAway, KeyOf(info).second}, amount}});
}

void Missions::Replace(Account& player, std::size_t place) {
  MissionRecord& old = player.Missions.Active.at(place);
  const MissionRecord ended = old;
  // The old mission still stands in its place while Draw looks, so its template cannot come
  // straight back. The copy above is needed because this assignment overwrites the record, whose
  // end must still be reported.
  old = Draw(player);
  // The description goes out before the update that starts the mission, since the update names it
  // by ids only.
  PushNew(player, old);
  SMissionUpdate swap;
  swap.updates = {{UpdateOf(player, ended, Action::Ended), UpdateOf(player, old, Action::Started)}};
  _sockets->Push(player.Id, swap);
}

std::optional<Amounts> Missions::GiveUpPrice(const Account& player) const {
  const MissionsInfo& rules = _world->Missions;
  const int skipped = player.Missions.Skipped;
  // No price means that the day's skips are used up.
  if (skipped >= rules.SkipsPerDay) return std::nullopt;
  // With two listed prices, the first two skips pay those and the third pays the default.
  return skipped < std::ssize(rules.GiveUpPrices) ? rules.GiveUpPrices[skipped] : rules.GiveUpDefaultPrice;
}

const MissionTemplateInfo& Missions::TemplateOf(const MissionRecord& mission) const {
  const auto& templates = _world->Missions.Templates;
  const auto found = std::ranges::find(templates, mission.Template, &MissionTemplateInfo::Id);
  // Records keep only the template's id, so a template removed from the world while a player holds
  // it ends here.
  if (found == templates.end()) throw std::logic_error("a mission of a template that the world no longer has");
  return *found;
}

const NpcInfo& Missions::Lookup(const std::string& asset) const {
  return *std::ranges::find(_world->Npcs, asset, &NpcInfo::Asset);
}

std::int64_t Missions::GiverOf(const MissionTemplateInfo& mission) const { return Lookup(mission.Giver).Id; }

// The kind is part of the key because currencies, items and statistics are numbered separately:
// collecting currency 5 and obtaining item 5 must not advance each other.
Missions::Key Missions::KeyOf(const MissionTemplateInfo& mission) const {
  switch (mission.Kind) {
    case Kind::Collect:
    case Kind::GiveAway:
      return {mission.Kind, _world->Currency(mission.Currency).Id};
    case Kind::Obtain:
      return {mission.Kind, _world->Item(mission.Item).Id};
    default:
      return {mission.Kind, mission.Statistic};
  }
}

MissionGroup Missions::Group() const {
  const MissionsInfo& rules = _world->Missions;
  // Minimum and maximum are the same, as Replace fills a place in the same step that empties it.
  return {.id = GroupId,
          .gameId = GameId,
          .type = static_cast<std::int32_t>(MissionGroup::Type::daily),
          .target = MissionGroup::Target::player,
          .phaseDuration = static_cast<std::int32_t>(SecondsPerDay),
          .minActiveMissions = static_cast<std::int8_t>(rules.PerDay),
          .maxActiveMissions = static_cast<std::int8_t>(rules.PerDay),
          .maxSkippedMissionsPerPhase = static_cast<std::int8_t>(rules.SkipsPerDay)};
}

MissionGroupPhaseData Missions::Phase(const Account& player) const {
  const std::int64_t day = player.Missions.Day;
  // The day's number serves as the phase's id, to which the group data of each mission refers. Day
  // 19000 runs from second 1,641,600,000 to 1,641,686,400.
  return {.id = day,
          .groupId = GroupId,
          .startDate = static_cast<std::int32_t>(day * SecondsPerDay),
          .endDate = static_cast<std::int32_t>((day + 1) * SecondsPerDay),
          .missionsSkipped = player.Missions.Skipped};
}

// Writes one mission as two templates and two states. The main one carries the giver and the
// reward, the sub-mission the target and the source key; both states share the log id and the
// value.
void Missions::Describe(const Account& player, const MissionRecord& mission, std::vector<Mission>& templates,
                        std::vector<SMissions::MissionData>& states, MissionReward& reward) const {
  const MissionTemplateInfo& info = TemplateOf(mission);
  const std::int64_t giver = GiverOf(info);
  reward = {.id = info.Id, .type = MissionReward::Type::gameShopProduct};

  Mission main{.id = MainTemplateId(info.Id),
               .name = info.Id,
               .description = info.Id,
               .icon = static_cast<std::int32_t>(giver),
               .groupId = GroupId,
               .canBeSkipped = true,
               .rewardId = info.Id,
               .rewardValue = Products::MissionBundle(info.Id),
               .rewardExpirationTime = _world->Missions.RewardSeconds,
               .sourceType = info.Kind};
  main.submissions = std::vector<std::int64_t>{SubTemplateId(info.Id)};
  Mission sub{.id = SubTemplateId(info.Id),
              .icon = info.Icon,
              .parentMissionId = main.id,
              .targetValue = info.Target,
              .sourceType = info.Kind};
  const Key key = KeyOf(info);
  sub.sourceKeys.emplace();
  // Giver 3 and component 7 make 12,884,901,895. Only the wire uses this joined form; KeyOf leaves
  // the giver out.
  sub.sourceKeys->insert(info.Kind == Kind::Collect || info.Kind == Kind::GiveAway ? giver * NumbersInUint + key.second
                                                                                   : key.second);
  templates.push_back(main);
  templates.push_back(sub);
  for (const Mission* each : {&main, &sub}) {
    states.push_back({.missionId = each->id,
                      .mainMissionLogId = mission.LogId,
                      .groupLogId = mission.LogId,
                      .targetType = PlayerTarget,
                      .targetId = player.Id,
                      .value = mission.Value});
  }
}

MissionRewardData Missions::GrantOf(const Account& player, const MissionRecord& mission) const {
  return {.id = mission.GrantId,
          .targetType = PlayerTarget,
          .targetId = player.Id,
          .mainMissionLogId = mission.LogId,
          .rewardId = mission.Template,
          .rewardValue = Products::MissionBundle(mission.Template),
          .expirationDate = static_cast<std::int32_t>(mission.ExpiresAt)};
}

// Names the sub-mission, as that is the one that counts. The remaining time runs to the end of the
// player's stored day, 43,200 seconds at its middle, so that day must be the current one or the
// time turns negative.
MissionUpdate Missions::UpdateOf(const Account& player, const MissionRecord& mission, std::int8_t action,
                                 std::int64_t change) const {
  return {.targetType = PlayerTarget,
          .targetId = player.Id,
          .missionId = SubTemplateId(mission.Template),
          .mainMissionLogId = mission.LogId,
          .action = action,
          .value = mission.Value,
          .valueChange = change,
          .remainingTime = static_cast<std::int32_t>((player.Missions.Day + 1) * SecondsPerDay - Now())};
}

// Sends for one mission what PushState sends for the list, but without reward data, since a
// mission just drawn has no grant.
void Missions::PushNew(const Account& player, const MissionRecord& mission) {
  SMissionInfo info;
  info.group = Group();
  info.groupPhaseData = Phase(player);
  info.groupData = MissionGroupData{
      .id = mission.LogId, .groupPhaseLogId = player.Missions.Day, .missionId = MainTemplateId(mission.Template)};
  info.missions.emplace();
  info.missionData.emplace();
  MissionReward reward;
  Describe(player, mission, *info.missions, *info.missionData, reward);
  info.rewards = {{reward}};
  _sockets->Push(player.Id, info);
}

}  // namespace Plumtide::Server
