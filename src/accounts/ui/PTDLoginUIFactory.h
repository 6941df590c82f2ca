#pragma once

#include <string_view>

#include "accounts/ui/LoginScene.h"
#include "accounts/ui/TermsOfServicePopupPresenter.h"

namespace Plumtide::Scenes::Login {

using namespace CV::Framework::Login::UI;

/// The login windows' views, and the terms pop-up's.
class IPTDLoginUIFactory : public ILoginUIFactory {
 public:
  DESCRIBE_BASES(IPTDLoginUIFactory, ILoginUIFactory)
  virtual Task<Ref<TermsOfServicePopupView>> CreateTermsOfServicePopupView(Ref<Node> parent) = 0;
};

class PTDLoginUIFactory final : public LoginUIFactory, public IPTDLoginUIFactory, public IInitializable {
 public:
  DESCRIBE_BASES(PTDLoginUIFactory, LoginUIFactory, IPTDLoginUIFactory)
  static constexpr std::string_view TermsOfServicePath = "Login/TosPopup";

  /// Warms the cache, so that the pop-up opens quickly later.
  void Initialize() override;
  Task<Ref<TermsOfServicePopupView>> CreateTermsOfServicePopupView(Ref<Node> parent) override;

 private:
  Task<> WarmUp();
};

}  // namespace Plumtide::Scenes::Login
