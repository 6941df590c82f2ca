/*
 * Interfaces through which other code opens the registration bonus's pop-ups and follows its state
 * without including the window classes.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"
#include "profile/registration/domain/RegistrationBonusData.h"

namespace CV::Framework::RegistrationBonus {

// Empty but for the virtual destructor, which makes the type polymorphic, so that a manager can
// cast it dynamically to window parameters.
class ICompleteProfilePopupParameters {
 public:
  virtual ~ICompleteProfilePopupParameters() = default;
};

class IVerifyEmailPopupParameters {
 public:
  virtual ~IVerifyEmailPopupParameters() = default;
  virtual const std::string& EmailTemplate() const = 0;
};

class IRegistrationBonusManager {
 public:
  virtual ~IRegistrationBonusManager() = default;
  virtual void ShowCompleteProfilePopup(std::shared_ptr<ICompleteProfilePopupParameters> parameters) = 0;
  virtual void ShowVerifyEmailPopup(std::shared_ptr<IVerifyEmailPopupParameters> parameters) = 0;
};

// The virtual base leaves a class that also inherits IRegistrationBonusManager virtually by
// another path with one copy of it.
class IPTDRegistrationBonusManager : public virtual IRegistrationBonusManager {
 public:
  DESCRIBE_BASES(IPTDRegistrationBonusManager, IRegistrationBonusManager)
  virtual const ReactiveProperty<FTRBState>& State() const = 0;
  virtual void ShowRegistrationBonusPopup() = 0;
};

}  // namespace CV::Framework::RegistrationBonus
