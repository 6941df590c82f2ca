/*
 * Answers account requests partly with made-up replies and partly through the server calls
 * inherited from UsersProxy. OnInitialize decides which request goes where. The made-up answers
 * are sent within the handler, without any wait, while a rename awaits the server and then updates
 * the stored record before its response goes out.
 */
#include "accounts/users/MockUsersProxy.h"

#include "accounts/flows/removal/AccountRemovalProxy.h"
#include "framework/core/signals/SignalBus.h"

using CV::Framework::Users::Rest::Requests::UserInfoRequest;
using CV::Framework::Users::Rest::Requests::UserRemoveSsoInfoChangeRequest;
using CV::Framework::Users::Rest::Requests::UserRemoveSsoRequest;
using CV::Framework::Users::Rest::Requests::UserRenameInfoRequest;
using CV::Framework::Users::Rest::Requests::UserRenameRequestSignal;
using CV::Framework::Users::Rest::Requests::UserUnmarkArchiveRequest;
using CV::Framework::Users::Rest::Response::UserRemoveSsoInfoChangeResponse;
using CV::Framework::Users::Rest::Response::UserRemoveSsoResponse;
using CV::Framework::Users::Rest::Response::UserUnmarkArchiveResponse;

namespace CV::Framework::Users::Rest {

void MockUsersProxy::OnInitialize() {
  // Its own handlers stand in for those of the real proxy, which are not subscribed.
  AccessTokenProxy::OnInitialize();  // NOLINT(bugprone-parent-virtual-call)
  // This handler and QueryUserInfo are inherited, so these two requests behave as they do in the
  // real proxy.
  SignalSubscriber->Subscribe<UserRenameInfoRequest>(this, &MockUsersProxy::QueryRenameInfo);
  SignalSubscriber->Subscribe(this, &MockUsersProxy::Rename);
  SignalSubscriber->Subscribe<UserInfoRequest>(this, &MockUsersProxy::QueryUserInfo);
  SignalSubscriber->Subscribe<UserRemoveSsoInfoChangeRequest>(this, &MockUsersProxy::AnswerRemoveSsoInfoChange);
  SignalSubscriber->Subscribe<UserRemoveSsoRequest>(this, &MockUsersProxy::AnswerRemoveSso);
  SignalSubscriber->Subscribe<AccountRemoval::Rest::Requests::AccountCancelRequest>(
      this, &MockUsersProxy::AnswerAccountCancel);
  // If the account removal's proxy listened at the same time, one request would get two answers.
  SignalSubscriber->Subscribe<UserUnmarkArchiveRequest>(this, &MockUsersProxy::AnswerUnmarkArchive);
}

Task<> MockUsersProxy::Rename(UserRenameRequestSignal request) {
  _pendingNewUsername = request.Username;
  auto response = co_await RequestRename(request.Username);
  if (response.Success) {
    RenameStoredRecord(_pendingNewUsername);
    // RequestRename leaves the new name out of its response, so it is filled in here, and only for
    // a rename that succeeded.
    response.NewUserName = _pendingNewUsername;
  }
  // Unlike UsersProxy::Rename, this sends no UserRenamedSignal and does not ask the server for the
  // name when the call got no answer.
  SignalSender->Send(response);
}

void MockUsersProxy::AnswerRemoveSsoInfoChange() {
  // The handler takes no argument, so the e-mail and password in the request have no influence on
  // the reply.
  SignalSender->Send(HttpClient::ResponseFor<UserRemoveSsoInfoChangeResponse>(std::nullopt));
}

void MockUsersProxy::AnswerRemoveSso() {
  SignalSender->Send(HttpClient::ResponseFor<UserRemoveSsoResponse>(std::nullopt));
}

void MockUsersProxy::AnswerAccountCancel() {
  // The made-up reply marks nothing for cancellation, so it is a refusal.
  auto response = HttpClient::ResponseFor<AccountRemoval::Rest::Responses::AccountCancelResponse>(std::nullopt);
  response.Success = false;
  SignalSender->Send(response);
}

void MockUsersProxy::AnswerUnmarkArchive() {
  SignalSender->Send(HttpClient::ResponseFor<UserUnmarkArchiveResponse>(std::nullopt));
}

}  // namespace CV::Framework::Users::Rest
