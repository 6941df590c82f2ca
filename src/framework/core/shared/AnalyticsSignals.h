/*
 * Declares plain event records that a sender fills and passes to the signal bus, which carries
 * them to subscribers by type. Each derives from Signal, so a handler subscribed to Signal hears
 * them too. Where there are values, DESCRIBE names them for logging. None has a Clear, so a pooled
 * one may come back from GetSignal with its previous values, and the sender must set each field
 * again.
 */
#pragma once

// Milestones of a player, which a game may send for its analytics.

#include <cstdint>
#include <string>

#include "framework/core/signals/Signal.h"

namespace CV::Framework::SharedSignals::AnalyticsSignals {

struct PurchaseVerificationReceivedSignal : Signal {
  DESCRIBE(PurchaseVerificationReceivedSignal, (Signal),
           (IsoCurrencyCode, LocalizedPrice, ProductDefinitionId, CurrentStore))
  std::string IsoCurrencyCode;
  std::string LocalizedPrice;
  std::string ProductDefinitionId;
  std::string CurrentStore;
};

struct RatingSubmittedSignal : Signal {
  DESCRIBE(RatingSubmittedSignal, (Signal), (Rating))
  int Rating = 0;
};

struct BonusClaimedSignal : Signal {
  DESCRIBE(BonusClaimedSignal, (Signal), (GiftType))
  std::string GiftType;
};

struct CardsBoughtSignal : Signal {
  // Designated initializers follow the declaration order: {.CardValue = 50, .NumberBought = 2}
  // compiles, the reverse order does not, and the flags left out stay false.
  DESCRIBE(CardsBoughtSignal, (Signal), (FirstTime, CardValue, IsAuto, NumberBought))
  bool FirstTime = false;
  std::int64_t CardValue = 0;
  bool IsAuto = false;
  int NumberBought = 0;
};

struct ClanCreatedSignal : Signal {
  // There is no value to carry, so just the base is described, and SendEmpty<ClanCreatedSignal>()
  // is enough to send it.
  DESCRIBE_BASES(ClanCreatedSignal, Signal)
};

struct CoinsSpentSignal : Signal {
  DESCRIBE(CoinsSpentSignal, (Signal), (Price, ContentType))
  std::int64_t Price = 0;
  std::string ContentType;
};

struct EndOfRoundSignal : Signal {
  // A new member needs its name in this list too, or it will be missing from the logged text.
  DESCRIBE(EndOfRoundSignal, (Signal),
           (FirstTime, CardPrice, BoughtCardsCount, PlayersCount, CurrentPlayerWon, CurrentPlayerPlayed, RoundTime))
  bool FirstTime = false;
  int CardPrice = 0;
  int BoughtCardsCount = 0;
  int PlayersCount = 0;
  bool CurrentPlayerWon = false;
  bool CurrentPlayerPlayed = false;
  int RoundTime = 0;
};

struct FirstNumberDaubedSignal : Signal {
  DESCRIBE(FirstNumberDaubedSignal, (Signal), (IsAuto))
  bool IsAuto = false;
};

struct FirstRoomEnteredSignal : Signal {
  DESCRIBE(FirstRoomEnteredSignal, (Signal), (RoomValue, IsAuto))
  std::int64_t RoomValue = 0;
  bool IsAuto = false;
};

struct LevelAchievedSignal : Signal {
  DESCRIBE(LevelAchievedSignal, (Signal), (Level))
  int Level = 0;
};

struct OpenedFromNotificationSignal : Signal {
  DESCRIBE_BASES(OpenedFromNotificationSignal, Signal)
};

struct ReEngagedSignal : Signal {
  DESCRIBE(ReEngagedSignal, (Signal), (Url))
  std::string Url;
};

struct RegistrationFinishedSignal : Signal {
  DESCRIBE(RegistrationFinishedSignal, (Signal), (UserName, RegistrationMethod))
  std::string UserName;
  std::string RegistrationMethod;
};

struct TutorialFinishedSignal : Signal {
  DESCRIBE_BASES(TutorialFinishedSignal, Signal)
};

struct WheelOfFortuneSpinSignal : Signal {
  DESCRIBE(WheelOfFortuneSpinSignal, (Signal), (WheelName))
  std::string WheelName;
};

}  // namespace CV::Framework::SharedSignals::AnalyticsSignals
