#pragma once
#include "play/game/Controller.h"
