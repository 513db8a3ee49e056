// How the player gets from a game's path to the call of its Lua function `main`.
#pragma once

#include "PlayerOptions.h"

// Before the engine is made: tells it where the game's content is. Raises an Error when the path
// holds no game.
void PrepareLaunch(PlayerOptions& options);

// Once the engine is made: the game starts with the first frame.
void Launch(const PlayerOptions& options);
