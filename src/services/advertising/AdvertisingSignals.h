/*
 * Defines the messages through which adapters, manager and game code talk without holding one
 * another. Network events go out as signals that mostly carry no data, with a text and code where
 * something failed. Others add what is known of a placement: its rewards, availability or time
 * left. Two run the other way, to hand in a restriction handler and to ask for an interstitial.
 */
#pragma once

// What the ads module says on the signal bus, and what game code may ask of it there.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/signals/Signal.h"

namespace CV::Framework::Advertising {

// A forward declaration is enough for the shared_ptr below, and including Advertising.h instead
// would be circular, since it includes this header.
class IRestrictionHandler;

// The module's own category for CVLog.
enum class LogType { Advertising };
DESCRIBE_ENUM(LogType, Advertising)

struct RewardData {
  DESCRIBE(RewardData, (), (RewardType, RewardValue))
  std::string RewardType;
  int RewardValue = 0;
};

// Shared by the failures to load or show. The derived signals add no fields, so the type alone
// tells what failed.
struct ErrorSignal : Signal {
  DESCRIBE(ErrorSignal, (Signal), (ErrorDescription, ErrorCode))
  std::string ErrorDescription;
  int ErrorCode = 0;
};

struct RewardedVideoClickedSignal : Signal {
  DESCRIBE_BASES(RewardedVideoClickedSignal, Signal)
};

struct RewardedVideoAdOpenedSignal : Signal {
  DESCRIBE_BASES(RewardedVideoAdOpenedSignal, Signal)
};

// Names no placement and says nothing of a reward, so a subscriber must learn both elsewhere.
struct RewardedVideoAdClosedSignal : Signal {
  DESCRIBE_BASES(RewardedVideoAdClosedSignal, Signal)
};

struct RewardedVideoShowFailSignal : ErrorSignal {
  DESCRIBE_BASES(RewardedVideoShowFailSignal, ErrorSignal)
};

// Speaks for the network as a whole; RewardedVideoAdAvailableSignal is the one that names a
// placement.
struct VideoAvailabilityChangedSignal : Signal {
  DESCRIBE(VideoAvailabilityChangedSignal, (Signal), (IsAvailable))
  void Clear() { IsAvailable = false; }
  bool IsAvailable = false;
};

/// As the network grants it.
struct RewardedVideoAdRewardedInternalSignal : Signal {
  DESCRIBE(RewardedVideoAdRewardedInternalSignal, (Signal), (PlacementName, RewardName, RewardAmount))
  std::string PlacementName;
  std::string RewardName;
  int RewardAmount = 0;
};

/// For the game to pay out, with the rewards that the web API named for the placement.
struct RewardedVideoAdRewardedSignal : Signal {
  DESCRIBE(RewardedVideoAdRewardedSignal, (Signal), (PlacementName, Rewards))
  std::string PlacementName;
  // No value and an empty list are different states here, so check for a value before reading it.
  std::optional<std::vector<RewardData>> Rewards;
};

// Clear assigns a fresh signal, so a field added later is reset as well.
struct RewardedVideoAdAvailableSignal : Signal {
  DESCRIBE(RewardedVideoAdAvailableSignal, (Signal), (PlacementName, IsAvailable, Rewards))
  void Clear() { *this = {}; }
  std::string PlacementName;
  bool IsAvailable = false;
  std::optional<std::vector<RewardData>> Rewards;
};

// Reports a placement's running cooldown, so that a listener can count down without access to the
// timer.
struct AdTimerTickSignal : Signal {
  DESCRIBE(AdTimerTickSignal, (Signal), (PlacementName, TimeLeft))
  std::string PlacementName;
  std::int64_t TimeLeft = 0;
};

struct InterstitialAdReadySignal : Signal {
  DESCRIBE_BASES(InterstitialAdReadySignal, Signal)
};

// Can arrive with no show behind it, since adapters also load interstitials ahead by themselves.
struct InterstitialAdLoadFailedSignal : ErrorSignal {
  DESCRIBE_BASES(InterstitialAdLoadFailedSignal, ErrorSignal)
};

struct InterstitialAdOpenedSignal : Signal {
  DESCRIBE_BASES(InterstitialAdOpenedSignal, Signal)
};

struct InterstitialAdClickedSignal : Signal {
  DESCRIBE_BASES(InterstitialAdClickedSignal, Signal)
};

struct InterstitialAdShowSucceededSignal : Signal {
  DESCRIBE_BASES(InterstitialAdShowSucceededSignal, Signal)
};

struct InterstitialAdClosedSignal : Signal {
  DESCRIBE_BASES(InterstitialAdClosedSignal, Signal)
};

struct InterstitialAdShowFailedSignal : ErrorSignal {
  DESCRIBE_BASES(InterstitialAdShowFailedSignal, ErrorSignal)
};

/// A restriction handler's own, at its start.
struct RegisterRestrictedAdsHandlerSignal : Signal {
  DESCRIBE_BASES(RegisterRestrictedAdsHandlerSignal, Signal)
  void Clear() { Handler.reset(); }
  // Shared ownership, so Clear has to drop it: a signal object kept for reuse would otherwise keep
  // the handler alive.
  std::shared_ptr<IRestrictionHandler> Handler;
};

/// Asks for an interstitial that the named restriction handler lets through.
struct ShowRestrictedInterstitialSignal : Signal {
  DESCRIBE(ShowRestrictedInterstitialSignal, (Signal), (EventType, Parameters, RestrictionHandlerName))
  void Clear() { *this = {}; }
  std::string EventType;
  // The same type as AdParameters, written out because that alias lives in the header that
  // includes this one.
  std::map<std::string, std::string> Parameters;
  std::string RestrictionHandlerName;
};

}  // namespace CV::Framework::Advertising
