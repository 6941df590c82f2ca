/*
 * Refreshes the id, password and token in the login record, making one if there is none, and
 * leaves other fields such as the name alone.
 */
#include "accounts/login/LoginModel.h"

#include "net/rest/WebAuthInfo.h"

namespace CV::Framework::Login::Login2 {

const Domain::WebInfo& LoginModel::TakeCredentials(const HttpClient::WebAuthInfo& webAuthInfo) {
  if (!WebInfo) WebInfo.emplace();
  WebInfo->UserId = webAuthInfo.UserId;
  WebInfo->Password = webAuthInfo.Password().value_or("");
  WebInfo->AccessToken = webAuthInfo.AccessToken();
  return *WebInfo;
}

}  // namespace CV::Framework::Login::Login2
