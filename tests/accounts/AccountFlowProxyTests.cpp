/*
 * Checks how account requests sent as signals become web requests, and how the replies become
 * responses. One fixture binds the proxies of three flows and feeds them prepared reply bodies
 * through Ask; the other binds a mock proxy that answers without the network. The last test calls
 * plain helper functions that turn errors and e-mail fields into what a user may see, and needs no
 * fixture.
 */
#include <gmock/gmock.h>

#include "accounts/flows/removal/AccountRemovalManager.h"
#include "accounts/flows/removal/AccountRemovalProxy.h"
#include "accounts/flows/signup/SignUpWithEmailProxy.h"
#include "accounts/flows/signup/SigningUpWithEmailStateBehaviors.h"
#include "accounts/flows/unlinking/SsoUnlinkingProxy.h"
#include "accounts/users/MockUsersProxy.h"
#include "accounts/users/UsersSignals.h"
#include "support/LogWatch.h"
#include "support/network/WebApi.h"

using CV::Framework::Users::Rest::Requests::UserRemoveSsoInfoChangeRequest;
using CV::Framework::Users::Rest::Requests::UserRemoveSsoRequest;
using CV::Framework::Users::Rest::Requests::UserUnmarkArchiveRequest;
using CV::Framework::Users::Rest::Response::UserInfoModifyResponse;
using CV::Framework::Users::Rest::Response::UserRemoveSsoInfoChangeResponse;
using CV::Framework::Users::Rest::Response::UserRemoveSsoResponse;
using CV::Framework::Users::Rest::Response::UserUnmarkArchiveResponse;
using CV::Framework::Users::SsoUnlinking::Rest::Responses::SsoUnlinkResponse;

namespace Testing {
namespace {

using namespace CV::Framework::Users;

struct AccountFlowProxies : WebApiTest {
  AccountFlowProxies() {
    Services->Bind<AccountRemoval::Rest::AccountRemovalProxy>();
    Services->Bind<SsoUnlinking::Rest::SsoUnlinkingProxy>();
    Services->Bind<SigningUpWithEmail::Rest::SignUpWithEmailProxy>();
    Services->Start();
    // User 7 is the one in the expected paths, such as /users/7/account/cancel, so the two have to
    // change together.
    Auth().SetAuthData(7, "sealed");
  }
};

TEST_F(AccountFlowProxies, AnAccountCountsAsCancelledOnlyWhenTheReplySaysSo) {
  const auto cancel = [&](std::string body) {
    return Ask<AccountRemoval::Rest::Responses::AccountCancelResponse>(
        AccountRemoval::Rest::Requests::AccountCancelRequest{}, "/users/7/account/cancel", std::move(body));
  };
  // Either flag is enough: the account is marked, or an e-mail has been sent to the user.
  EXPECT_TRUE(cancel(R"({"accountMarkedForCancel":true})").Success);
  EXPECT_TRUE(cancel(R"({"accountMarkedForCancel":false,"emailSentToUser":true})").Success);
  // A missing flag counts as false. These bodies carry no error of their own, yet the refused
  // response must have one of type Api.
  for (const char* reply : {"{}", R"({"accountMarkedForCancel":false,"emailSentToUser":false})"}) {
    const auto refused = cancel(reply);
    EXPECT_FALSE(refused.Success) << reply;
    EXPECT_EQ(refused.ErrorInfo.value().Type, CV::Framework::HttpClient::Rest::ErrorType::Api);
  }
}

TEST_F(AccountFlowProxies, AProviderIsUnlinkedByItsNameInLowerCase) {
  const auto unlink = [&](SsoUnlinking::SsoProvider provider, std::string body) {
    return Ask<SsoUnlinkResponse>(SsoUnlinking::Rest::Requests::SsoUnlinkRequest{.Provider = provider},
                                  "/users/7/sso/disconnect", std::move(body));
  };
  EXPECT_TRUE(unlink(SsoUnlinking::SsoProvider::Facebook, R"({"result":true})").Success);
  // The request is given the enum value; the lower-case name is what has to arrive in the form
  // field.
  EXPECT_EQ(web.Requests().back().Field("ssoProvider"), "facebook");

  // The refusal gives no reason, so the response falls back on a general message.
  const auto refused = unlink(SsoUnlinking::SsoProvider::Apple, R"({"result":false})");
  EXPECT_EQ(web.Requests().back().Field("ssoProvider"), "apple");
  EXPECT_FALSE(refused.Success);
  EXPECT_EQ(refused.ErrorInfo.value().Message, "Something went wrong");
  // The general message is shown bare, while an error with a code gets it in front: code 42 and
  // "No" give "42: No".
  EXPECT_EQ(SsoUnlinking::UnlinkError(refused.ErrorInfo), "Something went wrong");
  EXPECT_EQ(SsoUnlinking::UnlinkError(CV::Framework::HttpClient::Rest::ErrorInfo{.Code = 42, .Message = "No"}),
            "42: No");
}

TEST_F(AccountFlowProxies, TheNewPasswordBringsTheCredentialOfLaterSignIns) {
  const auto response = Ask<SigningUpWithEmail::Rest::Responses::EncryptedPasswordResponse>(
      SigningUpWithEmail::Rest::Requests::EncryptedPasswordRequest{.Login = "Pearl", .Password = "tidepool-7"},
      "/login", R"({"result":true,"userID":7,"userName":"Pearl","encryptedPassword":"sealed-2"})");
  EXPECT_TRUE(response.Success);
  EXPECT_EQ(response.UserName, "Pearl");
  // Differs from the "sealed" that the fixture signed in with, so it can only have come from the
  // reply.
  EXPECT_EQ(response.EncryptedPassword, "sealed-2");
  EXPECT_EQ(web.Requests().back().Field("password"), "tidepool-7");
  // The password has to be in the request but must not turn up in the log.
  EXPECT_FALSE(WasLogged("tidepool-7"));
}

struct MockUsers : WebApiTest {
  MockUsers() {
    Services->Bind<CV::Framework::Users::Rest::MockUsersProxy>();
    Services->Start();
    Auth().SetAuthData(7, "sealed");
  }

  template <class Response, class Request>
  const Response& AnsweredAtOnce(const Request& request) {
    // Recording starts before the request is sent, because the answer is expected within Send
    // itself; no frame is stepped in between.
    const auto& responses = Record<Response>();
    Signals->Send(request);
    EXPECT_EQ(responses.size(), 1u);
    return responses.back();
  }
};

TEST_F(MockUsers, DetachingAndUnmarkingSucceedAtOnceWhileACancellationIsRefused) {
  EXPECT_TRUE(AnsweredAtOnce<UserRemoveSsoResponse>(UserRemoveSsoRequest{}).Success);
  EXPECT_TRUE(AnsweredAtOnce<UserRemoveSsoInfoChangeResponse>(UserRemoveSsoInfoChangeRequest{}).Success);
  EXPECT_TRUE(AnsweredAtOnce<UserUnmarkArchiveResponse>(UserUnmarkArchiveRequest{}).Success);
  const auto& cancel = AnsweredAtOnce<AccountRemoval::Rest::Responses::AccountCancelResponse>(
      AccountRemoval::Rest::Requests::AccountCancelRequest{});
  EXPECT_FALSE(cancel.Success);
  // Unlike the refusal of the real proxy, this one has no ErrorInfo, so whoever handles a refused
  // cancellation must allow for its absence.
  EXPECT_FALSE(cancel.ErrorInfo.has_value());
  // The mock must answer by itself; one recorded web request would mean that something got through
  // to the network layer.
  EXPECT_TRUE(web.Requests().empty());
}

TEST(SignUpError, TheFirstFieldErrorWinsOverTheCodeAndTheMessage) {
  UserInfoModifyResponse response;
  // A response without any error gives no text at all.
  EXPECT_EQ(SigningUpWithEmail::SignUpError(response), std::nullopt);
  response.ErrorInfo = CV::Framework::HttpClient::Rest::ErrorInfo{.Code = 3, .Message = "Taken"};
  EXPECT_EQ(SigningUpWithEmail::SignUpError(response), "3 Taken");
  // ErrorInfo is still set from the step before, so "In use" shows that field errors come first.
  // Of the two fields, the e-mail's error is the one taken.
  response.Errors = TextMap{{"email", "In use"}, {"password", "Weak"}};
  EXPECT_EQ(SigningUpWithEmail::SignUpError(response), "In use");
  // The word FALSE and a text of blanks both stand for having no address.
  EXPECT_EQ(AccountRemoval::UsableEmail("FALSE"), std::nullopt);
  EXPECT_EQ(AccountRemoval::UsableEmail("  "), std::nullopt);
  EXPECT_EQ(AccountRemoval::UsableEmail("a@b.de"), "a@b.de");
}

}  // namespace
}  // namespace Testing
