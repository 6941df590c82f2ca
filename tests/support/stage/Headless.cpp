#include "support/stage/Headless.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include "platform/host/Application.h"
#include "platform/network/Traffic.h"
#include "support/Frames.h"

namespace Testing {

Headless::Headless() {
  Start();
  BeforeEachFrame().Subscribe(_scope, Settle);
}

void Headless::Start(const std::optional<Platform::Path>& compiledTemplates) {
  // A benchmark may draw on a display, with the renderer of a real game.
  if (!qEnvironmentVariableIsSet("PLUMTIDE_ON_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application::Initialize(compiledTemplates);
}

void Headless::Settle() {
  ASSERT_TRUE(Traffic::Settle(20s)) << "The network does not come to rest. Is an answer withheld unannounced?";
}

}  // namespace Testing
