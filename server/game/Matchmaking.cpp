#include "server/game/Matchmaking.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "protocol/common/PlayerCommands.h"
#include "server/game/Parties.h"
#include "server/game/Rounds.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

constexpr Seconds Countdown = 10s;
/// A client needs this long to get its round ready. By then all the bots have come, too.
constexpr Seconds LastEntry = 4s;

}  // namespace

void Matchmaking::Initialize() {
  _sockets->On(Protocol::C_START_GAME, this, &Matchmaking::Enter);
  _sockets->On(Protocol::C_UNQUEUE, this, &Matchmaking::Leave);
  _sockets->PlayerLeft.Subscribe(this, [this](Account& player) { Withdraw(player.Id); });
  _store->Removing.Subscribe(this, [this](Account& player) { Withdraw(player.Id); });
  FrameLoop::On(Phase::Update).Subscribe(this, &Matchmaking::Tick);
  const auto pushCounts = [this] {
    for (const Table& table : _tables) PushPlayerCount(table);
  };
  Every(1s, {this, pushCounts}, TimeKind::Unscaled);
}

Matchmaking::Table* Matchmaking::TableOf(int userId) {
  const auto found =
      std::ranges::find_if(_tables, [&](const Table& table) { return std::ranges::count(table.Players, userId) > 0; });
  return found == _tables.end() ? nullptr : &*found;
}

Matchmaking::Table& Matchmaking::TableFor(int userId, const ModeInfo& mode) {
  const auto fits = [&](const Table& table) { return table.Mode == &mode && table.Start.Remaining() >= LastEntry; };
  Table* hosts = TableOf(_parties->HostOf(userId));
  if (hosts != nullptr && fits(*hosts)) return *hosts;

  const auto open = std::ranges::find_if(
      _tables, [&](const Table& table) { return fits(table) && table.Players.size() < MostPlayersAtATable; });
  if (open != _tables.end()) return *open;
  return _tables.emplace_back(Table{.Id = ++_lastId,
                                    .Mode = &mode,
                                    .Start = Deadline(Countdown, TimeKind::Unscaled),
                                    .Strangers = Random::Range(mode.MinBots, mode.MaxBots + 1)});
}

void Matchmaking::Enter(Account& player, const Msg&) {
  // One who is seated or playing already has had the answer.
  if (TableOf(player.Id) != nullptr || _rounds->IsPlaying(player.Id)) return;
  const ModeInfo* mode = player.Ticket ? _rules->FindMode(player.Ticket->Mode) : nullptr;
  if (mode == nullptr) return _sockets->Push(player.Id, Protocol::MS_YOU_CANNOT_START_GAME);
  Table& table = TableFor(player.Id, *mode);
  table.Players.push_back(player.Id);

  ShowTheWay(player.Id, table, player.Id);
  // A guest without cards could not sit down: they follow once they have bought them.
  for (const int guest : _parties->GuestsOf(player.Id)) {
    const Account* account = _store->Find(guest);
    if (account != nullptr && account->Ticket) ShowTheWay(guest, table, player.Id);
  }

  const auto seconds = static_cast<std::int8_t>(std::round(table.Start.Remaining().count()));
  _sockets->Push(player.Id, Msg::ByteM(Protocol::S_GAME_IS_ABOUT_TO_START, seconds));
  PushPlayerCount(table);
}

void Matchmaking::Leave(Account& player, const Msg&) { Withdraw(player.Id); }

void Matchmaking::TakeAlong(const Account& guest) {
  const int host = _parties->HostOf(guest.Id);
  const Table* table = host != 0 ? TableOf(host) : nullptr;
  if (table != nullptr && guest.Ticket && table->Start.Remaining() >= LastEntry) ShowTheWay(guest.Id, *table, host);
}

void Matchmaking::ShowTheWay(int guest, const Table& table, int host) {
  // The guests follow their host when they hear this.
  SUpdatePlayerGame seated;
  seated.uid = host;
  seated.gameId = table.Id;
  _sockets->Push(guest, seated);
}

void Matchmaking::Withdraw(int userId) {
  if (Table* table = TableOf(userId)) std::erase(table->Players, userId);
  _tables.remove_if([](const Table& table) { return table.Players.empty(); });
}

void Matchmaking::PushPlayerCount(const Table& table) {
  const double arrived = std::min(1.0, (Countdown - table.Start.Remaining()) / (Countdown - LastEntry));
  const auto known = table.Players.size() + _parties->StandInsOf(table.Players).size();
  SUpdateGame update;
  update.gameId = table.Id;
  update.key = Protocol::GAME_TOTAL_PLAYERS;
  update.value = std::to_string(known + std::lround(arrived * table.Strangers));
  for (const int userId : table.Players) _sockets->Push(userId, update);
}

void Matchmaking::Tick() {
  while (!_tables.empty() && _tables.front().Start.HasPassed()) {
    const Table table = std::move(_tables.front());
    _tables.pop_front();
    // A guest who is not at their host's table can no longer follow them, and would wait in the lobby for a host who
    // plays without them: they leave the party, and may play on their own.
    for (const int player : table.Players) {
      for (const int guest : _parties->GuestsOf(player)) {
        if (std::ranges::count(table.Players, guest) == 0) _parties->LeaveHost(guest);
      }
    }
    _rounds->Start(table.Id, *table.Mode, table.Players, table.Strangers);
  }
}

}  // namespace Plumtide::Server
