#pragma once

#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/stage.h"
#include "platform/files.h"

namespace pemo {

/// An empty stage on the packaged and the fixture resources. A test fails on any error or absent
/// resource that it leaves in the log.
class StageTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  StageTest() { files.addSearchPath(programDir() / "fixtures"); }

  void TearDown() override {
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_THAT(log.missingResources(), testing::IsEmpty());
  }

  Node& scene() { return stage.scene(); }
  void frames(long count) {
    while (count-- > 0) stage.update(kFrame);
  }
  void run(float seconds) { frames(std::lround(seconds / kFrame)); }

  Log log;
  Files files{programDir(), std::filesystem::temp_directory_path()};
  Stage stage{files, log};
};

}  // namespace pemo
