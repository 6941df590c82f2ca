#pragma once

// The bases of toasts with buttons. A button runs the action of the open data, then the controller's hook; it does not
// close the toast by itself.

#include "ui/toasts/ToastController.h"

namespace CV::Framework::ToastNotifications::Toast::OneButtonToast {

template <class TModel>
class OneButtonToastView : public ToastView<TModel> {
 public:
  const Event<>& ButtonClickEvent() const { return _button->Clicked; }

 private:
  Wired<Button> _button{this, "button"};
};

/// TData derives from OneButtonToastOpenData.
template <class TView, class TModel, class TData>
class OneButtonToastController : public ToastController<TView, TModel, TData> {
 protected:
  virtual void OnButtonClick() = 0;

  void OnApplyView(TView& view) override {
    view.ButtonClickEvent().Subscribe(this->UntilClosing, [this] {
      this->Model->OpenData->ButtonClickEvent();
      OnButtonClick();
    });
  }
};

}  // namespace CV::Framework::ToastNotifications::Toast::OneButtonToast

namespace CV::Framework::ToastNotifications::Toast::TwoButtonToast {

template <class TModel>
class TwoButtonToastView : public ToastView<TModel> {
 public:
  const Event<>& FirstButtonClickEvent() const { return _firstButton->Clicked; }
  const Event<>& SecondButtonClickEvent() const { return _secondButton->Clicked; }

 private:
  Wired<Button> _firstButton{this, "firstButton"};
  Wired<Button> _secondButton{this, "secondButton"};
};

/// TData derives from TwoButtonToastOpenData.
template <class TView, class TModel, class TData>
class TwoButtonToastController : public ToastController<TView, TModel, TData> {
 protected:
  virtual void OnFirstButtonClick() = 0;
  virtual void OnSecondButtonClick() = 0;

  void OnApplyView(TView& view) override {
    view.FirstButtonClickEvent().Subscribe(this->UntilClosing, [this] {
      this->Model->OpenData->FirstButtonClickEvent();
      OnFirstButtonClick();
    });
    view.SecondButtonClickEvent().Subscribe(this->UntilClosing, [this] {
      this->Model->OpenData->SecondButtonClickEvent();
      OnSecondButtonClick();
    });
  }
};

}  // namespace CV::Framework::ToastNotifications::Toast::TwoButtonToast
