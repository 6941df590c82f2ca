/*
 * Ends an object's Lifetime as soon as its last holder lets go, but parks the memory in a list
 * until FreeReleasedObjects deletes it. It also links the running constructions of a thread into a
 * stack, through which the members of an object being built reach its site.
 */
#include "platform/core/Object.h"

#include <stdexcept>
#include <vector>

#include "platform/container/InjectionSite.h"

namespace Platform {
namespace {

thread_local Construction* innermost = nullptr;

// Never deleted, so statics that drop objects while the process exits still find a list.
std::vector<Object*>& Released() {
  static auto* const objects = new std::vector<Object*>;
  return *objects;
}

void Release(Object* object) {
  object->EndLifetime();
  Released().push_back(object);
}

}  // namespace

Object::Object() = default;
Object::~Object() = default;

Construction::Construction(std::shared_ptr<InjectionSite> site)
    : _outer(std::exchange(innermost, this)), _site(std::move(site)) {}

Construction::~Construction() { innermost = _outer; }

std::shared_ptr<InjectionSite> Construction::CurrentSite() {
  if (innermost == nullptr) return nullptr;
  if (!innermost->_site) innermost->_site = std::make_shared<InjectionSite>();
  return innermost->_site;
}

std::shared_ptr<Object> Construction::Adopt(Object* object) {
  object->_site = _site;
  return {object, Release};
}

void ThrowDeadReference() { throw std::logic_error("Use of a reference that is empty or whose object is gone"); }

bool FreeReleasedObjects() {
  // The list is emptied first because a destructor may release further objects. Those land in the
  // fresh list and wait for the next call.
  const auto objects = std::exchange(Released(), {});
  for (const Object* object : objects) delete object;
  return !objects.empty();
}

}  // namespace Platform
