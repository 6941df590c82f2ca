#pragma once

#include "accounts/users/SsoInfoService.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"

namespace CV::Framework::Users {

/// A debugging aid for any scene: its button logs to which providers the account is linked.
class SsoInfoServiceTest final : public Component {
 private:
  void Awake() override { _button->Clicked.Subscribe(this, &SsoInfoServiceTest::LogSsoInfo); }
  Task<> LogSsoInfo();

  Inject<ISsoInfoService> _ssoInfoService;
  Wired<Button> _button{this, "button"};
};

}  // namespace CV::Framework::Users
