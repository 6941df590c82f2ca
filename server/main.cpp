/*
 * Starts a local server for the game socket and the web API, prints where to reach it and runs the
 * application's loop. Main turns the options into Settings and hands them to Serve, which prepares
 * the certificate and the ports, builds the LocalServer and keeps the ports it got. The settings
 * must be complete before the server is built, and its addresses can be printed only afterwards.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/host/Application.h"
#include "platform/host/CommandLine.h"
#include "platform/storage/Files.h"
#include "server/core/KeptPorts.h"
#include "server/core/LocalServer.h"
#include "server/core/PrivateFiles.h"

namespace Plumtide::Server {
namespace {

constexpr std::string_view Usage = R"(Usage: plumtide-server [OPTION]...
Serves Plumtide's game socket and web API on the loopback address, and prints their addresses.

  --port PORT       of the web API (default: the last start's, else any free one)
  --socket-port PORT
                    of the game socket (default: the last start's, else any
                    free one)
  --data-dir DIR    keep the accounts and the certificate in DIR (default: $XDG_DATA_HOME/plumtide/server)
  --seed NUMBER     draw the same cards and balls on every run
  --plain           speak http and ws, without TLS
  --skip-tutorial   let new accounts start as having finished the tutorial
  --players-win-first
                    let the bots call no bingo in a round until a player has
  --help            print this text
)";

Path CertificateFile(const Settings& settings) { return settings.DataFolder / "certificate.pem"; }

/// Made at the first start, and kept so that a client needs to be told of it only once.
Tls::Identity IdentityIn(const Settings& settings) {
  const Path keyFile = settings.DataFolder / "private-key.pem";
  PrivateFiles::MakeFolders(settings.DataFolder);
  // If either file is missing both are made anew, since a certificate works only with its own key.
  if (!Files::Exists(CertificateFile(settings)) || !Files::Exists(keyFile)) {
    const Tls::Identity identity = Tls::Identity::ForLoopback();
    Files::Write(keyFile, identity.PrivateKey);
    Files::Write(CertificateFile(settings), identity.Certificate);
  }
  return {Files::Read(CertificateFile(settings)), Files::Read(keyFile)};
}

void Serve(Settings settings, bool plain) {
  // The server has no window, so it must not ask for a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt reads the platform variable when its application is made, so it has to be set before this.
  Application::Initialize();
  if (!plain) settings.Identity = IdentityIn(settings);

  // The games that knew it find it again where it was.
  KeptPorts::Reuse(settings);
  const LocalServer server(settings);
  // The ports are asked of the server, because the settings may have left the choice open.
  KeptPorts::Keep(settings.DataFolder, server.WebPort(), server.SocketPort());
  if (!plain) fmt::print("ca-file {}\n", CertificateFile(settings).string());
  fmt::print("socket-port {}\nsocket-template {}\nweb-api {}\n", server.SocketPort(), server.SocketTemplate(),
             server.WebUrl());
  // Output to a pipe is buffered, so without this a program that waits for the addresses might not
  // see them while Run is busy.
  std::fflush(stdout);
  Application::Run();
}

void Main(CommandLine& arguments) {
  Settings settings{.DataFolder = Paths::Data() / "server"};
  bool plain = false;
  while (arguments.Next()) {
    if (arguments.Is("--help")) return fmt::print("{}", Usage);
    if (arguments.Is("--port")) {
      settings.Port = arguments.Number<std::uint16_t>();
    } else if (arguments.Is("--socket-port")) {
      settings.SocketPort = arguments.Number<std::uint16_t>();
    } else if (arguments.Is("--data-dir")) {
      // Made absolute at once, so a later change of the working directory cannot move it.
      settings.DataFolder = std::filesystem::absolute(arguments.Value());
    } else if (arguments.Is("--seed")) {
      // Takes effect during parsing, and so before Serve builds the server.
      Random::Seed(arguments.Number<std::uint32_t>());
    } else if (arguments.Is("--plain")) {
      plain = true;
    } else if (arguments.Is("--skip-tutorial")) {
      settings.SkipTutorial = true;
    } else if (arguments.Is("--players-win-first")) {
      settings.PlayersWinFirst = true;
    } else {
      arguments.RejectOption();
    }
  }
  Serve(std::move(settings), plain);
  // The server is a local of Serve and is gone by now, so the frame loop outlives it. With --help
  // neither Serve nor this is reached.
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace Plumtide::Server

int main(int argc, char** argv) { return Platform::RunProgram("plumtide-server", argc, argv, Plumtide::Server::Main); }
