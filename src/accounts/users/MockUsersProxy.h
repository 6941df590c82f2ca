#pragma once

#include <string>

#include "accounts/users/UsersProxy.h"

namespace CV::Framework::Users::Rest {

/// A users proxy for trying the account screens without the server's say: removing single sign-on and cancelling the
/// account get made-up replies at once, while renames and the user record go to the server. No installer binds it.
class MockUsersProxy final : public UsersProxy {
 public:
  DESCRIBE_BASES(MockUsersProxy, UsersProxy)

 private:
  void OnInitialize() override;
  Task<> Rename(Requests::UserRenameRequestSignal request);
  void AnswerRemoveSsoInfoChange();
  void AnswerRemoveSso();
  void AnswerAccountCancel();
  void AnswerUnmarkArchive();

  /// One for the whole proxy: a later rename replaces it before an earlier one is answered.
  std::string _pendingNewUsername;
};

}  // namespace CV::Framework::Users::Rest
