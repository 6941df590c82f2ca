#include "support/stage/Headless.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

// The leak checker's switch is there only in the builds that check for leaks; the thread sanitizer's has none.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#include <sanitizer/lsan_interface.h>
#define PLUMTIDE_CHECKS_LEAKS 1
#endif
#endif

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
  // Qt blinks a text field's caret on a timer of its own, which the stepped clock does not drive, so whether a capture
  // showed it would depend on how quickly the machine got there. Here it does not blink: it shows while the field has
  // the focus, as it does when it takes it.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  // The font library keeps what it reads of the fonts until the process ends, where the leak checker would find it
  // and, to see that it is the font library's, look up the names of the functions that made it, which costs a test
  // program seconds at its end. Read here, they are not looked at.
  [[maybe_unused]] static const bool fontsRead = [] {
#ifdef PLUMTIDE_CHECKS_LEAKS
    __lsan_disable();
#endif
    QFontDatabase::families();
#ifdef PLUMTIDE_CHECKS_LEAKS
    __lsan_enable();
#endif
    return true;
  }();
}

void Headless::Settle() {
  ASSERT_TRUE(Traffic::Settle(20s)) << "The network does not come to rest. Is an answer withheld unannounced?";
}

}  // namespace Testing
