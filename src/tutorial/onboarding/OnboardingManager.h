/*
 * Declares the manager that owns the trigger checkers of the current sign-in and answers for the
 * player's record of completed onboardings. Container callbacks drive it: Initialize starts
 * listening for sign-ins, Clear silences the checkers, and Dispose also ends the listening. The
 * checkers, the discovery flag and the two scopes change together when a sign-in is handled.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Lifecycle.h"
#include "tutorial/IFtueService.h"
#include "tutorial/onboarding/IOnboardingManager.h"
#include "tutorial/onboarding/OnboardingTriggerChecker.h"

namespace CV::Framework::Login::PlatformClient::Messages::Sync {
// Declared only, since the header just refers to it; the source file includes the full message.
struct LoadedSync;
}

namespace Plumtide::Scenes::Onboarding {

using CV::Framework::Clearable::IClearable;
using OnboardingSaveConfig =
    CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Domain::OnboardingSaveData>;

/// Starts the onboardings' checkers at every sign-in once the tutorial is done, and keeps the record of those that
/// have run to their end.
class OnboardingManager final : public Object,
                                public IOnboardingManager,
                                public IInitializable,
                                public IDisposable,
                                public IClearable {
 public:
  DESCRIBE_BASES(OnboardingManager, IOnboardingManager, IInitializable, IDisposable, IClearable)

  const ReactiveProperty<bool>& AnyInSequence() const override { return _anyInSequence; }
  void NotifyOnboardingEventCompleted(std::int32_t eventId) override;
  // Before the first discovery only recorded ids count as completed, so a sequence waiting on a
  // predecessor does not start early.
  bool CheckOnboardingCompleted(std::int32_t eventId) const override;

  void Initialize() override;
  void Dispose() override;
  // Unsubscribes the checkers but keeps them and the sign-in subscription, so the next sync can
  // start afresh.
  void Clear() override;

  /// The checkers of this sign-in, in the order of the table.
  const std::vector<std::shared_ptr<OnboardingTriggerChecker>>& Checkers() const { return _onboardingTriggerCheckers; }

 private:
  void OnLoadedSync(const CV::Framework::Login::PlatformClient::Messages::Sync::LoadedSync& sync);
  void FtueServiceOnFtueCompleted();
  void SubscribeAvailableTriggers();
  void UnsubscribeCheckers();
  void RefreshAnyInSequence();

  Inject<Container> _container;
  Inject<IFtueService> _ftueService;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<OnboardingSaveConfig> _saveConfig;
  Inject<ISignalSubscriber> _signalSubscriber;
  // Replaced as a whole at each start. Until the first it is empty, which is why _hasDiscovered is
  // kept beside it.
  std::vector<std::shared_ptr<OnboardingTriggerChecker>> _onboardingTriggerCheckers;
  ReactiveProperty<bool> _anyInSequence{false};
  // Tells "no checker owns this id" from "no checkers exist yet". Once set it stays set, through
  // Clear too.
  bool _hasDiscovered = false;
  // Holds the subscriptions to the current checkers' sequence flags, renewed with each new set.
  Scope _following{this};
  // Holds the wait for the tutorial's completion, renewed when it fires, at a new wait and on
  // disposal.
  Scope _waitingForTheTutorial{this};
};

/// The checkers, in the order in which they subscribe.
std::vector<std::shared_ptr<OnboardingTriggerChecker>> CreateTriggerCheckers(Container& container);

}  // namespace Plumtide::Scenes::Onboarding
