#pragma once

// All that the server keeps of one player. Times are Unix seconds, and experience is in whole points.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/reflection/Describe.h"

namespace Plumtide::Server {

/// The server's clock.
std::int64_t Now();
/// The wire counts experience in hundredths.
inline constexpr std::int64_t WireExperience = 100;

/// Nothing here can be used to sign in: secrets are kept as their hashes.
struct Credentials {
  struct Token {
    std::string Hash;
    std::int64_t ExpiresAt = 0;
    DESCRIBE(Token, (), (Hash, ExpiresAt))
  };

  std::string PasswordSalt;
  std::string PasswordHash;
  /// Of the "encrypted passwords" that devices keep in place of the real one.
  std::vector<std::string> DeviceKeys;
  std::vector<Token> AccessTokens;
  /// By provider, who the player is there.
  std::map<std::string, std::string> Identities;
  DESCRIBE(Credentials, (), (PasswordSalt, PasswordHash, DeviceKeys, AccessTokens, Identities))
};

struct BuiltSection {
  /// By spot, the instance of the item on it.
  std::map<int, std::int64_t> Placed;
  int WaitingRewards = 0;
  std::int64_t RewardsCountedAt = 0;
  DESCRIBE(BuiltSection, (), (Placed, WaitingRewards, RewardsCountedAt))
};

struct Mail {
  std::int64_t Id = 0;
  /// A reward without title and body is a delivery.
  std::string Title;
  std::string Body;
  std::string Icon;
  std::int64_t Bundle = 0;
  std::int64_t CreatedAt = 0;
  /// 0 for never.
  std::int64_t ExpiresAt = 0;
  bool Claimed = false;
  DESCRIBE(Mail, (), (Id, Title, Body, Icon, Bundle, CreatedAt, ExpiresAt, Claimed))

  bool HasExpired(std::int64_t now) const { return ExpiresAt > 0 && now >= ExpiresAt; }
  bool IsDelivery() const { return Title.empty() && Body.empty(); }
};

enum class BuddyState { Confirmed, Asking, Asked };

struct Friendship {
  std::int64_t Experience = 0;
  int LastClaimedLevel = 1;
  DESCRIBE(Friendship, (), (Experience, LastClaimedLevel))
};

struct Gift {
  int Sender = 0;
  std::int64_t Bundle = 0;
  DESCRIBE(Gift, (), (Sender, Bundle))
};

struct Payment {
  std::string ReceiptHash;
  std::int64_t Bundle = 0;
  bool Delivered = false;
  /// Counts the account's deliveries from 1, so that the latest are known; 0 for those that an older server delivered.
  std::int64_t Delivery = 0;
  DESCRIBE(Payment, (), (ReceiptHash, Bundle, Delivered, Delivery))
};

/// What has become of a personal promotion.
struct PromotionRecord {
  std::int64_t OfferedAt = 0;
  /// The game's last word: "trigger", "accept", "abort", or "decline" or "buy", after which it is gone.
  std::string Status;
  DESCRIBE(PromotionRecord, (), (OfferedAt, Status))
};

struct TradeRecord {
  std::int64_t Period = 0;
  /// By the option's place, how often it was used.
  std::map<int, int> Used;
  DESCRIBE(TradeRecord, (), (Period, Used))
};

/// Cards that have been bought, until the round that they were played in is paid or left.
struct CardTicket {
  int Mode = 0;
  int Pack = 0;
  std::vector<int> CardTypes;
  /// Empty until they are rolled.
  std::vector<int> PowerUps;
  /// The bundle that the cards can win, or 0.
  std::int64_t Prize = 0;
  DESCRIBE(CardTicket, (), (Mode, Pack, CardTypes, PowerUps, Prize))
};

/// One of the day's missions of a player.
struct MissionRecord {
  /// Also the id of its link to the day.
  std::int64_t LogId = 0;
  int Template = 0;
  std::int64_t Value = 0;
  /// The reward's id once the mission is completed.
  std::int64_t GrantId = 0;
  std::int64_t ExpiresAt = 0;
  DESCRIBE(MissionRecord, (), (LogId, Template, Value, GrantId, ExpiresAt))
};

struct MissionDay {
  /// Days since the epoch.
  std::int64_t Day = 0;
  int Skipped = 0;
  /// How many of the day's shuffled templates have been handed out.
  int Drawn = 0;
  std::vector<MissionRecord> Active;
  DESCRIBE(MissionDay, (), (Day, Skipped, Drawn, Active))
};

struct Account {
  /// An id for an item, a mail or a gift. User ids and those of the townspeople lie below all of these.
  std::int64_t NextId() { return ++LastId; }

  int Id = 0;
  std::string Name;
  std::string Email;
  bool IsGuest = true;
  bool IsResident = false;
  bool Newsletter = false;
  int Renames = 0;
  /// The names it had before, by which a game that has not heard of a rename still signs in.
  std::vector<std::string> FormerNames;
  int AvatarVersion = 0;
  std::int64_t CreatedAt = 0;
  std::int64_t LastSeenAt = 0;
  std::int64_t LastId = 2'000'000;
  Credentials Secrets;
  std::map<std::string, std::string> UserConfigs;
  std::set<std::string> ClaimedTutorialSteps;

  /// By the currency's name.
  std::map<std::string, std::int64_t> Balances;
  std::int64_t EnergyCountedAt = 0;
  std::int64_t Experience = 0;
  int LastClaimedLevel = 1;
  /// By STAT_ constant.
  std::map<int, std::int64_t> Counters;
  std::map<int, std::string> ProfileTexts;

  /// By instance, the id of the item.
  std::map<std::int64_t, int> Items;
  /// By section type.
  std::map<int, BuiltSection> Sections;
  std::set<std::int64_t> BoughtOnce;
  /// By payment token: those that wait for their purchase, and the last few delivered, which a game that did not hear
  /// the answer asks for again. Every receipt that was used is kept by the store.
  std::map<std::string, Payment> Payments;
  std::vector<Mail> Mails;
  /// The places of the letters that are written once, in the world's list, that the player has had.
  std::set<int> LettersWritten;
  /// By trade node.
  std::map<int, TradeRecord> Trades;
  std::optional<CardTicket> Ticket;
  /// By promotion.
  std::map<int, PromotionRecord> Promotions;

  std::map<int, BuddyState> Buddies;
  /// By the other player's id, when a request that is still open between them was made, in either direction.
  std::map<int, std::int64_t> BuddyRequestedAt;
  /// By user id, or by a townsperson's friend id.
  std::map<std::int64_t, Friendship> Friendships;
  std::map<std::int64_t, Gift> Gifts;
  std::int64_t GiftDay = 0;
  std::map<int, int> GiftsSent;
  MissionDay Missions;
  /// By kind, such as "oneSignal", the device ids that the player is known by, the latest last.
  std::map<std::string, std::vector<std::string>> ExternalIdentifiers;
  /// What completes the profile, by the form's name of the field: "firstName", "birthDate", "gender", ...
  std::map<std::string, std::string> Details;
  bool EmailVerified = false;
  /// Of the code that the last verification mail carried; empty once it has been used.
  std::string VerificationHash;
  /// Bundles granted on the web, such as the one for a verified address, until the game claims them.
  std::vector<std::int64_t> WebGifts;
  bool HasRegistrationGift = false;
  /// The two-letter code of the language that the game last spoke, so that letters to a player who is away are
  /// written in it. Empty where the game never said.
  std::string Language;

  DESCRIBE(Account, (),
           (Id, Name, Email, IsGuest, IsResident, Newsletter, Renames, AvatarVersion, CreatedAt, LastSeenAt, LastId,
            Secrets, UserConfigs, ClaimedTutorialSteps, Balances, EnergyCountedAt, Experience, LastClaimedLevel,
            Counters, ProfileTexts, Items, Sections, BoughtOnce, Payments, Mails, LettersWritten, Trades, Ticket,
            Buddies, Friendships, Gifts, GiftDay, GiftsSent, Missions, ExternalIdentifiers, Promotions, Details,
            EmailVerified, VerificationHash, WebGifts, HasRegistrationGift, FormerNames, BuddyRequestedAt, Language))
};

}  // namespace Plumtide::Server
