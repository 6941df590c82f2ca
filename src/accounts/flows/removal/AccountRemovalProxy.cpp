#include "accounts/flows/removal/AccountRemovalProxy.h"

#include "accounts/users/UsersSignals.h"
#include "net/rest/WebAuthInfo.h"

using CV::Framework::Users::AccountRemoval::Rest::Requests::AccountCancelRequest;
using CV::Framework::Users::AccountRemoval::Rest::Responses::AccountCancelResponse;
using CV::Framework::Users::Rest::Requests::UserUnmarkArchiveRequest;
using CV::Framework::Users::Rest::Response::UserUnmarkArchiveResponse;

namespace CV::Framework::Users::Rest::DataTransferObject {
namespace {

struct AccountCancellationResponseDto {
  DESCRIBE(AccountCancellationResponseDto, (), (MarkedForCancel, EmailSentToUser))
  static constexpr JsonName JsonNames[]{{"MarkedForCancel", "accountMarkedForCancel"},
                                        {"EmailSentToUser", "emailSentToUser"}};
  bool MarkedForCancel = false;
  bool EmailSentToUser = false;
};

struct UserUnmarkArchiveResponseDto {
  DESCRIBE(UserUnmarkArchiveResponseDto, (), (Success, Error))
  static constexpr JsonName JsonNames[]{{"Success", "success"}, {"Error", "error"}};
  bool Success = false;
  std::string Error;
};

}  // namespace
}  // namespace CV::Framework::Users::Rest::DataTransferObject

namespace CV::Framework::Users::AccountRemoval::Rest {

using Users::Rest::DataTransferObject::AccountCancellationResponseDto;
using Users::Rest::DataTransferObject::UserUnmarkArchiveResponseDto;

void AccountRemovalProxy::OnInitialize() {
  SignalSubscriber->Subscribe<AccountCancelRequest>(this, &AccountRemovalProxy::CancelAccount);
  SignalSubscriber->Subscribe<UserUnmarkArchiveRequest>(this, &AccountRemovalProxy::UnmarkArchive);
}

std::string AccountRemovalProxy::UserPath(std::string_view rest) const {
  return fmt::format("users/{0}/{1}", _webAuthInfo->UserId, rest);
}

Task<> AccountRemovalProxy::CancelAccount() {
  const auto reply = co_await PostRequestWithToken<AccountCancellationResponseDto>(UserPath("account/cancel"));
  auto response = HttpClient::ResponseFor<AccountCancelResponse>(reply.Error);
  // A reply that says neither that the account is marked nor that a mail went out has deleted nothing.
  const bool done = reply.Value && (reply.Value->MarkedForCancel || reply.Value->EmailSentToUser);
  if (reply.Succeeded() && !done) {
    response.Success = false;
    response.ErrorInfo = HttpClient::Rest::ErrorInfo{.Type = HttpClient::Rest::ErrorType::Api,
                                                     .Message = "The account has not been marked for cancellation"};
  }
  SignalSender->Send(response);
}

Task<> AccountRemovalProxy::UnmarkArchive() {
  const auto reply = co_await PostRequestWithToken<UserUnmarkArchiveResponseDto>(UserPath("archive/unmark"));
  auto response = HttpClient::ResponseFor<UserUnmarkArchiveResponse>(reply.Error);
  if (reply.Value) {
    response.Success = reply.Value->Success;
    if (!reply.Value->Error.empty()) {
      response.ErrorInfo =
          HttpClient::Rest::ErrorInfo{.Type = HttpClient::Rest::ErrorType::Api, .Message = reply.Value->Error};
    }
  }
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Users::AccountRemoval::Rest
