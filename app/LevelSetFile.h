#pragma once
// The level set files are read by the game too (its level map): the reader lives there.
#include "game/progress/LevelSetFile.h"
