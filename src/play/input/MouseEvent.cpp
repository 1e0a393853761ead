/*
 * Reads touch 0 out of an Input; the forms without a parameter hand over CurrentInput's result, so
 * both kinds follow the same rules.
 */
#include "play/input/MouseEvent.h"

#include "engine/scene/Scene.h"
#include "uikit/SceneHolder.h"

namespace tenfold::MouseEvent {

Input& CurrentInput() {
  return SceneHolder::Instance().Current().GetInput();
}

Vec2 Position(const Input& input) {
  const Touch* touch = input.GetTouch(0);
  return touch ? touch->position : Vec2{};
}

Vec2 Position() {
  return Position(CurrentInput());
}

bool IsPointUp(const Input& input) {
  const Touch* touch = input.GetTouch(0);
  // A frame without a touch gives false: the release shows only while touch 0 is still listed.
  return touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
}

bool IsPointUp() {
  return IsPointUp(CurrentInput());
}

}  // namespace tenfold::MouseEvent
