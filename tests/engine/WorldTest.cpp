/*
 * Builds an empty world and steps it one sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(World, Builds) {
    engine::World w;
    w.Step(1.0 / 60);
}
