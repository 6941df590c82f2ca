/*
 * Turns the lobby's client messages into changes of the player's ticket, which holds the mode,
 * cards, prize and power-ups for a round. Buy creates the ticket, Roll needs it and fills in its
 * power-ups, and PushVisit sends it to a client that enters or signs in. Matchmaking reads the
 * same ticket later to seat the player, and leaving the lobby outside a round drops it.
 */
#include "server/game/Lobby.h"

#include "server/economy/Wallet.h"
#include "server/game/GameModes.h"
#include "server/game/Matchmaking.h"
#include "server/game/Parties.h"
#include "server/game/Rounds.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

enum BuyStatus { CardsTooDear = 11, CannotBuy = 12, AlreadyBought = 13, UnknownPack = 14 };
enum RollStatus { NoCardsBought = 1, RollTooDear = 2 };

}  // namespace

void Lobby::Initialize() {
  using namespace PlumtideProtocol;
  _sockets->On(C_ENTER_LOBBY, this, &Lobby::Enter);
  _sockets->On(C_LEFT_LOBBY, this, &Lobby::Leave);
  _sockets->On(C_BUY_CARD_PACK, this, &Lobby::Buy);
  _sockets->On(C_POWER_UP_ROLL, this, &Lobby::Roll);
}

void Lobby::PushState(Account& player) {
  // A client that loses its connection in the lobby asks to enter again while it is offline, and waits for the answer.
  if (!_rounds->IsPlaying(player.Id)) PushVisit(player);
}

void Lobby::Enter(Account& player, const CEnterLobby& request) {
  _rounds->Forfeit(player);
  _matchmaking->Withdraw(player.Id);
  // HostOf gives 0 for a player without a host, so the first test keeps a request without an
  // inviter from passing as one that follows a host.
  const bool followsHost = request.inviterId != 0 && request.inviterId == _parties->HostOf(player.Id);
  if (!followsHost) _parties->Leave(player.Id);
  PushVisit(player);
  _modes->PushState(player);
}

void Lobby::PushVisit(const Account& player) {
  SEnterLobby visit;
  visit.teamMembers = _parties->TownspeopleOf(player.Id);
  if (const std::optional<CardTicket>& ticket = player.Ticket) {
    visit.gameModeId = ticket->Mode;
    visit.cardTypes.emplace(ticket->CardTypes.begin(), ticket->CardTypes.end());
    visit.prize = ticket->Prize;
    if (!ticket->PowerUps.empty()) visit.powerUps = ticket->PowerUps;
  }
  _sockets->Push(player.Id, visit);
}

void Lobby::Leave(Account& player, const Msg&) {
  _matchmaking->Withdraw(player.Id);
  _parties->Leave(player.Id);
  // The game warns that cards bought are lost on leaving; a seat keeps its cards until its round is paid.
  if (!_rounds->IsPlaying(player.Id)) player.Ticket.reset();
}

// The prices are alternatives, not a sum: each is tried alone, and the search stops at the first
// that the wallet takes. At 150 of one currency or 15 of another, a player short of the first pays
// 15 of the second.
bool Lobby::TakeAny(Account& player, const Amounts& prices) {
  return std::ranges::any_of(prices, [&](const auto& price) { return _wallet->Take(player, Amounts{price}); });
}

void Lobby::Buy(Account& player, const CBuyCardPack& order, SBuyCardPack& reply) {
  RefuseUnless(!player.Ticket, AlreadyBought);
  const ModeInfo* mode = _rules->FindMode(order.gameModeId);
  const PackInfo* pack = _rules->FindPack(order.cardPackId);
  RefuseUnless(mode != nullptr && pack != nullptr, UnknownPack);
  RefuseUnless(order.cardsCount >= 1 && order.cardsCount <= pack->MaxCards, CannotBuy);
  RefuseUnless(_wallet->LevelOf(player) >= std::max(mode->Level, pack->Level), CannotBuy);
  // Payment is the last of the checks, so an order refused above costs nothing.
  RefuseUnless(TakeAny(player, pack->Prices * order.cardsCount), CardsTooDear);

  // Pack ids start at 1 and the list of prizes at 0, so pack 3 reads entry 2. The ticket keeps
  // this prize even if the pool moves on before the round.
  player.Ticket = {.Mode = mode->Id,
                   .Pack = order.cardPackId,
                   .CardTypes = _rules->DealCardTypes(*pack, order.cardsCount),
                   .Prize = _modes->PrizesFor(player).at(order.cardPackId - 1)};
  ++player.Counters[Protocol::STAT_PLUMTIDE_CARD_PACKS_BOUGHT];
  player.Counters[Protocol::STAT_PLUMTIDE_CARDS_BOUGHT] += order.cardsCount;
  reply.cardTypes.emplace(player.Ticket->CardTypes.begin(), player.Ticket->CardTypes.end());
  // Needs the ticket set above: TakeAlong passes over a guest who has none.
  _matchmaking->TakeAlong(player);
}

void Lobby::Roll(Account& player, const Msg&, SPowerUpRoll& reply) {
  const ModeInfo* mode = player.Ticket ? _rules->FindMode(player.Ticket->Mode) : nullptr;
  RefuseUnless(mode != nullptr && mode->Rolling && !_rounds->IsPlaying(player.Id), NoCardsBought);
  std::vector<int>& powerUps = player.Ticket->PowerUps;
  // Only an empty list gets the first-roll price. If that cannot be taken, or there are power-ups
  // already, the reroll price is tried; a player never pays both.
  const bool paidForFirst = powerUps.empty() && _wallet->Take(player, _rules->PowerUps.FirstRollPrice);
  RefuseUnless(paidForFirst || _wallet->Take(player, _rules->PowerUps.RerollPrice), RollTooDear);

  powerUps = _rules->RollPowerUps(*mode);
  ++player.Counters[Protocol::STAT_PLUMTIDE_POWER_UPS_BOUGHT];
  reply.powerUps.emplace(powerUps.begin(), powerUps.end());
}

}  // namespace Plumtide::Server
