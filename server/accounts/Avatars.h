#pragma once

#include "server/core/Module.h"

namespace Plumtide::Server {

/// Serves a picture for any name, and takes the players' own.
class Avatars final : public Module {
 public:
  void Initialize() override;

 private:
  void CheckKept();
  WebAnswer Picture(const WebRequest& request);
  WebAnswer Preset(const WebRequest& request);
  /// Off the thread that serves everybody: the upload decoded, and drawn anew as the square that is kept.
  static WebApi::WorkResult Decode(const WebRequest& request);
  Json Upload(Account& caller, const WebRequest& request, const WebApi::WorkResult& square);
  Json Remove(Account& caller, const WebRequest& request);

  /// By file name.
  std::map<std::string, Path> _presets;
  std::vector<Path> _faces;
};

}  // namespace Plumtide::Server
