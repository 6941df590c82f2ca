/*
 * Keeps the running rounds and connects them to sockets, accounts and rewards. Start seats the
 * players and bots, and socket handlers then find a player's seat through RoundOf or OpenSeatOf.
 * Tick advances each round every frame and pays those who are finished, each in a transaction of
 * their own. Forfeit is the other way out and pays nothing. A player is looked up by id alone, so
 * they should sit in one round at a time.
 */
#include "server/game/Rounds.h"

#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "protocol/game/LobbyMessages.h"
#include "server/accounts/SignIn.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Wallet.h"
#include "server/game/Missions.h"
#include "server/game/Parties.h"
#include "server/social/Friendships.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

/// More bingos than this earn no more experience.
constexpr std::int64_t BingosThatTeach = 3;

}  // namespace

void Rounds::Initialize() {
  _sockets->On(PlumtideProtocol::C_DAUB, this, &Rounds::Daub);
  _sockets->On(PlumtideProtocol::C_CLAIM_BINGO, this, &Rounds::Call);
  _sockets->On(PlumtideProtocol::C_USE_POWER_UP, this, &Rounds::UsePowerUp);
  _sockets->On(Protocol::C_LEAVE_GAME, this, &Rounds::Leave);
  _sockets->On(Protocol::C_JOIN, this, &Rounds::Rejoin);
  _sockets->PlayerLeft.Subscribe(this, &Rounds::OnPlayerLeft);
  // An account about to be removed gives up its seat first, just as if the player had left.
  _store->Removing.Subscribe(this, &Rounds::Forfeit);
  FrameLoop::On(Phase::Update).Subscribe(this, &Rounds::Tick);
}

void Rounds::PushState(Account& player) {
  const Round* round = RoundOf(player.Id);
  if (round == nullptr) return;
  SUnfinishedGame unfinished;
  unfinished.gameId = round->Id;
  _sockets->Push(player.Id, unfinished);
}

// The rounds are in a list, so the pointer stays valid while other rounds start or end.
Round* Rounds::RoundOf(int userId) {
  const auto found = std::ranges::find_if(_rounds, [&](Round& round) { return round.SeatOf(userId) != nullptr; });
  return found == _rounds.end() ? nullptr : &*found;
}

// Also null during the delay before the result, so late daubs, calls and power-ups are dropped.
Seat* Rounds::OpenSeatOf(int userId) {
  Round* round = RoundOf(userId);
  Seat* seat = round != nullptr ? round->SeatOf(userId) : nullptr;
  return seat != nullptr && !round->IsEnding(*seat) ? seat : nullptr;
}

// The round keeps a reference to the mode, which must outlive it.
void Rounds::Start(int id, const ModeInfo& mode, const std::vector<int>& players, int strangers) {
  Round& round = _rounds.emplace_back(id, *_world, *_rules, mode);
  round.BotsWaitForPlayers = _settings->PlayersWinFirst;
  for (const int userId : players) {
    if (const Account* player = _store->Find(userId)) {
      round.AddPlayer(EntrantOf(*player, mode, players));
    } else {
      EngineLog::Warning(fmt::format("Server: player {} has no account any more, and is not seated", userId));
    }
  }
  AddBots(round, players, strangers);
  // A second pass, because the state includes the player count, which is complete only once
  // everybody is seated.
  for (const int userId : players) {
    if (const Seat* seat = round.SeatOf(userId)) _sockets->Push(userId, round.StateFor(*seat));
  }
}

// Works on a copy of the ticket, so the power-ups rolled here do not reach the account. A player
// without a ticket makes value() throw.
Entrant Rounds::EntrantOf(const Account& player, const ModeInfo& mode, const std::vector<int>& players) {
  Entrant entrant{.UserId = player.Id,
                  .Name = player.Name,
                  .Ticket = player.Ticket.value(),
                  .Party = _parties->CompanionsOf(player, players)};
  if (!mode.Rolling) entrant.Ticket.PowerUps = _rules->RollPowerUps(mode);
  for (const CurrencyInfo& currency : _world->Currencies) {
    // A level of 0 means that the currency does not drop. At level 7, one that drops from 5 is
    // included and one from 8 is not.
    if (currency.DropsFromLevel > 0 && currency.DropsFromLevel <= _wallet->LevelOf(player))
      entrant.Collectibles.push_back(&currency);
  }
  entrant.Send = {this, [this, userId = player.Id](const Msg& message) { _sockets->Push(userId, message); }};
  return entrant;
}

void Rounds::AddBots(Round& round, const std::vector<int>& players, int strangers) {
  for (const std::int64_t id : _parties->StandInsOf(players)) {
    const Account* resident = _store->Find(id);
    round.AddBot(resident != nullptr ? Round::Winner{resident->Name} : Round::Winner{std::to_string(id), true});
  }
  // Every other stranger is somebody whom the player can find and befriend. The others are named here too, rather than
  // by each game, so that all at the table see the same winner.
  std::vector<std::string> names = _world->Social.Residents;
  Random::Shuffle(names);
  std::vector<std::string> botNames = _world->Social.BotNames;
  // A bot must not carry the name of an existing account.
  std::erase_if(botNames, [this](const std::string& name) { return _store->FindByName(name) != nullptr; });
  Random::Shuffle(botNames);
  std::size_t nextBotName = 0;
  // Even places take residents while the list reaches that far, the others bot names. With three
  // residents and five strangers, places 0 and 2 are residents and 1, 3 and 4 are bots. When the
  // bot names run out, the client picks one.
  for (int i = 0; i < strangers; ++i) {
    if (i % 2 == 0 && i < std::ssize(names)) {
      round.AddBot({names[i]});
    } else {
      round.AddBot({nextBotName < botNames.size() ? botNames[nextBotName++] : std::string(Round::RandomBot)});
    }
  }
}

void Rounds::Daub(Account& player, const CDaub& daub) {
  if (Seat* seat = OpenSeatOf(player.Id)) seat->Daub(daub.cardId, daub.index);
}

// A bingo is a moment to tell the player how their missions stand.
void Rounds::Call(Account& player, const CClaimBingo& call) {
  Seat* seat = OpenSeatOf(player.Id);
  if (seat == nullptr) return;
  // The call comes first, so that the missions are counted on the seat as the call left it.
  seat->Call(call.cardId);
  _missions->CountRound(player, *seat);
}

void Rounds::UsePowerUp(Account& player, const Msg&) {
  if (Seat* seat = OpenSeatOf(player.Id)) seat->UsePowerUp();
}

void Rounds::Leave(Account& player, const Msg&) {
  Forfeit(player);
  _sockets->Push(player.Id, Protocol::MS_GAME_ABORTED);
}

// Without a round nothing changes, so a player who only holds cards keeps them. A round left
// without players is dropped by the next Tick.
void Rounds::Forfeit(Account& player) {
  Round* round = RoundOf(player.Id);
  if (round == nullptr) return;
  round->RemovePlayer(player.Id);
  _missions->ForgetRound(player.Id);
  player.Ticket.reset();
  ++player.Counters[Protocol::STAT_UNFINISHED_ROUNDS];
}

void Rounds::Rejoin(Account& player, const CJoin& request) {
  Round* round = RoundOf(player.Id);
  // The id may belong to a round that has since ended, even if the player now sits in another.
  if (round == nullptr || round->Id != request.gameId) return _sockets->Push(player.Id, Protocol::MS_GAME_ABORTED);
  Seat& seat = *round->SeatOf(player.Id);
  seat.IsPresent = true;
  seat.Send(round->StateFor(seat));
}

// The seat stays and the round plays on, so an absent player is still paid at the end and can
// rejoin until then.
void Rounds::OnPlayerLeft(Account& player) {
  if (Round* round = RoundOf(player.Id)) round->SeatOf(player.Id)->IsPresent = false;
}

void Rounds::Tick() {
  for (Round& round : _rounds) {
    for (const Round::Outcome& outcome : round.Advance(Time::Delta(TimeKind::Unscaled))) {
      const int userId = outcome.Seat.Player.UserId;
      // The account may be gone by now, and then nobody is paid.
      if (_store->Find(userId) != nullptr) _store->Transact([&] { Pay(_store->Edit(userId), round.Mode, outcome); });
    }
  }
  // Bots alone do not keep a round alive. Removal waits until the loop is done, because the
  // outcomes need their round and the loop its place in the list.
  _rounds.remove_if([](const Round& round) { return round.IsEmpty(); });
}

void Rounds::Pay(Account& player, const ModeInfo& mode, const Round::Outcome& outcome) {
  const Seat& seat = outcome.Seat;
  SPlumtideRoundResult result;
  result.reason = outcome.Reason;
  result.cardRank.emplace();
  for (const BingoCard& card : seat.Cards()) result.cardRank->push_back(card.Rank);

  // The cards are used up here. The prize below is read from the seat's own copy of the ticket.
  player.Ticket.reset();
  for (const auto& [statistic, count] : seat.Counters()) player.Counters[statistic] += count;
  ++player.Counters[Protocol::STAT_PLAYED_ROUNDS];
  _signIn->Count(player, "USER_CFG_PLAYED_GAMES_IN_A_ROW");
  PayWinnings(player, seat, result);
  PayParty(player, seat, result);
  const bool won = mode.WinsPrize(seat.BestRank());

  if (won) {
    ++player.Counters[Protocol::STAT_PLUMTIDE_GAMES_WON];
    const std::int64_t prize = seat.Player.Ticket.Prize;
    // insert reports whether the prize is new to this account, so a second win of the same prize
    // delivers nothing and leaves it out of the result.
    if (prize != 0 && player.BoughtOnce.insert(prize).second) {
      result.firstPlaceRewardProductId = prize;
      _mailbox->Deliver(player, prize);
    }
  }
  // Before the result, so that its screen knows which missions the round completed.
  _missions->EndRound(player, seat, won);
  seat.Send(result);
  // The party was for this round. A guest who stayed in it would come back to a lobby that shows the host, who may be
  // anywhere, and would wait there for them; the host's own return breaks the party up anyway.
  _parties->LeaveHost(player.Id);
}

// Reports and pays the winnings. The plain fields are filled before any consolation is added: with
// 30 coins won and a consolation of 20, coins says 30, consolationReward says 50, and the wallet
// gets 50 once.
void Rounds::PayWinnings(Account& player, const Seat& seat, SPlumtideRoundResult& result) {
  Amounts winnings = seat.Winnings();
  const auto won = RewardOf(winnings);
  result.coins = static_cast<int>(won.coins);
  result.gems = static_cast<int>(won.gems);
  result.energy = static_cast<int>(won.energy);
  result.collectibles = won.collectibles;

  const std::int64_t* bingos = Find(seat.Counters(), Protocol::STAT_PLUMTIDE_CLAIMED_BINGOS);
  if (bingos == nullptr) {
    // The client shows a consolation in place of the winnings, so it includes them.
    for (const auto& [currency, amount] : _rules->Consolation) winnings[currency] += amount;
    result.consolationReward = RewardOf(winnings);
  }
  const Rulebook::ExperienceInfo& per = _rules->Experience;
  // Five bingos count as three. With 10 for the round, 5 for each of four cards and 20 for each
  // bingo, that gives 10 + 20 + 60 = 90.
  const std::int64_t forBingos = bingos != nullptr ? per.Bingo * std::min(*bingos, BingosThatTeach) : 0;
  _wallet->Give(player, winnings, per.Round + per.Card * std::ssize(seat.Cards()) + forBingos);
}

void Rounds::PayParty(Account& player, const Seat& seat, SPlumtideRoundResult& result) {
  result.friendshipData.emplace();
  for (const std::int64_t friendId : seat.Player.Party) {
    // The result carries the change. Pushed before it, the screen would have no progress left to show.
    player.Friendships[friendId].Experience += _rules->Experience.Friendship;
    // Read after the experience is added, so that the record shows the new standing.
    result.friendshipData->push_back(_friendships->RecordOf(player, friendId));
  }
  if (seat.Player.Party.empty()) return;
  // The bonus grows with the party: 10 coins a member and two companions make 20.
  const Amounts bonus = _rules->PerPartyMember * std::ssize(seat.Player.Party);
  result.friendshipRewards = RewardOf(bonus);
  _wallet->Give(player, bonus);
}

// Three currencies have fields of their own, and the rest are listed by currency id. A currency
// missing from the amounts leaves its field untouched.
SPlumtideRoundResult::ExclusiveReward Rounds::RewardOf(const Amounts& amounts) const {
  SPlumtideRoundResult::ExclusiveReward reward;
  reward.collectibles.emplace();
  for (const auto& [currency, amount] : amounts) {
    if (currency == "Coins") {
      reward.coins = amount;
    } else if (currency == "Diamonds") {
      reward.gems = amount;
    } else if (currency == "Energy") {
      reward.energy = amount;
    } else {
      (*reward.collectibles)[_world->Currency(currency).Id] = amount;
    }
  }
  return reward;
}

}  // namespace Plumtide::Server
