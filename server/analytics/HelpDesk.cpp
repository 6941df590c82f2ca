#include "server/analytics/HelpDesk.h"

namespace Plumtide::Server {
namespace {

constexpr std::size_t MaxMessageLength = 2000;

constexpr std::string_view Welcome =
    "Hello, and thank you for writing to Plumtide support! We have your message, and one of us will answer you here "
    "as soon as we can.";
constexpr std::string_view Noted = "Thank you, we have added this to your conversation.";

}  // namespace

void HelpDesk::Initialize() {
  // The help desk knows a device by its conversation, not by the game's account, so it needs no token.
  _web->On("POST helpdesk/conversations/*/messages", this, &HelpDesk::Write);
}

Json HelpDesk::Write(const WebRequest& request) {
  const std::string& conversation = request.Path.at(2);
  const std::string body = request.Field("body");
  if (conversation.empty() || conversation.size() > 64 || body.empty() || body.size() > MaxMessageLength) {
    throw WebError::BadRequest("A message must have a conversation and a text of at most 2000 bytes");
  }
  if (!_conversations.contains(conversation) && _conversations.size() >= MaxConversations) {
    _conversations.erase(_conversations.begin());
  }
  auto& lines = _conversations[conversation];
  const bool first = lines.empty();
  lines.push_back(body);
  if (lines.size() > MaxLinesKept) lines.pop_front();
  return Json::Object({{"replies", Json::Array({std::string(first ? Welcome : Noted)})}});
}

}  // namespace Plumtide::Server
