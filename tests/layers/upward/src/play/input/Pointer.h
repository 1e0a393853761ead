#pragma once
// A lower room that names a higher one: the check must refuse it.
#include "play/game/Controller.h"
