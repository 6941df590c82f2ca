#pragma once

#include <utility>

#include "platform/core/Callback.h"

namespace Plumtide::Engine {

/// Something that waits to be accepted or rejected.
class EventHandler {
 public:
  virtual ~EventHandler() = default;

  void Accept() { OnAccept(); }
  void Reject() { OnReject(); }

 protected:
  virtual void OnAccept() = 0;
  virtual void OnReject() = 0;
};

/// Hands its data to the callback of the answer. Either callback may be empty.
template <class T>
class GenericEventHandler : public EventHandler {
 public:
  using Answer = Callback<void(const T&)>;

  GenericEventHandler(T data, Answer acceptCallback, Answer rejectCallback)
      : Data(std::move(data)), _acceptCallback(std::move(acceptCallback)), _rejectCallback(std::move(rejectCallback)) {}

  T Data;

 protected:
  void OnAccept() override { _acceptCallback(Data); }
  void OnReject() override { _rejectCallback(Data); }

 private:
  Answer _acceptCallback;
  Answer _rejectCallback;
};

}  // namespace Plumtide::Engine
