/*
 * Ties each rate-us window's controller to the method that creates its view. The mapper makes
 * these registrations when it is initialized, and the factory creates each view from an asset path
 * that a subclass can replace.
 */
#pragma once

#include "framework/assets/ViewFactory.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "ui/rateus/FeedbackWindow.h"
#include "ui/rateus/RateUsPopUp.h"

namespace CV::Framework::RateUs {

class RateUsPopUpFactory : public AssetsManager::ViewFactory {
 public:
  Task<Ref<RateUsPopUpView>> CreateRateUsPopUp(Ref<Node> parent) {
    return CreateView<RateUsPopUpView>(RateUsPopUpPath(), parent);
  }
  Task<Ref<FeedbackView>> CreateFeedbackPopUp(Ref<Node> parent) {
    return CreateView<FeedbackView>(FeedbackPopUpPath(), parent);
  }

 protected:
  // An override may name another asset, but the view is still created as a RateUsPopUpView.
  virtual std::string RateUsPopUpPath() const { return "RateUs/RateUs"; }
  virtual std::string FeedbackPopUpPath() const { return "RateUs/Feedback"; }
};

/// Registers the two windows, the stars under the controller that the scene's pop-up manager opens.
template <class TRateUsController>
class BasicRateUsMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    // This must be the type that the pop-up manager's OpenRateUsWindow opens. That is
    // RateUsPopUpController by default, so a mapper for another controller goes with a manager
    // that overrides that method.
    _windowRegistration->Register<TRateUsController>(_factory.Get(), &RateUsPopUpFactory::CreateRateUsPopUp);
    _windowRegistration->Register<FeedbackController>(_factory.Get(), &RateUsPopUpFactory::CreateFeedbackPopUp);
  }

 private:
  Inject<RateUsPopUpFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

using RateUsMapper = BasicRateUsMapper<RateUsPopUpController>;

}  // namespace CV::Framework::RateUs
