#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "platform/host/Stage.h"
#include "support/DataFolder.h"
#include "support/LogWatch.h"
#include "support/stage/Headless.h"
#include "support/stage/Player.h"

namespace Testing {

/// A test with an empty data folder, a window of 1280 by 720 pixels, and a player in front of it.
class StageTest : public testing::Test {
 protected:
  /// Makes nodes from QML that is written in the test, with the kit imported.
  Ref<Node> Show(std::string_view qml, Ref<Node> parent = {});

  DataFolder data;
  Headless headless;
  Stage stage{{.DrawsFrames = false}};
  Player player;

 private:
  int _shown = 0;
};

}  // namespace Testing
