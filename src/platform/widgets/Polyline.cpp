/*
 * Turns points given from the pivot with y upwards into item coordinates, then repaints by hand,
 * since changing Points raises no signal.
 */
#include "platform/widgets/Polyline.h"

#include "platform/widgets/PolylineItem.h"

namespace Platform {

void Polyline::SetPoints(const std::vector<Vector2>& points) {
  auto& item = static_cast<PolylineItem&>(GetNode().Item());
  const Vector2 pivot = GetNode().Size() * GetNode().Pivot();
  item.Points.clear();
  for (const Vector2 point : points) item.Points.append({pivot.X + point.X, item.height() - pivot.Y - point.Y});
  item.Repaint();
}

}  // namespace Platform
