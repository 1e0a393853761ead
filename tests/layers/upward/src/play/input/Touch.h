#pragma once
// The lowest room of play.
