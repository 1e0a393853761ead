#pragma once
// A higher room of play.
#include "play/input/Touch.h"
