/*
 * Writes the marks of a mail table to a JSON file named after the user and reads them back as a
 * map keyed by mail id, giving an empty map wherever nothing usable is found.
 */
#include "social/inbox/MailFlagStore.h"

#include "framework/core/logging/CVLog.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"
#include "platform/text/Dates.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Inbox {

Json MailLocalStoredInfo::ToJson() const {
  return Json::Object({{"HasRead", HasRead},
                       {"HasBeenDeleted", HasBeenDeleted},
                       {"ExpirationDate", FormatUtc(ExpirationDate, "yyyy-MM-dd'T'HH:mm:ss'Z'")}});
}

namespace MailFlagStore {
namespace {

Path FileOf(int userId) { return Paths::Data() / fmt::format("InboxStoredData{0}", userId); }

}  // namespace

StoredMailFlags Load(int userId) {
  if (userId == 0) {
    CVLog::LogError(InboxLogType::Inbox, "Tried to load local stored mail data before user id was assigned");
    return {};
  }
  const std::string text = Files::TryRead(FileOf(userId)).value_or("");
  if (IsBlank(text)) return {};
  try {
    return FromJson<StoredMailFlags>(Json::Parse(text));
  } catch (const JsonError& error) {
    CVLog::LogError(InboxLogType::Inbox, "Error during deserializing local mail data:\n{0}", error.what());
    // Left in place, the same text would fail again at each load until a save replaced it.
    Files::Delete(FileOf(userId));
    return {};
  }
}

void Save(int userId, const MailTable& mails) {
  if (userId <= 0) return;
  StoredMailFlags flags;
  for (const auto& [id, mail] : mails) {
    // The file is rebuilt from the table, so skipping a mail also drops its old entry: a read mail
    // that has not expired is kept, an unread and undeleted one is not.
    if (mail->Expired() || !(*mail->Read || *mail->HasBeenDeleted)) continue;
    flags[id] = {*mail->Read, *mail->HasBeenDeleted, mail->ExpirationDate};
  }
  try {
    Files::Write(FileOf(userId), ToJson(flags).Dump());
  } catch (const std::filesystem::filesystem_error& error) {
    CVLog::LogException(error);
  }
}

}  // namespace MailFlagStore
}  // namespace CV::Framework::Inbox
