#pragma once

#include "accounts/users/UsersSignals.h"
#include "net/rest/AccessTokenProxy.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}

namespace CV::Framework::Source {

enum class LogType { Users };
DESCRIBE_ENUM(LogType, Users)
/// For the account's removal and unlinking. Their flows log under types of their own, so no line uses these.
enum class UserLogType { UserDelete, RemoveSso };
DESCRIBE_ENUM(UserLogType, UserDelete, RemoveSso)

}  // namespace CV::Framework::Source

namespace CV::Framework::Users::Rest {

/// The web API's calls on the player's own account. Each request signal gets exactly one response signal.
class UsersProxy : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(UsersProxy, AccessTokenProxy)

 protected:
  Task<> QueryRenameInfo();
  Task<> QueryUserInfo();
  /// Gives the response without the new name, and does not send it.
  Task<Response::UserRenameResponseSignal> RequestRename(std::string name);
  /// Whether the server knows the player by this name.
  Task<bool> HoldsName(std::string name);
  void RenameStoredRecord(const std::string& name);

 private:
  void OnInitialize() override;
  std::string UserPath(std::string_view rest = "") const;

  Task<> Rename(Requests::UserRenameRequestSignal request);
  Task<> ModifyUserInfo(Requests::UserInfoModifyRequest request);
  Task<> ChangeInfoToRemoveSso(Requests::UserRemoveSsoInfoChangeRequest request);
  Task<> RemoveSso();
  Task<> QuerySsoConnections();

  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _dataService;
};

}  // namespace CV::Framework::Users::Rest
