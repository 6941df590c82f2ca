#pragma once

#include "accounts/users/UsersSignals.h"
#include "net/rest/AccessTokenProxy.h"

namespace CV::Framework::Core {
class IPersistenceDataService;
}

namespace CV::Framework::Users {

enum class LogType { Users };
DESCRIBE_ENUM(LogType, Users)

/// The web API's calls on the player's own account. Each request signal gets exactly one response signal.
class UsersProxy final : public HttpClient::AccessTokenProxy {
 public:
  DESCRIBE_BASES(UsersProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  std::string UserPath(std::string_view rest = "") const;

  Task<> QueryRenameInfo();
  Task<> Rename(UserRenameRequestSignal request);
  void RenameStoredRecord(const std::string& name);
  Task<> QueryUserInfo();
  Task<> ModifyUserInfo(UserInfoModifyRequest request);
  Task<> ChangeInfoToRemoveSso(UserRemoveSsoInfoChangeRequest request);
  Task<> RemoveSso();
  Task<> QuerySsoConnections();

  Inject<IPersistenceDataService> _dataService;
};

}  // namespace CV::Framework::Users
