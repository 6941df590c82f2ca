#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "bootstrap/GlobalInstaller.h"
#include "bootstrap/Options.h"
#include "net/connection/NetworkConfig.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/DesktopKeyService.h"
#include "platform/host/Application.h"
#include "platform/host/Stage.h"
#include "platform/json/ConfigAsset.h"
#include "platform/network/Tls.h"
#include "platform/scene/Scene.h"

namespace Plumtide {
namespace {

constexpr int Failure = 1;
constexpr int BadUsage = 2;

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

  const Stage stage({.Width = options.Width, .Height = options.Height});
  StartProject();
  // TODO(app): start the application flow in place of the gallery
  Scene::Prepare("Gallery")->Activate();
  Application::Run();
}

int Main(std::span<const std::string_view> arguments) try {
  const Options options = Options::Parse(arguments);
  if (options.ShowHelp) {
    fmt::print("{}", Options::Usage);
  } else if (options.ShowVersion) {
    fmt::print("Plumtide {}\n", Application::Version());
  } else {
    Play(options);
    FrameLoop::Shutdown();
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "plumtide: {}\n", error.what());
  return dynamic_cast<const OptionError*>(&error) != nullptr ? BadUsage : Failure;
}

}  // namespace
}  // namespace Plumtide

int main(int argc, char** argv) { return Plumtide::Main(std::vector<std::string_view>(argv + 1, argv + argc)); }
