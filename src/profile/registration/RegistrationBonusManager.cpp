/*
 * Decides when the registration bonus's pop-ups open, and which one. RegistrationBonusManager
 * listens to the profile and verification records, shows a pop-up when its cooldown has run out
 * and keeps the times of the last showings in one stored string. PTDRegistrationBonusManager
 * derives a state from the user's record, the unclaimed web gifts and the sent-mail flag, and
 * opens the window that fits it once the scene is ready. Its ShowCompleteProfilePopup and
 * ShowVerifyEmailPopup open their windows without that wait.
 */
#include "profile/registration/RegistrationBonusManager.h"

#include <chrono>

#include "accounts/users/UsersSignals.h"
#include "app/states/IAppStateService.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "engine/core/DynamicInjection.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/windows/IWindowManager.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "profile/registration/CompleteProfilePopUps.h"
#include "social/gifts/IGiftServiceModel.h"
#include "tutorial/onboarding/IOnboardingManager.h"

namespace CV::Framework::RegistrationBonus {
namespace {

using Plumtide::Services::AppStates::Domain::AppState;

// Wall-clock time, because the value is stored and compared in later runs, which a steady clock
// doesn't allow. Setting the device's clock therefore shifts the cooldowns.
std::int64_t NowInMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void RegistrationBonusManager::Initialize() {
  _model->CompleteProfileInfo().Changed().Subscribe(
      _subscriptions, [this](const std::optional<Users::Rest::DataTransferObject::CompleteProfileInfo>& info) {
        // Both times are read again first, since SaveTimes writes the two together and would
        // otherwise put an outdated one back.
        RestoreTimes();
        // The config's switch holds for the force state too, which skips only the cooldown.
        if (info && IsDue(info->State, _lastCompleteProfileShown, _config->CompleteProfileCooldown) &&
            _config->EnableCompleteProfile) {
          ShowCompleteProfilePopup(nullptr);
          _lastCompleteProfileShown = NowInMilliseconds();
          SaveTimes();
        }
        OnCompleteProfileInfoUpdated(info);
      });
  _model->EmailVerificationInfo().Changed().Subscribe(
      _subscriptions, [this](const std::optional<Users::Rest::DataTransferObject::EmailVerificationInfo>& info) {
        RestoreTimes();
        if (info && IsDue(info->State, _lastVerifyEmailShown, _config->EmailVerificationCooldown) &&
            _config->EnableConfirmEmail) {
          ShowVerifyEmailPopup(nullptr);
          _lastVerifyEmailShown = NowInMilliseconds();
          SaveTimes();
        }
        OnEmailVerificationInfoUpdated(info);
      });
  OnInitialize();
}

void RegistrationBonusManager::Dispose() {
  _subscriptions.Renew();
  OnDispose();
}

// States other than force and eligible are not due. With a cooldown of 3600 seconds, a pop-up
// shown at 1,000,000 ms is due from 4,600,001 ms on, as the comparison is strict.
bool RegistrationBonusManager::IsDue(ProfileState state, std::int64_t lastShown, std::int32_t cooldownSeconds) {
  if (state == ProfileState::force) return true;
  // The product is formed in 32 bits, which holds cooldowns of up to 2,147,483 seconds.
  const auto cooldown = static_cast<std::int32_t>(static_cast<std::uint32_t>(cooldownSeconds) * 1000U);
  return state == ProfileState::eligible && lastShown + cooldown < NowInMilliseconds();
}

// The mail pop-up's time comes first, then the form's: "1700000000000|-1" means that the first was
// shown at that millisecond and the second has no time. Text without a bar resets both to -1,
// while a part that isn't a number resets only itself.
void RegistrationBonusManager::RestoreTimes() {
  const std::string& stored = *_displayedDialogs->DisplayedInformationDialogs;
  const std::vector<std::string> parts = Split(stored, '|');
  if (stored.empty() || parts.size() < 2) {
    _lastVerifyEmailShown = _lastCompleteProfileShown = -1;
    return;
  }
  _lastVerifyEmailShown = TryParse<std::int64_t>(parts[0]).value_or(-1);
  _lastCompleteProfileShown = TryParse<std::int64_t>(parts[1]).value_or(-1);
}

// The config sends the changed value by itself.
void RegistrationBonusManager::SaveTimes() {
  // The order must match that in RestoreTimes, or the two cooldowns change places.
  _displayedDialogs->DisplayedInformationDialogs =
      fmt::format("{0}|{1}", _lastVerifyEmailShown, _lastCompleteProfileShown);
}

void PTDRegistrationBonusManager::Initialize() {
  // With the bonus switched off nothing is subscribed, so no later record or gift moves the state
  // on from Unavailable.
  if (!_config->IsEnabled) {
    _state = FTRBState::Unavailable;
    return;
  }
  _serviceModel->UserInfo().Subscribe(_subscriptions, [this](const auto&) { RefreshState(); });
  _giftModel->UnclaimedWebGifts().Subscribe(
      _subscriptions, [this](const std::optional<std::vector<Gifts::WebGift>>& gifts) {
        // A gift has come that the record may tell the reason of, as a verified address.
        if (gifts && !gifts->empty() && *_state != FTRBState::Completed)
          _signalSender->Send(Users::Rest::Requests::UserInfoRequest{.UserId = _webAuthInfo->UserId});
        // Works on the record as it stands. If the request brings a new one, the subscription to
        // UserInfo refreshes the state again.
        RefreshState();
      });
  // A completed bonus has no window left to show, so requests for the pop-up aren't listened to.
  if (*_state == FTRBState::Completed) return;
  _serviceModel->NeedToShowPopup().Subscribe(_subscriptions, [this](bool needed) {
    if (!needed) return;
    // Reset before showing, so that the next request is a change again. The notification of this
    // reset ends at the check above.
    _serviceModel->NeedToShowPopup() = false;
    ShowRegistrationBonusPopup();
  });
}

void PTDRegistrationBonusManager::RefreshState() {
  const auto& info = *_serviceModel->UserInfo();
  if (!info) {
    _state = FTRBState::Unavailable;
    return;
  }
  // A record without its verification part counts as not verified.
  if (info->EmailVerificationInfo && info->EmailVerificationInfo->State == ProfileState::completed) {
    const auto& gifts = *_giftModel->UnclaimedWebGifts();
    // An absent list of gifts counts as an empty one.
    _state = gifts && !gifts->empty() ? FTRBState::GiftClaiming : FTRBState::Completed;
    return;
  }
  _state = _userConfig->Data().HasSendVerificationEmail ? FTRBState::EmailVerification : FTRBState::Start;
}

Task<> PTDRegistrationBonusManager::TryShowRegistrationBonusPopup() {
  // The flag keeps a second call from waiting beside the first and opening the window twice.
  if (_isTryingToShow || *_state == FTRBState::Unavailable || *_state == FTRBState::Completed) co_return;
  _isTryingToShow = true;
  co_await WaitUntilSceneIsEntered();
  if (*_appStateService->CurrentState() == AppState::Clubhouse) co_await WaitUntilHubIsFree();
  _isTryingToShow = false;

  // The state is read anew, as it may have moved on during the waits: a player whose address was
  // verified meanwhile gets the gift's window instead of the mail's.
  switch (*_state) {
    case FTRBState::Start:
      _windowManager->Open<RegistrationBonusPopupController>(nullptr, true);
      break;
    case FTRBState::EmailVerification: {
      auto parameters = std::make_shared<VerifyEmailPopupParameters>();
      parameters->VerifyingEmail = *_userModel->Email();
      _windowManager->Open<VerifyEmailPopupController>(parameters, true);
      break;
    }
    case FTRBState::GiftClaiming:
      _windowManager->Open<RegistrationSuccessfulPopupController>(nullptr, true);
      break;
    case FTRBState::Unavailable:
    case FTRBState::Completed:
      co_return;
  }
  // Reached only after a window was opened, since the other cases have returned. The record is
  // saved just the first time.
  if (_userConfig->Data().HasSeenFtrb) co_return;
  _userConfig->Data().HasSeenFtrb = true;
  _userConfig->Save();
}

// Opened while its scene is still loading, the pop-up would lie under the windows that the scene opens first, and a
// pop-up that hid it later would not give it back. Until the load has ended, the app state names the scene before.
Task<> PTDRegistrationBonusManager::WaitUntilSceneIsEntered() {
  co_await WaitUntil([this] {
    const AppState state = *_appStateService->CurrentState();
    return !_sceneLoader->LoadInProgress() &&
           (state == AppState::Clubhouse || state == AppState::FriendClubhouse || state == AppState::Lobby);
  });
}

Task<> PTDRegistrationBonusManager::WaitUntilHubIsFree() {
  using Plumtide::Scenes::Clubhouse::IClubhouseHudPresenter;
  using Plumtide::Scenes::Clubhouse::IWorldMapPresenter;
  using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
  namespace Dynamic = Plumtide::Engine::Core::DynamicInjection;
  // The town's and the districts' introductions hold the hub while they run; the invitation comes after them.
  if (const auto onboarding = Dynamic::TryResolve<Plumtide::Scenes::Onboarding::IOnboardingManager>())
    co_await WaitUntil([&] { return !*onboarding->AnyInSequence(); });
  // Declared outside the lambda, so that the presenters found here are still held for the last
  // wait. Both are looked up on each pass until a pass finds the two together.
  std::shared_ptr<IClubhouseHudPresenter> hud;
  std::shared_ptr<IWorldMapPresenter> worldMap;
  co_await WaitUntil([&] {
    hud = Dynamic::TryResolve<IClubhouseHudPresenter>();
    worldMap = Dynamic::TryResolve<IWorldMapPresenter>();
    return hud && worldMap;
  });
  co_await WaitUntil(
      [&] { return *hud->EnabledClubhouseFeatures() == ClubhouseFeatures::All && worldMap->IsEventAvailable(); });
}

void PTDRegistrationBonusManager::ShowCompleteProfilePopup(
    std::shared_ptr<ICompleteProfilePopupParameters> parameters) {
  // The cast crosses between unrelated interfaces, so it succeeds only for an object that
  // implements both. Otherwise, and for null, the window opens without parameters.
  _windowManager->Open<CompleteProfilePopupController>(std::dynamic_pointer_cast<IWindowParameters>(parameters), true);
}

void PTDRegistrationBonusManager::ShowVerifyEmailPopup(std::shared_ptr<IVerifyEmailPopupParameters> parameters) {
  // VerifyEmailPopupParameters passes this cast because it derives from both interfaces; a new
  // parameter type has to do the same.
  _windowManager->Open<VerifyEmailPopupController>(std::dynamic_pointer_cast<IWindowParameters>(parameters), true);
}

}  // namespace CV::Framework::RegistrationBonus
