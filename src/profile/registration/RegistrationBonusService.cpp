/*
 * Mirrors the signed-in player's web record in a model and decides when to raise the invitation to
 * register. Loading, unpausing, guest registration, a changed record and a mail answer all lead to
 * RefreshUserInfo, whose answer comes back over the signal bus to OnUserInfo and fills the model.
 * Form data goes the other way: converters shape it, SetProfileParameters sends it, and the answer
 * becomes a success or failure signal. The game's service adds its own triggers through the hooks
 * and raises NeedToShowPopup.
 */
#include "profile/registration/RegistrationBonusService.h"

#include "accounts/users/UsersSignals.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/pause/PauseManager.h"
#include "framework/core/shared/IUserModel.h"
#include "game/round/RoundSignals.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/text/Strings.h"
#include "profile/player/IProfileService.h"
#include "social/gifts/IGiftServiceModel.h"
#include "tutorial/IFtueService.h"

using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;

namespace CV::Framework::RegistrationBonus {
namespace {

constexpr int FirstInvitingLevel = 10;
constexpr int SecondInvitingLevel = 15;

}  // namespace

std::optional<std::string> CountryProfileParameterConverter::GetParameter(const ProfileParameters& parameters) const {
  if (parameters.Country.empty()) return std::nullopt;
  if (parameters.Country == "Netherlands") return "NL";
  if (parameters.Country == "Ukraine") return "UA";
  if (parameters.Country == "USA") return "US";
  // A name not listed above passes unchanged: "Ukraine" becomes "UA", but "Belgium" stays
  // "Belgium".
  return parameters.Country;
}

std::optional<std::string> BirthProfileParameterConverter::GetParameter(const ProfileParameters& parameters) const {
  // One filled part is enough to send a date: day 5 and year 1990 without a month give "5--1990".
  if (parameters.BirthDay.empty() && parameters.BirthMonth.empty() && parameters.BirthYear.empty()) return std::nullopt;
  return fmt::format("{0}-{1}-{2}", parameters.BirthDay, parameters.BirthMonth, parameters.BirthYear);
}

std::optional<std::string> GenderProfileParameterConverter::GetParameter(const ProfileParameters& parameters) const {
  // An unset choice must be kept apart from false, which is sent as "F".
  if (!parameters.IsMale) return std::nullopt;
  return *parameters.IsMale ? "M" : "F";
}

RegistrationBonusService::RegistrationBonusService()
    : _countryConverter(std::make_unique<CountryProfileParameterConverter>()),
      _birthConverter(std::make_unique<BirthProfileParameterConverter>()),
      _genderConverter(std::make_unique<GenderProfileParameterConverter>()) {}

void RegistrationBonusService::Initialize() {
  SignalSubscriber->Subscribe<ClientLoadedSignal>(_listening, [this](const auto&) {
    RefreshUserInfo();
    OnClientLoaded();
  });
  SignalSubscriber->Subscribe(_listening, this, &RegistrationBonusService::OnUserInfo);
  SignalSubscriber->Subscribe(_listening, [this](const Login::Rest::Response::RegisterGuestUserResponse& response) {
    if (response.Success) RefreshUserInfo();
  });
  SignalSubscriber->Subscribe<Users::UserInfoModifiedSignal>(_listening, [this](const auto&) { RefreshUserInfo(); });
  SignalSubscriber->Subscribe(_listening, [this](const SetProfileParametersResponse& response) {
    if (response.Success) return SignalSender->Send(SetCommonUserInfoSuccessfulSignal{});
    // Errors can be none, for example when the call itself failed, so a listener must handle a
    // failure that names no field.
    SignalSender->Send(SetCommonUserInfoFailedSignal{.Errors = response.Errors});
  });
  SignalSubscriber->Subscribe<VerifyEmailResponse>(_listening, [this](const auto&) { RefreshUserInfo(); });
  Core::Pause::PauseManager::OnPauseStatusChange().Subscribe(
      _listening, [this](Core::Pause::PauseStatus status) { OnPauseStatusChange(status); });
  // Initialize is final, so a derived service adds its subscriptions in this hook, after the
  // shared ones are in place.
  OnInitialize();
}

void RegistrationBonusService::Dispose() {
  _listening.Renew();
  OnDispose();
}

void RegistrationBonusService::RefreshUserInfo() {
  if (WebAuthInfo->UserId < 1 || IsBlank(WebAuthInfo->Password().value_or(""))) return;
  SignalSender->Send(Users::Rest::Requests::UserInfoRequest{.UserId = WebAuthInfo->UserId});
}

void RegistrationBonusService::OnPauseStatusChange(Core::Pause::PauseStatus status) {
  if (status == Core::Pause::PauseStatus::Unpause) RefreshUserInfo();
}

void RegistrationBonusService::OnUserInfo(const Users::Rest::Response::UserInfoResponse& response) {
  if (!response.Success) {
    const auto message = response.ErrorInfo ? response.ErrorInfo->Message : std::nullopt;
    return CVLog::LogError(LogType::RegistrationBonus, "{0}", message.value_or("error in UserInfoResponse"));
  }
  // The account may have changed while the request was under way, so an answer for another id must
  // not reach the model.
  if (!response.UserInfo || response.UserInfo->UserId != WebAuthInfo->UserId) return;
  Model->UserInfo() = response.UserInfo;
  // A part missing from the answer keeps its earlier value in the model, while UserInfo above is
  // replaced as a whole.
  if (response.UserInfo->CompleteProfileInfo) Model->CompleteProfileInfo() = response.UserInfo->CompleteProfileInfo;
  if (response.UserInfo->EmailVerificationInfo)
    Model->EmailVerificationInfo() = response.UserInfo->EmailVerificationInfo;
}

bool RegistrationBonusService::SetProfileParameters(const ProfileParameters& parameters) {
  SetProfileParametersRequest request;
  const auto add = [&](const char* key, const std::optional<std::string>& value) {
    // Empty values are left out, so a blank field in the form does not ask the server to clear
    // what it has stored.
    if (value && !value->empty()) request.ProfileParameters[key] = *value;
  };
  add("email", parameters.Email);
  add("firstName", parameters.FirstName);
  add("lastName", parameters.LastName);
  add("street", parameters.Street);
  add("houseNumber", parameters.HouseNumber);
  add("houseNumberAddition", parameters.HouseNumberAddition);
  add("zipCode", parameters.ZipCode);
  add("city", parameters.City);
  add("province", parameters.Province);
  add("country", _countryConverter->GetParameter(parameters));
  add("birthDate", _birthConverter->GetParameter(parameters));
  add("shirtSize", parameters.ShirtSize);
  add("gender", _genderConverter->GetParameter(parameters));
  add("phoneNumber", parameters.PhoneNumber);
  add("method", parameters.Method);
  if (request.ProfileParameters.empty()) return false;
  SignalSender->Send(request);
  return true;
}

void RegistrationBonusService::VerifyEmail(const std::string& email, const std::string& emailTemplate) {
  SignalSender->Send(VerifyEmailRequest{.Email = email, .EmailTemplate = emailTemplate});
}

void PtdRegistrationBonusService::OnInitialize() {
  SignalSubscriber->Subscribe(_gameListening,
                              [this](const Profile::LevelUpSignal& signal) { OnLevelUp(signal.Parameters.Level); });
  SignalSubscriber->Subscribe<Plumtide::Services::FTUE::FtueCompletedSignal>(_gameListening, [this](const auto&) {
    SignalSubscriber->Subscribe<Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded>(
        _roundEnds, [this](const auto&) {
          // With a limit of 3, the first and second round ends return here; the third drops the
          // subscription and raises the invitation.
          if (++_roundEndsAfterTutorial < RoundEndsAfterTutorial) return;
          _roundEnds.Renew();
          Raise();
        });
  });
}

void PtdRegistrationBonusService::OnDispose() {
  _gameListening.Renew();
  _roundEnds.Renew();
  _firstUserInfo.Renew();
}

void PtdRegistrationBonusService::VerifyEmail(const std::string& email, const std::string& emailTemplate) {
  RegistrationBonusService::VerifyEmail(email, emailTemplate);
  // The flag records that a mail was asked for, not that it was sent, and the config is saved only
  // the first time.
  if (_userConfig->Data().HasSendVerificationEmail) return;
  _userConfig->Data().HasSendVerificationEmail = true;
  _userConfig->Save();
}

void PtdRegistrationBonusService::OnClientLoaded() {
  // OnLevelUp compares against this level. Left at 0, a player who loads at 12 and reaches 13
  // would seem to cross level 10.
  _previousLevel = *_userModel->Level();
  _model->NeedToShowPopup() = false;
  _firstUserInfo.Renew();
  SignalSubscriber->Subscribe(_firstUserInfo, this, &PtdRegistrationBonusService::OnFirstUserInfo);
}

void PtdRegistrationBonusService::OnFirstUserInfo(const Users::Rest::Response::UserInfoResponse& response) {
  // Dropped before the checks, so only the first answer after loading counts, even a failed one.
  _firstUserInfo.Renew();
  if ((_ftueService && _ftueService->HasUnfinishedFtue()) || !response.Success) return;
  const auto& webGifts = *_giftModel->UnclaimedWebGifts();
  // A guest passes without gifts; a registered player needs at least one unclaimed web gift.
  if (!*_userModel->Guest() && (!webGifts || webGifts->empty())) return;
  // Once a pop-up has been seen, loading raises the invitation again only from level 15 on.
  if (!_userConfig->Data().HasSeenFtrb || *_userModel->Level() >= SecondInvitingLevel) Raise();
}

void PtdRegistrationBonusService::OnLevelUp(int level) {
  const auto& webGifts = *_giftModel->UnclaimedWebGifts();
  if (!*Model->UserInfo() || !webGifts || (!*_userModel->Guest() && webGifts->empty())) return;
  // The return above leaves _previousLevel alone, so a crossing missed there still counts later: 9
  // to 10 without a record, then 11, compares 9 with 11 and raises.
  const int previous = std::exchange(_previousLevel, level);
  const bool reachesFirst = previous < FirstInvitingLevel && level >= FirstInvitingLevel;
  // A jump from 9 to 15 counts as the first crossing only, and 14 to 16 as the second, so one
  // level-up raises at most once.
  const bool reachesSecond =
      previous >= FirstInvitingLevel && previous < SecondInvitingLevel && level >= SecondInvitingLevel;
  if (reachesFirst || reachesSecond) Raise();
}

}  // namespace CV::Framework::RegistrationBonus
