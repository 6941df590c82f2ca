#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::SplashScreen::Preloading {

/// The framework's older installer of a whole project, which goes on to the splash scene by itself. Obsolete: the
/// game has its GlobalInstaller.
class MainInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;

 protected:
  virtual std::string SplashScreenName() const = 0;
  /// Binds the product's protocol.
  virtual void InstallNet(Container& container) = 0;
  /// The server of the login's config asset, unless a product has its own.
  virtual std::string WebUri() const;

 private:
  void Start() override;
};

}  // namespace CV::Framework::SplashScreen::Preloading
