/*
 * Wires a toast's buttons to actions, in a form for one button and a form for two. SetInputData
 * fills the model from the open data, and OnApplyView subscribes to the clicks that the view
 * exposes, for as long as UntilClosing lasts. The action is read from the model at the moment of
 * the click, so one that is replaced while the toast is open takes effect at the next click.
 */
#pragma once

// The bases of toasts with buttons. The model takes each button's action from the open data; a click runs it, then the
// controller's hook. A button does not close the toast by itself.

#include "ui/toasts/ToastController.h"

namespace CV::Framework::ToastNotifications::Toast::OneButtonToast {

/// TOpenData derives from OneButtonToastOpenData.
template <class TOpenData>
class OneButtonToastModel : public ToastModel<TOpenData> {
 public:
  void SetInputData(std::shared_ptr<TOpenData> inputData) override {
    // The base has to go first: it takes over inputData, which is empty after the move, and the
    // next line reads OpenData.
    ToastModel<TOpenData>::SetInputData(std::move(inputData));
    ButtonClickEvent = this->OpenData->ButtonClickEvent;
  }

  Action ButtonClickEvent;
};

template <class TModel>
class OneButtonToastView : public ToastView<TModel> {
 public:
  // Hands out the button's own event, so the controller can subscribe without knowing the button.
  const Event<>& ButtonClickEvent() const { return _button->Clicked; }

 private:
  Wired<Button> _button{this, "button"};
};

/// TModel derives from OneButtonToastModel<TData>.
template <class TView, class TModel, class TData>
class OneButtonToastController : public ToastController<TView, TModel, TData> {
 protected:
  // Has to be implemented even if the action does all the work.
  virtual void OnButtonClick() = 0;

  // A derived controller that overrides this has to call it, or the button does nothing.
  void OnApplyView(TView& view) override {
    view.ButtonClickEvent().Subscribe(this->UntilClosing, [this] {
      this->Model->ButtonClickEvent();
      OnButtonClick();
    });
  }
};

}  // namespace CV::Framework::ToastNotifications::Toast::OneButtonToast

namespace CV::Framework::ToastNotifications::Toast::TwoButtonToast {

// Gives access to both actions without the type of the open data, to read them or to replace them.
class ITwoButtonToastModel {
 public:
  virtual ~ITwoButtonToastModel() = default;

  virtual const Action& FirstButtonClickEvent() const = 0;
  virtual void SetFirstButtonClickEvent(Action action) = 0;
  virtual const Action& SecondButtonClickEvent() const = 0;
  virtual void SetSecondButtonClickEvent(Action action) = 0;
};

/// TOpenData derives from TwoButtonToastOpenData.
template <class TOpenData>
class TwoButtonToastModel : public ToastModel<TOpenData>, public ITwoButtonToastModel {
 public:
  void SetInputData(std::shared_ptr<TOpenData> inputData) override {
    ToastModel<TOpenData>::SetInputData(std::move(inputData));
    _firstButtonClickEvent = this->OpenData->FirstButtonClickEvent;
    _secondButtonClickEvent = this->OpenData->SecondButtonClickEvent;
  }

  const Action& FirstButtonClickEvent() const final { return _firstButtonClickEvent; }
  // Changes the model alone; the open data keeps its own action.
  void SetFirstButtonClickEvent(Action action) final { _firstButtonClickEvent = std::move(action); }
  const Action& SecondButtonClickEvent() const final { return _secondButtonClickEvent; }
  void SetSecondButtonClickEvent(Action action) final { _secondButtonClickEvent = std::move(action); }

 private:
  Action _firstButtonClickEvent;
  Action _secondButtonClickEvent;
};

template <class TModel>
class TwoButtonToastView : public ToastView<TModel> {
 public:
  const Event<>& FirstButtonClickEvent() const { return _firstButton->Clicked; }
  const Event<>& SecondButtonClickEvent() const { return _secondButton->Clicked; }

 private:
  Wired<Button> _firstButton{this, "firstButton"};
  Wired<Button> _secondButton{this, "secondButton"};
};

/// TModel derives from TwoButtonToastModel<TData>.
template <class TView, class TModel, class TData>
class TwoButtonToastController : public ToastController<TView, TModel, TData> {
 protected:
  virtual void OnFirstButtonClick() = 0;
  virtual void OnSecondButtonClick() = 0;

  void OnApplyView(TView& view) override {
    view.FirstButtonClickEvent().Subscribe(this->UntilClosing, [this] {
      // The first call gets the action, the second runs it.
      this->Model->FirstButtonClickEvent()();
      OnFirstButtonClick();
    });
    // Each button has its own subscription, so a click runs only that button's action and hook.
    view.SecondButtonClickEvent().Subscribe(this->UntilClosing, [this] {
      this->Model->SecondButtonClickEvent()();
      OnSecondButtonClick();
    });
  }
};

}  // namespace CV::Framework::ToastNotifications::Toast::TwoButtonToast
