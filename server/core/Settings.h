#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/network/Tls.h"
#include "platform/storage/Paths.h"

namespace Plumtide::Server {

inline constexpr int GameId = 45;

struct Settings {
  Path DataFolder;
  /// Of the web API, and of the game socket. 0 is any free one.
  int Port = 0;
  int SocketPort = 0;
  /// Without one the server speaks http and ws.
  std::optional<Tls::Identity> Identity;
  /// New accounts start as having finished the tutorial.
  bool SkipTutorial = false;
  /// Without SkipTutorial, new accounts start at this stage of the tutorial ("Catalog", "Completed"), as if they had
  /// played the ones before; empty starts them at its beginning. For tests, which would otherwise play up to there.
  std::string TutorialStage;
  /// New accounts have yet to see the registration bonus's invitation. Tests turn it off, as the invitation would
  /// open over the hub at the first arrival of every guest that they make.
  bool InviteToRegister = true;
  /// New accounts are offered the promotions that are meant for their first hour. Off, every promotion waits for an
  /// account of a day. Tests turn it off, as the promotions' windows would open over the shop of every guest that they
  /// make.
  bool OfferPromotionsToNewcomers = true;
  /// Off, the platform config turns the registration bonus off, and a guest who signs up is asked for an e-mail and a
  /// password alone.
  bool OfferRegistrationBonus = true;
  /// The bots call no bingo in a round until a player has called one, so that first place can be won at will.
  bool PlayersWinFirst = false;
  /// The oldest version of the game that the platform config lets in; empty lets every one in.
  std::string MinClientVersion;
  /// The feature switches that the platform config turns off, by their names there ("missions", "friendlist"); the
  /// game keeps every other one on.
  std::set<std::string> FeaturesOff;
  /// Loopback tells no country, so the players' records name this one, whose dialling code the profile form offers.
  std::string CountryCode = "GB";
};

}  // namespace Plumtide::Server
