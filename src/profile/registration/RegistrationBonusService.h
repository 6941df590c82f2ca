#pragma once

// Mirrors the player's record of the web API, stores the profile's fields and asks for verification mails; the game's
// part decides when the player is invited to register.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveProperty.h"
#include "profile/registration/domain/RegistrationBonusData.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Core::Pause {
enum class PauseStatus;
}  // namespace CV::Framework::Core::Pause
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Gifts {
class IGiftServiceModel;
}
namespace CV::Framework::Users::Rest::Response {
struct UserInfoResponse;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace CV::Framework::RegistrationBonus {

using RegistrationBonusUserConfigObject = UserConfig::ObjectBased::Config::IObjectUserConfig<
    Plumtide::Services::ProfileScreen::RegistrationBonus::RegistrationBonusUserConfig>;

class IRegistrationBonusServiceModel {
 public:
  virtual ~IRegistrationBonusServiceModel() = default;
  /// None until the web API first answers.
  virtual ReactiveProperty<std::optional<Users::Rest::DataTransferObject::UserInfo>>& UserInfo() = 0;
  virtual ReactiveProperty<std::optional<Users::Rest::DataTransferObject::CompleteProfileInfo>>&
  CompleteProfileInfo() = 0;
  virtual ReactiveProperty<std::optional<Users::Rest::DataTransferObject::EmailVerificationInfo>>&
  EmailVerificationInfo() = 0;
};

class IPTDRegistrationBonusServiceModel : public virtual IRegistrationBonusServiceModel {
 public:
  DESCRIBE_BASES(IPTDRegistrationBonusServiceModel, IRegistrationBonusServiceModel)
  /// Raised by the service when the invitation is due, lowered by the manager that acts on it.
  virtual ReactiveProperty<bool>& NeedToShowPopup() = 0;
};

class RegistrationBonusServiceModel : public Object, public virtual IRegistrationBonusServiceModel {
 public:
  DESCRIBE_BASES(RegistrationBonusServiceModel, IRegistrationBonusServiceModel)

  ReactiveProperty<std::optional<Users::Rest::DataTransferObject::UserInfo>>& UserInfo() override { return _userInfo; }
  ReactiveProperty<std::optional<Users::Rest::DataTransferObject::CompleteProfileInfo>>& CompleteProfileInfo()
      override {
    return _completeProfileInfo;
  }
  ReactiveProperty<std::optional<Users::Rest::DataTransferObject::EmailVerificationInfo>>& EmailVerificationInfo()
      override {
    return _emailVerificationInfo;
  }

 private:
  ReactiveProperty<std::optional<Users::Rest::DataTransferObject::UserInfo>> _userInfo;
  ReactiveProperty<std::optional<Users::Rest::DataTransferObject::CompleteProfileInfo>> _completeProfileInfo;
  ReactiveProperty<std::optional<Users::Rest::DataTransferObject::EmailVerificationInfo>> _emailVerificationInfo;
};

class PTDRegistrationBonusServiceModel final : public RegistrationBonusServiceModel,
                                               public IPTDRegistrationBonusServiceModel {
 public:
  DESCRIBE_BASES(PTDRegistrationBonusServiceModel, RegistrationBonusServiceModel, IPTDRegistrationBonusServiceModel)

  ReactiveProperty<bool>& NeedToShowPopup() override { return _needToShowPopup; }

 private:
  ReactiveProperty<bool> _needToShowPopup{false};
};

/// Turns a part of the form into the value of one field; nothing when there is none.
class IProfileParameterConverter {
 public:
  virtual ~IProfileParameterConverter() = default;
  virtual std::optional<std::string> GetParameter(const ProfileParameters& parameters) const = 0;
};

class CountryProfileParameterConverter final : public IProfileParameterConverter {
 public:
  std::optional<std::string> GetParameter(const ProfileParameters& parameters) const override;
};

/// "day-month-year"; a part that is missing stays empty.
class BirthProfileParameterConverter final : public IProfileParameterConverter {
 public:
  std::optional<std::string> GetParameter(const ProfileParameters& parameters) const override;
};

class GenderProfileParameterConverter final : public IProfileParameterConverter {
 public:
  std::optional<std::string> GetParameter(const ProfileParameters& parameters) const override;
};

class IRegistrationBonusService {
 public:
  virtual ~IRegistrationBonusService() = default;
  /// False if no field has a value, and then nothing is sent. The password is never part of it.
  virtual bool SetProfileParameters(const ProfileParameters& parameters) = 0;
  /// An empty template is the default one.
  virtual void VerifyEmail(const std::string& email, const std::string& emailTemplate) = 0;
};

class RegistrationBonusService : public Object,
                                 public virtual IRegistrationBonusService,
                                 public IInitializable,
                                 public IDisposable {
 public:
  DESCRIBE_BASES(RegistrationBonusService, IRegistrationBonusService, IInitializable, IDisposable)

  RegistrationBonusService();

  void Initialize() final;
  void Dispose() final;
  bool SetProfileParameters(const ProfileParameters& parameters) override;
  void VerifyEmail(const std::string& email, const std::string& emailTemplate) override;

 protected:
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void OnClientLoaded() {}
  /// Asks for the player's record, if there is a player with a password to ask for.
  void RefreshUserInfo();

  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<IRegistrationBonusServiceModel> Model;
  Inject<HttpClient::WebAuthInfo> WebAuthInfo;

 private:
  void OnUserInfo(const Users::Rest::Response::UserInfoResponse& response);
  void OnPauseStatusChange(Core::Pause::PauseStatus status);

  std::unique_ptr<IProfileParameterConverter> _countryConverter;
  std::unique_ptr<IProfileParameterConverter> _birthConverter;
  std::unique_ptr<IProfileParameterConverter> _genderConverter;
  Scope _listening{this};
};

class IPtdRegistrationBonusService : public virtual IRegistrationBonusService {
 public:
  DESCRIBE_BASES(IPtdRegistrationBonusService, IRegistrationBonusService)
};

/// Raises the invitation after the tutorial's third round, at the first record after loading, and at levels 10 and 15.
class PtdRegistrationBonusService final : public RegistrationBonusService, public IPtdRegistrationBonusService {
 public:
  DESCRIBE_BASES(PtdRegistrationBonusService, RegistrationBonusService, IPtdRegistrationBonusService)

  static constexpr int RoundEndsAfterTutorial = 3;

  void VerifyEmail(const std::string& email, const std::string& emailTemplate) override;

 private:
  void OnInitialize() override;
  void OnDispose() override;
  void OnClientLoaded() override;
  void OnFirstUserInfo(const Users::Rest::Response::UserInfoResponse& response);
  void OnLevelUp(int level);
  void Raise() { _model->NeedToShowPopup() = true; }

  Inject<IPTDRegistrationBonusServiceModel> _model;
  Inject<RegistrationBonusUserConfigObject> _userConfig;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  InjectOptional<Plumtide::Services::FTUE::IFtueService> _ftueService;
  Inject<Gifts::IGiftServiceModel> _giftModel;
  int _roundEndsAfterTutorial = 0;
  int _previousLevel = 0;
  Scope _gameListening{this};
  Scope _firstUserInfo{this};
  Scope _roundEnds{this};
};

}  // namespace CV::Framework::RegistrationBonus
