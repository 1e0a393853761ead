#pragma once
// Makes the interface kit's components known to the template loader, under
// their class names. Boot (play/boot/Boot.h) calls it for the game and its
// fixtures, the kit's own tests directly; calling it again does no harm. Fields (all
// optional):
//   UIButton       interactable, sound (click effect, default "btn"),
//                  needSound (true), cdTimer (seconds, 0 = no cool-down)
//   UIClickSound   -
//   UIText         every field of "Text", plus colorGray
//   UIGradient     topColor, bottomColor
//   CircleImage    every field of "Image", plus segmentCount,
//                  circleVertexCount, fillPercent (0-100)
//   CircleRawImage every field of "Image" (thickness > 0 makes a ring), plus segments
//   Empty4Raycast  raycastTarget
//   UIDynamic      arrangement ("vertical" | "horizontal"), maxPerLine,
//                  cellWidth, cellHeight, widthSpace, heightSpace, viewCount,
//                  appendSize [x, y], itemFadeIn, and the node paths
//                  scrollRect, content, goItemPrefab
//   UIDynamicItem  -
namespace tenfold {

void RegisterUIKitComponents();

}  // namespace tenfold
