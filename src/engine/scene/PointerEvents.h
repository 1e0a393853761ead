#pragma once
// Pointer event data and the handler interfaces components implement to
// receive pointer events from the EventSystem. A component may implement any
// subset; the EventSystem finds, for each kind of event, the nearest node from
// the hit node upwards that has an enabled component handling that kind.
#include <vector>

#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"

namespace tenfold {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;               // world, design units
  Vec2 delta;                  // movement since the previous event of this pointer
  Vec2 pressPosition;          // where the press began
  Vec2 scrollDelta;            // wheel: y > 0 scrolls the content down (towards the top of the list)
  NodeHandle pointerEnter;     // node under the pointer (the raw hit)
  NodeHandle pointerPress;     // node that received the press
  NodeHandle rawPointerPress;  // raw hit at the press
  NodeHandle pointerDrag;      // node that receives drag events
  bool eligibleForClick = false;
  bool dragging = false;
  bool pressed = false;
  float pressTime = 0.f;
  std::vector<NodeHandle> hovered;  // nodes the pointer is over: the hit and its ancestors
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData&) = 0;
};
// Sent to the drag receiver at the press, before any movement (a scroll view
// stops its inertia here).
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData&) = 0;
};

}  // namespace tenfold
