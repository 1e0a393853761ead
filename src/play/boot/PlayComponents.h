#pragma once
// Makes the play layer's scene components usable in templates:
// "InteractableImage", "NumItem", "BoardScroll" and "BoardHolder" (the boards
// themselves are bound in code). Boot (Boot.h) calls it, after the kit's own
// RegisterUIKitComponents.
namespace tenfold {

void RegisterPlayComponents();

}  // namespace tenfold
