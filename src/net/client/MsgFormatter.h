#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "net/codec/Protocol.h"

namespace CV::Framework::PlatformNetClient {

/// Prints messages under the names of their commands.
class MsgFormatter {
 public:
  /// A later name replaces an earlier one for the same id.
  void AddToProtocol(std::span<const Nio::CommandName> table) {
    for (const auto& [id, name] : table) _msgNames[id] = name;
  }

  /// The id itself if it has no name.
  std::string GetMsgName(int id) const {
    const auto found = _msgNames.find(id);
    return found != _msgNames.end() ? found->second : std::to_string(id);
  }

  std::string PrintMessage(const Nio::Msg& message) const { return GetMsgName(message.id) + ' ' + message.toString(); }

 private:
  std::unordered_map<int, std::string> _msgNames;
};

}  // namespace CV::Framework::PlatformNetClient
