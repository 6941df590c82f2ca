/*
 * Fills a view's fields from its template by name. Each field enters itself in its view's list on
 * construction; Fill logs a WiringError instead of passing it on, and leaves an absent optional
 * field as it was.
 */
#include "platform/scene/Wired.h"

#include "platform/core/EngineLog.h"

namespace Platform {

WiredField::WiredField(Component* view, const char* name, bool required) : _name(name), _required(required) {
  view->_fields.push_back(this);
}

void WiredField::Fill(const TemplateValue& declaration) {
  try {
    const TemplateValue value = declaration.Member(_name);
    if (value.IsPresent()) return Read(value);
    if (_required) throw WiringError("it is missing");
  } catch (const WiringError& error) {
    EngineLog::Error(fmt::format("Cannot wire {} of {}: {}", _name, declaration.Origin(), error.what()));
  }
}

}  // namespace Platform
