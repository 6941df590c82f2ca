#include "support/stage/Headless.h"

#include <QCoreApplication>

#include "platform/host/Application.h"
#include "support/Frames.h"

namespace Testing {

Headless::Headless() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application::Initialize();
  BeforeEachFrame().Subscribe(_scope, [] { QCoreApplication::processEvents(); });
}

}  // namespace Testing
