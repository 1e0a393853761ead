#pragma once
// StartupSteps: the managers' Initialize calls in the game's one fixed order,
// written once; Boot (Boot.h) runs them for the game and every test fixture.
// FrameSteps holds the matching frame order.
//
// A new manager takes one line in the table in StartupSteps.cpp, at its place
// in the order; the places of managers the game does not have yet are marked
// there.
//
// Before the call (Boot sees to it): the Context is current, the resource
// root is set (the configuration tables and texts are read first), the
// UIManager has its screen table and the SoundManager its output (nothing
// plays otherwise).

#include <string_view>
#include <vector>

namespace tenfold::StartupSteps {

// Initialises every manager in order. false when a step fails (the
// configuration tables did not load: the loader wrote the error line); the
// managers after it are left untouched.
bool InitializeManagers();

// The managers' names in the order they are initialised (for the log and tests).
std::vector<std::string_view> ManagerNames();

}  // namespace tenfold::StartupSteps
