#pragma once

// The new player's questionnaire: on the device where a player finished the tutorial, the results of their second game
// invite them to answer it on the web.

#include <string_view>

#include "framework/core/messages/MessageBus.h"
#include "framework/core/shared/IUserModel.h"
#include "tutorial/onboarding/OnboardingTriggerChecker.h"
#include "ui/rateus/QuestionnairePopup.h"

namespace Plumtide::PlatformClient::Messages::Sync::Game {
struct GameOverSync;
}

namespace Plumtide::Scenes::Onboarding {

/// Counts the games of a player who has just finished the tutorial on this device, and opens the questionnaire on the
/// results of the second. It holds no sequence and records nothing.
class QuestionnaireTriggerChecker final : public OnboardingTriggerChecker {
 public:
  static constexpr std::string_view GamesPlayedNewUserKey = "PTNewUserGamesPlayed";
  static constexpr int AmountOfGamesToPlayToTrigger = 2;

  std::int32_t OnboardingEventId() const override { return OnboardingEventIds::QuestionnaireID; }
  bool IsAvailable(const Domain::OnboardingSaveData& saveData) const override;

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void GameOverSyncHandler();
  void ResultScreenShown();

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IUserModel> _userModel;
  Scope _listening{this};
};

}  // namespace Plumtide::Scenes::Onboarding
