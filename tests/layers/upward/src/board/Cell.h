#pragma once
// A board header that names a play header: the layer check must refuse it.
#include "play/game/Controller.h"
