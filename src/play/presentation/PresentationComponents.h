#pragma once
// Makes the board presentation's components usable in templates, under their
// class names. Boot (play/boot/Boot.h) calls it after RegisterUIKitComponents
// and RegisterPlayComponents (the theme scene uses theirs too); calling it
// again does no harm. Fields (all optional; node references are paths relative to
// the component's node):
//   MapEffectManager  clearBurst, rowSweep, explosion, flyNumber (effect templates),
//                     effParent (the effects layer; default: its own node)
//   BoardEffect       kind ("burst" | "sweep"), spread, ringFrom, ringTo
//   TweenAnim         kind ("moveBy" | "fade" | "scaleTo"), by [x, y], to,
//                     duration, delay, ease ("linear", "outSine", "inBack", ...)
//   FlyScoreControl   item (the label's rectangle; default: child "Item")
//   NumGrid           content (the scrolled content), cellSize, thickness, lineColor
//   SetMaskByMap      endlessGrid, survivalGrid (scene paths)
//   FixedScroll, FullScreenMask, NumItem_Survival   -
//   SurvivalGrid      numPref (the cell template), nodeWidth, gridScale
//   SurvivalBgFixed   bg (the frame), gridBG (the grid's background), parent
//   MapRoot           kind ("endless" | "survival"), scrollView, grid
namespace tenfold {

void RegisterPresentationComponents();

}  // namespace tenfold
