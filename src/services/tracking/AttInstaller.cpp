/*
 * Chooses the tracking manager at compile time, by whether the build is for Android, and binds it
 * under its interfaces, so that the code using it need not know which one it got.
 */
#include "services/tracking/AttInstaller.h"

#include "services/tracking/AttManager.h"

using CV::Framework::AppTrackingTransparency::Core::Managers::IAttManager;

namespace Plumtide::Scenes::Project {
namespace {

#ifdef __ANDROID__
using PlatformAttManager = CV::Framework::AppTrackingTransparency::Android::Managers::AndroidAttManager;
#else
using PlatformAttManager = CV::Framework::AppTrackingTransparency::Core::Managers::UnsupportedPlatformAttManager;
#endif

}  // namespace

void AttInstaller::InstallBindings(Container& container) {
  container.Bind<PlatformAttManager>().Only<IAttManager, IInitializable, IDisposable>().NonLazy();
}

}  // namespace Plumtide::Scenes::Project
