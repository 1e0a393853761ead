/*
 * Applies one fill rule twice, to pointer hits and to the outline, so both must measure the angle
 * alike. GenerateVertices returns a reference to a member that the next call overwrites.
 */
#include "uikit/CircleImage.h"

#include <algorithm>
#include <cmath>

namespace tenfold {

namespace {
constexpr float kPi = 3.14159265358979f;
}

bool CircleImage::HitLocal(Vec2 local, const tenfold::Rect& r) const {
  if (!Image::HitLocal(local, r)) return false;
  const float fill = std::clamp(fillPercent, 0.f, 100.f);
  if (fill >= 100.f) return true;
  if (fill <= 0.f) return false;
  const Vec2 c = r.Center();
  // Angle clockwise from the top, in [0, 2pi).
  float angle = std::atan2(local.x - c.x, local.y - c.y);
  // atan2 is negative for the left half: due left moves from -pi/2 to 3pi/2.
  if (angle < 0.f) angle += 2.f * kPi;
  return angle <= fill / 100.f * 2.f * kPi;
}

const std::vector<Vec2>& CircleImage::GenerateVertices(const tenfold::Rect& r) {
  _vertices.clear();
  const int segments = std::max(3, segmentCount);
  const int count = circleVertexCount > 0 ? circleVertexCount : segments + 1;
  const float fill = std::clamp(fillPercent, 0.f, 100.f) / 100.f;
  const Vec2 c = r.Center();
  const Vec2 radius{r.w * 0.5f, r.h * 0.5f};
  // A slice needs the centre as its corner; a full circle does not.
  if (fill < 1.f) _vertices.push_back(c);
  // Steps shrink with the fill: with the defaults, 25 percent gives 25 steps, so 26 rim points
  // after the centre.
  const int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(count - 1) * fill)));
  for (int i = 0; i <= steps; ++i) {
    const float a = 2.f * kPi * fill * static_cast<float>(i) / static_cast<float>(steps);
    _vertices.push_back({c.x + radius.x * std::sin(a), c.y + radius.y * std::cos(a)});
  }
  return _vertices;
}

}  // namespace tenfold
