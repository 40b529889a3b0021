// The presentation's answers to what the game reports (game_events.h): the portrait's zoom
// on a pick, the sound cues of moves, promotions and checkmate, and the end-of-game window.
#pragma once

#include "game/game_events.h"

namespace vellara {

// The scene's listener; SceneCreate installs it.
GameEvents& SceneEvents();

}  // namespace vellara
