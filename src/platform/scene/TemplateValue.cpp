/*
 * Wraps a value from a QML template and converts it to C++ types on request. Member and Elements
 * step into objects, maps and lists and wrap what they find in the same way. The Read overloads
 * check the kind and end in ThrowExpected if it does not fit; some build on others through As, as
 * int does on float, and sprites and templates do on text.
 */
#include "platform/scene/TemplateValue.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickItem>

#include "platform/qt/Conversions.h"

namespace Platform {
namespace {

// A script value is unwrapped once, on construction, because its own type would fail the type
// checks in Read.
QVariant Plain(const QVariant& value) {
  return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

bool IsNumber(const QVariant& value) { return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Double; }

}  // namespace

TemplateValue::TemplateValue(const QVariant& value) : _value(std::make_shared<QVariant>(Plain(value))) {}

bool TemplateValue::IsPresent() const { return !_value->isNull(); }

// Asks an object for its property first and for an id in its file second, but a map only for the
// key. "ScaleTime" is looked up as "scaleTime". The name must not be empty, since its first letter
// is changed in place. An unknown name gives an invalid variant or a null pointer, and IsPresent
// is false for both.
TemplateValue TemplateValue::Member(std::string_view name) const {
  QString key = ToQt(name);
  key.front() = key.front().toLower();
  const auto* object = _value->value<QObject*>();
  if (object == nullptr) return TemplateValue(_value->toMap().value(key));

  if (const QVariant property = object->property(key.toUtf8()); property.isValid()) return TemplateValue(property);
  const QQmlContext* file = qmlContext(object);
  return TemplateValue(QVariant::fromValue(file != nullptr ? file->objectForName(key) : nullptr));
}

std::vector<TemplateValue> TemplateValue::Elements() const {
  std::vector<TemplateValue> elements;
  if (const QQmlListReference objects(*_value); objects.isValid()) {
    for (qsizetype i = 0; i < objects.count(); ++i) elements.emplace_back(QVariant::fromValue(objects.at(i)));
    return elements;
  }
  // Texts are refused outright, whatever conversions the variant offers for them.
  if (_value->typeId() == QMetaType::QString || !_value->canConvert<QVariantList>()) ThrowExpected("list");
  for (const QVariant& element : _value->value<QVariantList>()) elements.emplace_back(element);
  return elements;
}

void TemplateValue::Read(bool& value) const {
  // The exact type is compared because QVariant would also convert numbers and texts to bool.
  if (_value->typeId() != QMetaType::Bool) ThrowExpected("bool");
  value = _value->toBool();
}

// Fractions are rounded, not refused. Passing through float keeps whole numbers exact up to
// 16,777,216.
void TemplateValue::Read(int& value) const { value = RoundToInt(As<float>()); }

void TemplateValue::Read(float& value) const {
  if (!IsNumber(*_value)) ThrowExpected("number");
  value = _value->toFloat();
}

void TemplateValue::Read(Seconds& value) const {
  if (!IsNumber(*_value)) ThrowExpected("number of seconds");
  value = Seconds(_value->toDouble());
}

void TemplateValue::Read(std::string& value) const {
  if (_value->typeId() != QMetaType::QString) ThrowExpected("text");
  value = _value->toString().toStdString();
}

void TemplateValue::Read(Vector2& value) const {
  if (!_value->canConvert<QPointF>()) ThrowExpected("point");
  value = FromQt(_value->toPointF());
}

void TemplateValue::Read(Color& value) const {
  // Colour names are converted too; a text that names no colour gives an invalid QColor.
  const auto color = _value->value<QColor>();
  if (!color.isValid()) ThrowExpected("colour");
  value = FromQt(color);
}

void TemplateValue::Read(Sprite& value) const {
  value = Sprite::Load(As<std::string>());
  if (!value) ThrowExpected("sprite");
}

void TemplateValue::Read(Template& value) const {
  value = Template::Load(As<std::string>());
  if (!value) ThrowExpected("template");
}

void TemplateValue::Read(Ref<Node>& value) const {
  value = Node::Of(qobject_cast<QQuickItem*>(_value->value<QObject*>()));
  if (!value) ThrowExpected("item");
}

// Falls back to general words if the value is no object or has no QML context, so an error message
// can be built for either.
std::string TemplateValue::Origin() const {
  const auto* object = _value->value<QObject*>();
  const QQmlContext* file = object != nullptr ? qmlContext(object) : nullptr;
  if (file == nullptr) return "a template";
  return fmt::format("{} in {}", object->property("type").toString().toStdString(),
                     file->baseUrl().fileName().toStdString());
}

void TemplateValue::ThrowExpected(std::string_view kind) const {
  throw WiringError(fmt::format("\"{}\" is no {}", _value->toString().toStdString(), kind));
}

}  // namespace Platform
