#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

class QVariant;

namespace Platform {

struct WiringError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value written in a template. Reading it as something that it is not throws a WiringError.
class TemplateValue {
 public:
  explicit TemplateValue(const QVariant& value);

  bool IsPresent() const;
  /// A property of an object or, failing that, the item with that id in the object's file. The first letter of the
  /// name may be a capital, as in a record.
  TemplateValue Member(std::string_view name) const;
  std::vector<TemplateValue> Elements() const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(Seconds& value) const;
  void Read(std::string& value) const;
  void Read(Vector2& value) const;
  void Read(Color& value) const;
  void Read(Sprite& value) const;
  void Read(Template& value) const;
  void Read(Ref<Node>& value) const;

  /// The component on the item, or else the first one below it.
  template <class T>
  void Read(Ref<T>& value) const {
    value = As<Ref<Node>>()->GetComponentInChildren<T>();
    if (!value) ThrowExpected(TypeId::Of<T>().Name());
  }

  template <DescribedEnum Enum>
  void Read(Enum& value) const {
    const auto parsed = ParseEnum<Enum>(As<std::string>());
    if (!parsed) ThrowExpected(TypeId::Of<Enum>().Name());
    value = *parsed;
  }

  template <class T>
  void Read(std::vector<T>& values) const {
    values.clear();
    for (const TemplateValue& element : Elements()) values.push_back(element.As<T>());
  }

  template <class T>
  void Read(std::optional<T>& value) const {
    value = As<T>();
  }

  /// Members that the template leaves out keep their defaults.
  template <Described Record>
  void Read(Record& record) const {
    ForEachMember(record, [this](std::string_view name, auto& member) {
      if (const TemplateValue value = Member(name); value.IsPresent()) value.Read(member);
    });
  }

  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  /// The template's file and the view class, for error messages.
  std::string Origin() const;

 private:
  [[noreturn]] void ThrowExpected(std::string_view kind) const;

  std::shared_ptr<const QVariant> _value;
};

}  // namespace Platform
