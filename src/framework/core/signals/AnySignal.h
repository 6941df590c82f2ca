#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/core/extensions/TypeExtensions.h"
#include "framework/core/signals/Signal.h"
#include "platform/reflection/LogText.h"

namespace CV::Framework::Core::Signals {

/// What the buses know of one concrete signal type. It is worked out when the first signal of the type is sent.
struct SignalType {
  struct Base {
    TypeId Type;
    std::ptrdiff_t Offset = 0;
  };
  using Writer = void (*)(LogTextWriter& writer, const void* signal);

  static const SignalType& Create(const std::vector<Facet>& facets, Writer write);

  TypeId Id;
  /// Interfaces, the type itself, its base classes.
  std::vector<Base> DeliveryOrder;
  /// The type itself, its base classes, interfaces.
  std::vector<Base> SpecificFirst;
  Writer Write;
};

/// A borrowed signal together with its concrete type. The handler of a family takes one to tell the members apart.
class AnySignal {
 public:
  template <InFamily<ISignal> T>
  explicit AnySignal(const T& signal) : _address(&signal) {
    static_assert(Described<T>, "A signal needs a DESCRIBE or DESCRIBE_BASES line of its own");
    static_assert(!std::is_abstract_v<T>, "A signal is sent as its concrete type");
    static const SignalType& type =
        SignalType::Create(Extensions::TypeExtensions::FacetsOf(const_cast<T*>(&signal)), &Write<T>);
    _type = &type;
  }

  const SignalType& Type() const { return *_type; }

  /// Null unless the signal is a T, or derives from it.
  template <class T>
  const T* As() const {
    return static_cast<const T*>(Find(TypeId::Of<T>()));
  }

  const void* AddressAs(const SignalType::Base& base) const { return static_cast<const char*>(_address) + base.Offset; }
  /// The converter, when given, is offered every value first.
  std::string ToJson(const ILogTextConverter* converter = nullptr) const;

 private:
  template <class T>
  static void Write(LogTextWriter& writer, const void* signal) {
    writer.Write(*static_cast<const T*>(signal));
  }

  const void* Find(TypeId type) const;

  const SignalType* _type;
  const void* _address;
};

}  // namespace CV::Framework::Core::Signals
