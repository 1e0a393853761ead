#pragma once
// Graphic: a drawable component that can also receive pointer hits (Image,
// Text, or a game-specific shape). Hit testing asks HitLocal with the point
// in the node's own local space; the default is the node's rectangle.
// A graphic whose colour is fully transparent is not drawn but still hit,
// which is how invisible touch areas are made.
#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class Graphic : public Component {
 public:
  Rgba color = Rgba::White();
  bool raycastTarget = true;

  // The point (own local space) lies on the drawn shape.
  virtual bool HitLocal(Vec2 local, const tenfold::Rect& localRect) const {
    return localRect.Contains(local);
  }

 protected:
  Graphic() { SetKind(Kind::Graphic); }
  Graphic(const Graphic&) = default;
};

}  // namespace tenfold
