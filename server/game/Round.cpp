/*
 * Runs one bingo round on a clock that moves only in Advance. The order of the balls is fixed at
 * construction, and _drawn marks how many of them are out. Each step first ranks the bot calls
 * that are due, then draws the balls whose time has come, then collects the players who are
 * finished. Players and bots share _winners: its length gives the next rank and tells when the
 * bingos run out.
 */
#include "server/game/Round.h"

#include <numeric>

#include "platform/core/Random.h"
#include "protocol/common/TableCommands.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;
using Scenes::Game::BallCount;

constexpr Seconds StartCooldown = 5s;
/// To daub and call after the last ball.
constexpr Seconds LastCall = 6s;
/// Lets the screen show the last bingo.
constexpr Seconds ResultDelay = 2s;
constexpr float QuickestBot = 2;
constexpr float SlowestBot = 5;
/// A power-up lands on one of the next so many balls, so that it is seldom wasted.
constexpr int Foresight = 10;

}  // namespace

Round::Round(int id, const World& world, const Rulebook& rules, const ModeInfo& mode)
    : Id(id), TheWorld(world), Rules(rules), Mode(mode), _balls(BallCount) {
  std::iota(_balls.begin(), _balls.end(), 1);
  Random::Shuffle(_balls);
}

void Round::AddBot(Winner who) {
  Bot& bot = _bots.emplace_back(Bot{.Who = std::move(who)});
  std::generate_n(std::back_inserter(bot.Cards), Mode.CardsPerBot, BingoCard::Deal);
}

void Round::RemovePlayer(int userId) {
  Unseat(userId);
  PushPlayerCount();
}

// Drops any pending ending with the seat, so a player who leaves during the result delay gets no
// outcome.
void Round::Unseat(int userId) {
  _seats.remove_if([&](const Seat& seat) { return seat.Player.UserId == userId; });
  _endings.erase(userId);
}

void Round::PushPlayerCount() const {
  SUpdateGame update;
  update.gameId = Id;
  update.key = Protocol::GAME_TOTAL_PLAYERS;
  update.value = std::to_string(PlayerCount());
  Broadcast(update);
}

Seat* Round::SeatOf(int userId) {
  const auto found = std::ranges::find_if(_seats, [&](const Seat& seat) { return seat.Player.UserId == userId; });
  return found == _seats.end() ? nullptr : &*found;
}

SNewRound Round::StateFor(const Seat& seat) const {
  SNewRound state;
  seat.Describe(state);
  state.gameModeId = Mode.Id;
  state.maxBingos = Mode.Bingos;
  state.bingoCounter = static_cast<int>(_winners.size());
  state.players = static_cast<std::int16_t>(PlayerCount());
  // Rounded up and held at zero: 3.2 s into the round, 1.8 s remain and 2 is sent.
  state.roundStartCooldown = static_cast<std::int8_t>(std::max(0.0, std::ceil((StartCooldown - _clock).count())));
  // Only the drawn part goes out, since the rest of _balls would give away what comes next.
  state.balls.emplace(_balls.begin(), _balls.begin() + _drawn);
  state.winners.emplace();
  for (int rank = 0; const Winner& winner : _winners) state.winners->push_back({++rank, winner.IsNpc, winner.Name});
  return state;
}

bool Round::IsDrawn(int ball) const { return std::ranges::find(_balls, ball) - _balls.begin() < _drawn; }

// With 20 balls drawn, this holds for the balls at places 20 to 29.
bool Round::IsDueSoon(int ball) const {
  return !IsDrawn(ball) && std::ranges::find(_balls, ball) - _balls.begin() < _drawn + Foresight;
}

void Round::Award(const Winner& winner, const std::vector<Placement>& bingos) {
  for (const Placement& bingo : bingos) {
    // Checked for each bingo: with one rank left, a winner of two gets only the first.
    if (!HasBingosLeft()) return;
    SBingoRank rank;
    rank.npc = winner.IsNpc;
    rank.playerName = winner.Name;
    rank.bingoRank = NextRank();
    rank.isFullCardBingo = bingo.Mask == FullCard;
    _winners.push_back(winner);
    Broadcast(rank);
  }
}

void Round::Broadcast(const Msg& message) const {
  for (const Seat& seat : _seats) seat.Send(message);
}

// Places count from 0. At 4 s a ball, the first comes at 6 s and the third at 14 s.
Seconds Round::TimeOfBall(int place) const { return StartCooldown + Seconds(1 + place * Mode.SecondsPerBall); }

std::vector<Round::Outcome> Round::Advance(Seconds elapsed) {
  _clock += elapsed;
  for (Seat& seat : _seats) seat.EndCooldowns();
  // While bots must wait, their due calls stay queued. Once a player has a rank, the next step
  // releases them in order of time.
  const bool botsMayCall = !BotsWaitForPlayers || !_winners.empty();
  while (botsMayCall && !_botCalls.empty() && _botCalls.begin()->first <= _clock) {
    const auto call = _botCalls.extract(_botCalls.begin());
    Award(call.mapped().Who, call.mapped().Bingos);
  }
  while (_drawn < BallCount && TimeOfBall(_drawn) <= _clock && HasBingosLeft()) DrawBall();
  return TakeFinished();
}

void Round::DrawBall() {
  // _drawn moves on before the seats hear of the ball, so IsDrawn already holds for it in OnBall.
  const int ball = _balls[_drawn++];
  SBall drawn;
  drawn.ball = static_cast<std::int8_t>(ball);
  Broadcast(drawn);
  for (Seat& seat : _seats) seat.OnBall(ball);
  for (Bot& bot : _bots) PlayBot(bot, ball);
}

// Bots daub at once but call 2 to 5 s later. The queue is sorted by due time, so a bingo made
// later can still take the better rank.
void Round::PlayBot(Bot& bot, int ball) {
  for (BingoCard& card : bot.Cards) {
    const std::optional<int> cell = card.CellOf(ball);
    if (!cell || card.IsLocked) continue;
    card.Daubed |= MaskOfCell(*cell);
    std::vector<Placement> bingos = card.Score(Mode.Callable);
    if (bingos.empty()) continue;
    card.IsLocked = Mode.CallLocksCard;
    _botCalls.emplace(_clock + Seconds(Random::Range(QuickestBot, SlowestBot)), BotCall{bot.Who, std::move(bingos)});
  }
}

std::optional<Round::FinishReason> Round::ReasonToEnd(const Seat& seat) const {
  // The first reason that applies wins. A seat without cards would count as all locked.
  if (std::ranges::all_of(seat.Cards(), &BingoCard::IsLocked)) return FinishReason::allCardsLocked;
  if (!HasBingosLeft()) return FinishReason::noBingosLeft;
  if (_clock >= TimeOfBall(BallCount - 1) + LastCall) return FinishReason::noBallsLeft;
  return std::nullopt;
}

std::vector<Round::Outcome> Round::TakeFinished() {
  std::vector<Outcome> finished;
  for (const Seat& seat : _seats) {
    const std::optional<FinishReason> reason = ReasonToEnd(seat);
    if (!reason) continue;
    // try_emplace keeps the first reason and due time. A round found over at 100 s is handed over
    // from 102 s on, even if another reason applies by then.
    const Ending& ending =
        _endings.try_emplace(seat.Player.UserId, Ending{_clock + ResultDelay, *reason}).first->second;
    if (ending.Due <= _clock) finished.push_back({seat, ending.Reason});
  }
  // Those whose round ends together leave together: the last of them is not told that the others have gone.
  for (const Outcome& outcome : finished) Unseat(outcome.Seat.Player.UserId);
  // Without this check, each step would broadcast the count.
  if (!finished.empty()) PushPlayerCount();
  return finished;
}

}  // namespace Plumtide::Server
