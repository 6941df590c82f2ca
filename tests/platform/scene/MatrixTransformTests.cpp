#include <QQuickItem>
#include <QTransform>
#include <string_view>

#include <QMatrix4x4>
#include <gtest/gtest.h>

#include "platform/qt/MatrixTransform.h"

namespace Testing {
namespace {

using Platform::MatrixTransform;

// Qt's renderer draws the pictures of a batch in one call only where it knows that their matrices keep them flat; a
// matrix that says nothing of its kind has it draw each picture by itself.
TEST(MatrixTransform, SaysWhatKindOfMatrixItPlacesItemsBySoThatTheirPicturesAreDrawnTogether) {
  QQuickItem item;
  MatrixTransform transform(item);
  struct Case {
    std::string_view what;
    QTransform given;
    bool flat;
  };
  for (const auto& [what, given, flat] : {
           Case{"nothing", QTransform(), true},
           Case{"a move", QTransform::fromTranslate(30.5, -12), true},
           Case{"a zoom about a point", QTransform::fromTranslate(100, 50).scale(0.75, 0.75), true},
           Case{"a mirror", QTransform::fromScale(-1, 1), true},
           Case{"a turn", QTransform().rotate(30), true},
           Case{"a tilt into the distance", QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1), false},
       }) {
    transform.Set(given);
    // As the item's own place comes first.
    QMatrix4x4 matrix;
    matrix.translate(5, 7);
    transform.applyTo(&matrix);
    const QPointF point(40, 25);
    const QPointF placed = matrix.map(point), expected = given.map(point) + QPointF(5, 7);
    EXPECT_NEAR(placed.x(), expected.x(), 1e-3) << what;
    EXPECT_NEAR(placed.y(), expected.y(), 1e-3) << what;
    // Flat: no turn out of the plane and no perspective.
    EXPECT_EQ(matrix.flags() < QMatrix4x4::Rotation, flat) << what << ": " << matrix.flags().toInt();
  }
  transform.Set(QTransform::fromTranslate(3, 4));
  QMatrix4x4 moved;
  transform.applyTo(&moved);
  EXPECT_EQ(moved.flags(), QMatrix4x4::Translation) << "A move alone is placed by the quickest sums";
}

}  // namespace
}  // namespace Testing
