/*
 * Looks a dependency up on first use instead of at construction. The constructor captures the site
 * of the object being built, and Find later asks the nearest living container for the contract.
 * Require and Hold go through Find, whose cached result lasts until the site's generation changes
 * or the instance expires.
 */
#include "platform/container/Inject.h"

#include <fmt/format.h>

#include "platform/container/Container.h"
#include "platform/container/InjectionSite.h"

namespace Platform {

Injection::Injection(TypeId contract, Need need) : _site(Construction::CurrentSite()), _contract(contract) {
  if (_site && need == Need::Required) _site->Required.push_back(contract);
}

Injection::~Injection() = default;

Container* Injection::Source() const { return _site && _site->Source ? _site->Source->Nearest() : nullptr; }

void* Injection::Find() const {
  // _pointer is set only after Source gave a container, so when it is non-null, _site is too.
  if (_pointer != nullptr && _generation == _site->Generation && !_instance.expired()) return _pointer;

  Container* source = Source();
  if (source == nullptr) return nullptr;
  const Container::Resolution found = source->Find(_contract, _site->Consumer);
  _generation = _site->Generation;
  _instance = found.Instance;
  _transient = found.IsTransient ? found.Instance : nullptr;
  return _pointer = found.Instance.get();
}

void* Injection::Require() const {
  if (void* instance = Find()) return instance;
  if (Source() == nullptr) {
    throw ResolveError(
        fmt::format("{} is used by an object that no container has built or been injected into", _contract.FullName()));
  }
  throw ResolveError(_contract, _site->Consumer);
}

std::shared_ptr<void> Injection::Hold() const {
  Require();
  // Require has just refreshed _instance through Find.
  return _instance.lock();
}

std::vector<std::shared_ptr<void>> Injection::FindAll() const {
  Container* source = Source();
  return source != nullptr ? source->FindAll(_contract, _site->Consumer) : std::vector<std::shared_ptr<void>>();
}

}  // namespace Platform
