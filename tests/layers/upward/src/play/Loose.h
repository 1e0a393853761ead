#pragma once
// A file of a layer with rooms that sits in none of them, naming a room: the
// check reports it once and goes on.
#include "play/game/Controller.h"
