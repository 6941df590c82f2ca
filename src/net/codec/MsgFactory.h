#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "net/codec/Msg.h"

namespace Nio {

/// Makes the empty message that a frame of a given type id is read into. Usable from any thread.
class IMsgFactory {
 public:
  virtual ~IMsgFactory() = default;
  virtual MsgPtr create(std::int16_t id) const = 0;
};

/// Knows the single-value messages and the keepalive markers. Any other id gives a message without a body.
class MsgFactory : public IMsgFactory {
 public:
  MsgFactory();

  MsgPtr create(std::int16_t id) const override;

 protected:
  /// Each class takes the type id that it gives itself, also from a class that was added before.
  template <class... Commands>
  void Add() {
    (AddMaker(&MakeMsg<Commands>), ...);
  }

 private:
  using Maker = Msg* (*)();

  template <class Command>
  static Msg* MakeMsg() {
    return new Command();
  }

  void AddMaker(Maker make);

  std::map<std::int16_t, Maker> _makers;
};

}  // namespace Nio
