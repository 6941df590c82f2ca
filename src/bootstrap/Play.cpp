/*
 * Sets up the game in a fixed order and runs it until drive returns. The data folder, the trusted
 * certificate and the overridden config values are in place before the project starts. The
 * speakers, the stage and the screen saver's inhibition are locals of Play, so they last for the
 * whole of drive and then go in reverse order.
 */
#include "bootstrap/Play.h"

#include <fmt/format.h>

#include "bootstrap/GlobalInstaller.h"
#include "net/connection/NetworkConfig.h"
#include "platform/assets/KeptPixels.h"
#include "platform/device/DesktopKeyService.h"
#include "platform/device/ScreenSaver.h"
#include "platform/host/Application.h"
#include "platform/host/Stage.h"
#include "platform/json/ConfigAsset.h"
#include "platform/network/Tls.h"
#include "platform/sound/AudioDevice.h"
#include "platform/storage/CompiledTemplates.h"

namespace Plumtide {
namespace {

void TrustCaFile(const Path& file) {
  try {
    Tls::TrustFile(file);
    Tls::ReadSystemCertificatesAhead();
  } catch (const std::runtime_error&) {
    // The failure becomes an OptionError that names the file, like the errors found while parsing.
    throw OptionError(fmt::format("{} holds no PEM certificate", file.string()));
  }
}

void ApplyNetworkOptions(const Options& options) {
  if (options.CaFile) TrustCaFile(*options.CaFile);
  if (options.WebApi)
    OverrideConfigAsset("Framework/Configs/Login/ConnectionConfig", "_webApiEndpoint", *options.WebApi);
  if (options.SocketTemplate) {
    // The template goes in together with its switch; without the option neither value is touched
    // here.
    OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverrideWsTemplate", true);
    OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverridenWsTemplate", *options.SocketTemplate);
  }
}

}  // namespace

void Play(const Options& options, const std::function<void()>& drive) {
  // Comes first, so that nothing below looks up the data folder before it is set.
  if (options.DataFolder) Paths::SetData(*options.DataFolder);
  Application::Initialize(
      CompiledTemplates::Prepare({Paths::Content() / "qml", Paths::Content() / "templates", Paths::Program()}));
  KeptPixels::PruneAhead();
  ApplyNetworkOptions(options);
  KeyStore::UseService(std::make_shared<DesktopKeyService>());

  const auto speakers = AudioDevice::OpenSpeakers();
  Stage stage({.Width = options.Width, .Height = options.Height, .Shown = false});
  // The screen never sleeps while the game runs.
  const ScreenSaverInhibition awake("Plumtide", "A game of bingo is being played");
  // The splash's shortest time starts with the project, and the window opens while it runs.
  StartProject();
  stage.Show();
  drive();
}

}  // namespace Plumtide
