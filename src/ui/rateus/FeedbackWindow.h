/*
 * Carries what the player typed from a button click to a signal. The view raises its event with
 * the text, and the controller sends that as the body of a FeedbackSendedSignal and closes the
 * window. Mailing the text is left to the receiver of the signal.
 */
#pragma once

// The window in which a player who gave few stars can say why.

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/InputField.h"
#include "ui/rateus/RateUsSignals.h"

namespace CV::Framework::RateUs {

using FeedbackModel = WindowSystem::Windows::WindowModel;

class FeedbackView final : public WindowSystem::Windows::WindowView<FeedbackModel> {
 public:
  Event<std::string> SendFeedbackButtonClickAction;

 private:
  void OnApplyModel(FeedbackModel&) override {
    // The text is read at the click and not when the model is applied, so it is what the field
    // holds at that moment.
    _sendFeedbackButton->Clicked.Subscribe(this, [this] { SendFeedbackButtonClickAction.Raise(Text()); });
  }
  // The input field is optional; without it the feedback goes out with an empty body.
  std::string Text() const { return _feedbackInputField ? _feedbackInputField->Text() : ""; }

  Wired<Button> _sendFeedbackButton{this, "sendFeedbackButton"};
  Wired<InputField> _feedbackInputField{this, "feedbackInputField", nullptr};
};

class FeedbackController final : public WindowSystem::Windows::WindowController<FeedbackView, FeedbackModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyView(FeedbackView& view) override {
    view.SendFeedbackButtonClickAction.Subscribe(this, &FeedbackController::Send);
  }

  void Send(const std::string& text) {
    _signalSender->Send(FeedbackSendedSignal{.Body = text});
    Close();
  }

  Inject<ISignalSender> _signalSender;
};

}  // namespace CV::Framework::RateUs
