#include "server/analytics/HelpDesk.h"

#include "platform/text/Strings.h"

namespace Plumtide::Server {
namespace {

constexpr std::size_t MaxMessageLength = 2000;

struct Answers {
  std::string_view Welcome;
  std::string_view Noted;
};

constexpr Answers English{
    "Hello, and thank you for writing to Plumtide support! We have your message, and one of us will answer you here "
    "as soon as we can.",
    "Thank you, we have added this to your conversation."};
constexpr Answers German{
    "Hallo, und danke, dass du dem Plumtide-Support schreibst! Wir haben deine Nachricht, und einer von uns antwortet "
    "dir hier, so bald wir können.",
    "Danke, wir haben das zu deinem Gespräch hinzugefügt."};

/// In the language that the game names, and in English when support does not speak it.
const Answers& AnswersIn(std::string_view language) { return language == "de" ? German : English; }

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
  const Answers& answers = AnswersIn(ToLower(request.Field("language")));
  return Json::Object({{"replies", Json::Array({std::string(first ? answers.Welcome : answers.Noted)})}});
}

}  // namespace Plumtide::Server
