/*
 * Builds the per-type table through which AnySignal finds base classes and prints a signal whose
 * static type is no longer known.
 */
#include "framework/core/signals/AnySignal.h"

#include <algorithm>
#include <deque>

namespace TypeExtensions = CV::Framework::Core::Extensions::TypeExtensions;

namespace CV::Framework::Core::Signals {
namespace {

// Turns addresses inside one signal into distances from its start: with the signal at 1000, a base
// at 1008 gives 8. The table then fits every later signal of that type.
std::vector<SignalType::Base> ToOffsets(const std::vector<Facet>& walk, const void* signal) {
  std::vector<SignalType::Base> bases;
  for (const Facet& facet : walk) {
    bases.push_back({facet.Type, static_cast<const char*>(facet.Address) - static_cast<const char*>(signal)});
  }
  return bases;
}

}  // namespace

const SignalType& SignalType::Create(const std::vector<Facet>& facets, Writer write) {
  // A deque keeps its elements in place as it grows, so the references returned earlier stay
  // valid.
  static auto* const types = new std::deque<SignalType>;
  // The first facet must be the concrete type, and the list must not be empty.
  const Facet& own = facets.front();
  types->push_back({own.Type, ToOffsets(TypeExtensions::GetTypes(facets, true), own.Address),
                    ToOffsets(TypeExtensions::GetTypesOrdered(facets, true), own.Address), write});
  return types->back();
}

std::string AnySignal::ToJson(const ILogTextConverter* converter) const {
  LogTextWriter writer(converter);
  _type->Write(writer, _address);
  return writer.Text();
}

const void* AnySignal::Find(TypeId type) const {
  const auto base = std::ranges::find(_type->SpecificFirst, type, &SignalType::Base::Type);
  return base != _type->SpecificFirst.end() ? AddressAs(*base) : nullptr;
}

}  // namespace CV::Framework::Core::Signals
