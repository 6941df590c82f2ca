/*
 * Reaches the template's item by name through Qt's meta-object system, so names and types are
 * matched at run time, not by the compiler.
 */
#include "platform/widgets/Widget.h"

#include <QQuickItem>

#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"

namespace Platform {

TemplateValue Widget::Property(const char* name) const { return TemplateValue(GetNode().Item().property(name)); }

// A name that the item does not declare becomes a dynamic property of it instead of failing.
void Widget::Set(const char* property, bool value) { GetNode().Item().setProperty(property, value); }
void Widget::Set(const char* property, int value) { GetNode().Item().setProperty(property, value); }
void Widget::Set(const char* property, float value) { GetNode().Item().setProperty(property, double{value}); }
void Widget::Set(const char* property, std::string_view value) { GetNode().Item().setProperty(property, ToQt(value)); }
void Widget::Set(const char* property, Color value) { GetNode().Item().setProperty(property, ToQt(value)); }

// Passes no arguments and drops the outcome.
void Widget::Call(const char* function) { QMetaObject::invokeMethod(&GetNode().Item(), function); }

void Widget::On(const char* signal, Action action) { OnSignal(GetNode().Item(), signal, std::move(action)); }

void Widget::Forward(const char* signal, Event<>& event) {
  // The event is captured by reference, so it must outlive the subscription.
  On(signal, {this, [&event] { event.Raise(); }});
}

}  // namespace Platform
