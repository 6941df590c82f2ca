#pragma once

#include <QObject>

namespace Platform {

/// `View { type: "DialogView" }` in a template: puts that view class on the enclosing item. The view's wired fields
/// come from the properties that are declared here, or else from the items with their names as ids.
class ViewDeclaration : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString type MEMBER Type)
  Q_PROPERTY(bool widget MEMBER IsWidget)
  Q_PROPERTY(bool optional MEMBER IsOptional)

 public:
  using QObject::QObject;

  /// For an item type written in C++, which brings its own handle.
  static void DeclareWidget(QObject& item, const char* type) {
    auto* declaration = new ViewDeclaration(&item);
    declaration->Type = QString("Platform::") + type;
    declaration->IsWidget = true;
  }

  QString Type;
  /// Widgets wake before all views.
  bool IsWidget = false;
  /// Left out while its class is not registered, so that the kit also works without the game.
  bool IsOptional = false;
};

}  // namespace Platform
