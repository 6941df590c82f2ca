/*
 * Takes a rating from a click on a star to a signal. A star tells its group of the click, and the
 * group relights the row without telling the view. Only the submit button makes the view raise an
 * event, which the controller sends on as a RateUsSendedSignal before it closes the window. What a
 * rating leads to is up to the signal's receiver.
 */
#pragma once

// The window in which the player gives the game up to five stars.

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "ui/rateus/RateUsSettings.h"
#include "ui/rateus/RateUsSignals.h"

namespace CV::Framework::RateUs {

class RateUsStar final : public Component {
 public:
  // The star's state is that of its node, so anything else that switches the node changes the
  // rating too.
  bool Enabled() const { return _starObject->IsActiveSelf(); }
  void SetEnabled(bool lit) { _starObject->SetActive(lit); }
  void SetIndex(int index) { _starIndex = index; }

  Event<int> ClickEvent;

 private:
  void Awake() override;

  Wired<Button> _starButton{this, "starButton"};
  Wired<Node> _starObject{this, "starObject"};
  int _starIndex = 0;
};

class RateUsStarsGroup final : public Component {
 public:
  void Enable(std::uint8_t defaultStarEnabledInPopup);
  // Ends the click subscriptions that Enable made; the stars stay lit as they are.
  void Disable() { _listening.Renew(); }
  /// Up to the first dark one.
  int GetEnabledStarsCount() const;

 private:
  // Indices start at 0, so a click on index 2 lights three stars. A click can lower the rating,
  // but not below one star.
  void OnStarClick(int index) { Light(index + 1); }
  void Light(int count);

  WiredList<RateUsStar> _starList{this, "starList"};
  Scope _listening{this};
};

// Goes with the window from its opener to Submit, which copies the behaviour into the signal.
struct RateUsPopupParameters : IWindowParameters {
  explicit RateUsPopupParameters(RateUs::InternalPopupBehaviour behaviour) : InternalPopupBehaviour(behaviour) {}

  // The type is qualified because the member has the same name.
  RateUs::InternalPopupBehaviour InternalPopupBehaviour;
};

using RateUsPopUpModel = WindowSystem::Windows::ParameterizedWindowModel<RateUsPopupParameters>;

class RateUsPopUpView final : public WindowSystem::Windows::WindowView<RateUsPopUpModel> {
 public:
  /// With the number of stars.
  Event<int> SubmitButtonClickAction;

 private:
  void OnApplyModel(RateUsPopUpModel& model) override;

  Wired<Button> _submitButton{this, "submitButton"};
  Wired<RateUsStarsGroup> _starsGroup{this, "starsGroup"};
  Inject<RateUsSettings> _rateUsSettings;
};

class RateUsPopUpController : public WindowSystem::Windows::WindowController<RateUsPopUpView, RateUsPopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 protected:
  void OnApplyView(RateUsPopUpView& view) override;

 private:
  void Submit(int stars);

  Inject<ISignalSender> _signalSender;
};

}  // namespace CV::Framework::RateUs
