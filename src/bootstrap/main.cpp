#include <fmt/format.h>

#include "bootstrap/GlobalInstaller.h"
#include "bootstrap/Options.h"
#include "net/connection/NetworkConfig.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/DesktopKeyService.h"
#include "platform/host/Application.h"
#include "platform/host/Stage.h"
#include "platform/json/ConfigAsset.h"
#include "platform/network/Tls.h"

namespace Plumtide {
namespace {

void TrustCaFile(const Path& file) {
  try {
    Tls::TrustFile(file);
  } catch (const std::runtime_error&) {
    throw OptionError(fmt::format("{} holds no PEM certificate", file.string()));
  }
}

void ApplyNetworkOptions(const Options& options) {
  if (options.CaFile) TrustCaFile(*options.CaFile);
  if (options.WebApi)
    OverrideConfigAsset("Framework/Configs/Login/ConnectionConfig", "_webApiEndpoint", *options.WebApi);
  if (options.SocketTemplate) {
    OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverrideWsTemplate", true);
    OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverridenWsTemplate", *options.SocketTemplate);
  }
}

void Play(const Options& options) {
  if (options.DataFolder) Paths::SetData(*options.DataFolder);
  Application::Initialize();
  ApplyNetworkOptions(options);
  KeyStore::UseService(std::make_shared<DesktopKeyService>());

  const auto speakers = AudioDevice::OpenSpeakers();
  const Stage stage({.Width = options.Width, .Height = options.Height});
  StartProject();
  Application::Run();
}

void Main(CommandLine& arguments) {
  const Options options = Options::Parse(arguments);
  if (options.ShowHelp) {
    fmt::print("{}", Options::Usage);
  } else if (options.ShowVersion) {
    fmt::print("Plumtide {}\n", Application::Version());
  } else {
    Play(options);
    FrameLoop::Shutdown();
  }
}

}  // namespace
}  // namespace Plumtide

int main(int argc, char** argv) { return Platform::RunProgram("plumtide", argc, argv, Plumtide::Main); }
