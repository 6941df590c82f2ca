/*
 * Checks how the account requests turn server replies into results, and what they send and log.
 * The fixture binds the proxies into a container, starts it and signs in as user 7. The tests then
 * script replies on a fake web server, await a call and look at its result or at the recorded
 * request. The local checks of addresses and passwords at the end need neither fixture nor server.
 */
#include <gmock/gmock.h>

#include "accounts/users/AccountChecks.h"
#include "accounts/users/SsoInfoService.h"
#include "accounts/users/UsersProxy.h"
#include "accounts/web/LoginProxy.h"
#include "accounts/web/PlatformConfigProxy.h"
#include "framework/core/shared/LoginSignals.h"
#include "support/LogWatch.h"
#include "support/network/WebApi.h"

using CV::Framework::Login::Login2::GameConfig;
using CV::Framework::Login::Rest::LoginProxy;
using CV::Framework::Login::Rest::Requests::PasswordResetRequest;
using CV::Framework::Login::Rest::Response::PasswordResetResponse;
using CV::Framework::Users::Common::EmailValidator;
using CV::Framework::Users::Common::PasswordStrengthChecker;
using CV::Framework::Users::Rest::UsersProxy;
using CV::Framework::Users::Rest::DataTransferObject::ProfileState;
using CV::Framework::Users::Rest::Requests::UserInfoModifyRequest;
using CV::Framework::Users::Rest::Requests::UserInfoRequest;
using CV::Framework::Users::Rest::Response::UserInfoModifyResponse;
using CV::Framework::Users::Rest::Response::UserInfoResponse;

namespace Testing {
namespace {

using namespace CV::Framework::Login;
using namespace CV::Framework::Users;

struct AccountProxies : WebApiTest {
  AccountProxies() {
    Services->Bind<PlatformConfigProxy>();
    Services->Bind<LoginProxy>();
    Services->Bind<UsersProxy>();
    Services->Bind<SsoInfoService>();
    Services->Start();
    // These two values come back in the tests: 7 in the paths and user records, "sealed" as the
    // old password of a change.
    Auth().SetAuthData(7, "sealed");
  }
};

TEST_F(AccountProxies, APlatformConfigWithoutGamesIsAFailure) {
  // The two replies are served in turn, the first to the first request and the second to the next.
  web.On("/platformconfig", {{.Body = R"({"success":true})"},
                             {.Body = R"({"games":{"rooms":[{"port":9}],"features":{"friendlist":false}}})"}});
  const auto proxy = Services->Resolve<PlatformConfigProxy>();
  // The flag "success" is not enough: without "games" the reply counts as unreadable data.
  EXPECT_EQ(Await(proxy->RequestConfig()).Error.value().Type, ErrorType::Data);

  const GameConfig config = Await(proxy->RequestConfig()).Value.value();
  EXPECT_EQ(config.Rooms.at(0).Port, 9);
  EXPECT_EQ(config.FeatureStates.value().FriendList, false);
  // The reply does not name this feature, so it must not come out as set.
  EXPECT_FALSE(config.FeatureStates.value().Payment);
}

TEST_F(AccountProxies, APasswordResetIsReadFromAnyDepth) {
  const auto reset = [&](std::string body) {
    return Ask<PasswordResetResponse>(PasswordResetRequest{.Username = "Pearl"}, "/userdetails/forgotpassword", body);
  };
  EXPECT_TRUE(reset(R"({"result":true,"error":null})").Success);

  // The details lie one level down here, inside "errorData", and must be found as well as those at
  // the top.
  const auto refused = reset(R"({"errorData":{"status":"404","message":"Unknown name"}})");
  EXPECT_FALSE(refused.Success);
  EXPECT_EQ(refused.ErrorInfo.value().Message, "Unknown name");

  // A status may come as text, as "404" does above, but "odd" is no number. That makes the reply a
  // data error even though its result is true.
  EXPECT_EQ(reset(R"({"result":true,"status":"odd"})").ErrorInfo.value().Type, ErrorType::Data);
}

TEST_F(AccountProxies, TheUserRecordMustComeAlone) {
  const auto info = [&](std::string body) {
    // The request names user 1, yet the path holds 7: the record asked for is that of the
    // signed-in user.
    return Ask<UserInfoResponse>(UserInfoRequest{.UserId = 1}, "/users/7", body);
  };
  const auto user = info(R"({"users":[{"userID":7,"completeProfile":{"state":"force"}}]})").UserInfo.value();
  EXPECT_EQ(user.CompleteProfileInfo.value().State, ProfileState::force);

  const auto refused = info(R"({"result":false,"error":"No"})");
  EXPECT_FALSE(refused.Success);
  // A refusal holds no user at all, so the id can only come from the sign-in.
  EXPECT_EQ(refused.UserInfo.value().UserId, 7);

  // Announced before the call that logs it. A list that does not hold exactly one user is a
  // failure, even if the server reports no error.
  ExpectError("users/7: user count = 0, 1 is expected");
  EXPECT_FALSE(info(R"({"users":[]})").Success);
}

TEST_F(AccountProxies, AChangeSendsOnlyWhatIsGivenAndNeverLogsAPassword) {
  const auto response = Ask<UserInfoModifyResponse>(UserInfoModifyRequest{.Email = " ", .Password = "seashell-9"},
                                                    "/users", R"({"result":false,"error":"Too weak"})");
  // The error names no field, so it is filed under an empty key.
  EXPECT_EQ(response.Errors.value().at(""), "Too weak");
  const auto sent = web.RequestsTo("/users").at(0);
  // The email given was a single space, which counts as not given and is left out of the request.
  EXPECT_FALSE(sent.Field("email"));
  // The caller does not pass the old password; it is taken from the sign-in data.
  EXPECT_EQ(sent.Field("oldPassword"), "sealed");
  EXPECT_FALSE(WasLogged("seashell-9") || WasLogged("sealed"));
}

TEST_F(AccountProxies, TheLinksAreAskedForOnceUntilTheyMayHaveChanged) {
  web.On("/users/7/sso", {{.Body = R"({"sso":{"FacebookConnect":true,"AppleLogin":false}})"}});
  const auto service = Services->Resolve<ISsoInfoService>();
  // The result is dropped on purpose: this call starts the request, and the next one must share it
  // instead of sending another.
  service->GetSsoConnectionInfo();
  const SsoConnectionInfo info = Await(service->GetSsoConnectionInfo()).value();
  EXPECT_TRUE(info.AnySsoConnected && info.FacebookConnected && !info.AppleConnected);
  EXPECT_TRUE(service->GetSsoConnectionInfo().IsCompleted());
  EXPECT_EQ(web.RequestsTo("/users/7/sso").size(), 1);

  // A login may bring another user, so the answer kept so far no longer counts and the next call
  // asks anew.
  Signals->SendEmpty<LoginOkSignal>();
  const auto overtaken = service->GetSsoConnectionInfo();
  Signals->SendEmpty<LoginOkSignal>();
  // The second login came while this question was still open, so it ends without a value rather
  // than with links that may belong to the earlier login.
  EXPECT_FALSE(overtaken.Result());
}

TEST(AccountChecks, WantOneAtSignInsideAndEightCharacters) {
  // No dot is needed after the at sign, so this rule is looser than the one of the login form.
  EXPECT_TRUE(EmailValidator().IsValid("a@b"));
  // These have no at sign, one at the start, one at the end, or two.
  for (const char* address : {"", "ab", "@b", "a@", "a@b@c"})
    EXPECT_FALSE(EmailValidator().IsValid(address)) << address;
  // Seven characters that take 14 bytes in UTF-8: a count of bytes would let them pass.
  EXPECT_FALSE(PasswordStrengthChecker().Check("äöüäöüä").MeetsMinRequirements);
  EXPECT_TRUE(PasswordStrengthChecker().Check("12345678").MeetsMinRequirements);
}

}  // namespace
}  // namespace Testing
