/*
 * Counts finished games in the device's preferences and opens a popup when results are shown while
 * the count is exactly two. That counter, not the onboarding save data, decides whether the
 * checker is offered at a sign-in. Both handlers listen in one scope, which is renewed on
 * unsubscribing.
 */
#include "tutorial/onboarding/Questionnaire.h"

#include "framework/core/windows/IWindowManager.h"
#include "game/results/ResultsSignals.h"
#include "game/round/messages/RoundSyncs.h"
#include "platform/storage/Preferences.h"
#include "tutorial/IFtueService.h"

using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;

namespace Plumtide::Scenes::Onboarding {

bool QuestionnaireTriggerChecker::IsAvailable(const Domain::OnboardingSaveData& /*saveData*/) const {
  // The key belongs to the device, so its stored id is compared with the signed-in user: another
  // account there is not asked.
  if (!Preferences::HasKey(Services::FTUE::LastCompletedUserIdKey) ||
      Preferences::GetInt(Services::FTUE::LastCompletedUserIdKey) != *_userModel->UserId()) {
    return false;
  }
  return !Preferences::HasKey(GamesPlayedNewUserKey) ||
         Preferences::GetInt(GamesPlayedNewUserKey) < AmountOfGamesToPlayToTrigger;
}

void QuestionnaireTriggerChecker::OnSubscribe() {
  _messageSubscriber->Subscribe<GameOverSync>(_listening, this, &QuestionnaireTriggerChecker::GameOverSyncHandler);
  SignalSubscriber->Subscribe<Scenes::Results::ResultScreenShownSignal>(
      _listening, this, &QuestionnaireTriggerChecker::ResultScreenShown);
}

void QuestionnaireTriggerChecker::OnUnsubscribe() { _listening.Renew(); }

void QuestionnaireTriggerChecker::GameOverSyncHandler() {
  Preferences::SetInt(GamesPlayedNewUserKey, Preferences::GetInt(GamesPlayedNewUserKey) + 1);
}

void QuestionnaireTriggerChecker::ResultScreenShown() {
  // The match is exact, so with a count of 1 or 3 nothing opens.
  if (Preferences::GetInt(GamesPlayedNewUserKey) != AmountOfGamesToPlayToTrigger) return;
  if (const auto windowManager = Engine::Core::DynamicInjection::TryResolve<IWindowManager>()) {
    windowManager->Open<QuestionnairePopupPresenter>();
  }
}

}  // namespace Plumtide::Scenes::Onboarding
