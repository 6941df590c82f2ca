#pragma once

#include <QQuickItem>

#include "platform/core/Lifetime.h"

namespace Platform {

/// `DrawnByY` in templates: draws its parent, which moves about the map, in front of the siblings that it overlaps
/// and stands below, and behind those that stand below it; a sibling stands where its z says. It is the same as a z
/// that follows y, except that the z changes only when the order among overlapping pictures does. Qt places every
/// sibling's pictures afresh whenever one z changes, which costs a crowded map more than the rest of its frame.
class DrawnByY : public QQuickItem {
  Q_OBJECT

 public:
  DrawnByY();

  /// Brings the parent's z up to date, if its order with what it overlaps has changed.
  void Follow();

 protected:
  void componentComplete() override;

 private:
  Scope _frames;
};

}  // namespace Platform
