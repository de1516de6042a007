#pragma once

#include <gmock/gmock.h>

#include "tests/support/world.h"

namespace pemo {

/// A test that plays in a world. It fails on any fault that it has not taken.
class WorldTest : public testing::Test, public World {
 protected:
  using World::World;

  void TearDown() override { EXPECT_THAT(faults(), testing::IsEmpty()); }
};

}  // namespace pemo
