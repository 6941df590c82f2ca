#pragma once

#include <algorithm>
#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "ui/toasts/ToastOpenData.h"

namespace CV::Framework::ToastNotifications::Toast {

/// The part of a ToastModel that does not depend on its open data's class.
class ToastModelBase : public Object {
 public:
  /// 0 for a toast that stays until it is closed.
  Seconds LifeTime() const { return _lifeTime; }
  void SetLifeTime(Seconds lifeTime) { _lifeTime = std::max(lifeTime, Seconds::zero()); }
  bool IsImmortal() const { return _lifeTime <= 0s; }

  void SetImmortal(bool immortal) {
    if (immortal != IsImmortal()) SetLifeTime(immortal ? 0s : DefaultLifetime());
  }

  virtual Seconds DefaultLifetime() const { return 5s; }
  virtual bool IsClickable() const { return true; }
  /// A swipe of more than this many screen pixels closes the toast.
  virtual int NeededSwipeDelta() const { return 200; }

  ReactiveProperty<ToastState> State;
  Callback<void(IToastController&)> ClickEvent;
  /// The place in the stack; 0 is the newest.
  int Order = 0;

 protected:
  void OnCreated() override { SetLifeTime(DefaultLifetime()); }

 private:
  Seconds _lifeTime{};
};

template <class TOpenData>
class ToastModel : public ToastModelBase {
 public:
  virtual void SetInputData(std::shared_ptr<TOpenData> inputData) {
    OpenData = std::move(inputData);
    ClickEvent = OpenData->ClickEvent;
    if (OpenData->Lifetime) SetLifeTime(*OpenData->Lifetime);
  }

  std::shared_ptr<TOpenData> OpenData;
};

}  // namespace CV::Framework::ToastNotifications::Toast
