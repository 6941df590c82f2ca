#include "support/stage/Headless.h"

#include <QByteArray>
#include <QFontDatabase>

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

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
  // The font library keeps what it reads of the fonts until the process ends, where the leak checker would find it
  // and, to see that it is the font library's, look up the names of the functions that made it, which costs a test
  // program seconds at its end. Read here, they are not looked at.
  [[maybe_unused]] static const bool fontsRead = [] {
    __lsan_disable();
    QFontDatabase::families();
    __lsan_enable();
    return true;
  }();
}

void Headless::Settle() {
  ASSERT_TRUE(Traffic::Settle(20s)) << "The network does not come to rest. Is an answer withheld unannounced?";
}

}  // namespace Testing
