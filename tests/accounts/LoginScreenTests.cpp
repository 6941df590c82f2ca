/*
 * Checks the plain rules behind the login screens: which emails and passwords are accepted, how a
 * form marks its fields, how escaped text is decoded and which message a username recovery reply
 * yields. Each test calls its function directly, with no scene, container or server around it. The
 * form check takes its input from the Text of its fields and leaves its verdict in their Error
 * values, so the tests read both the return value and the fields afterwards.
 */
#include <gtest/gtest.h>

#include "accounts/ui/CreateCorvaneUserPresenter.h"
#include "accounts/ui/CreateGuestUserPresenter.h"
#include "accounts/ui/ForgotPasswordPresenter.h"
#include "accounts/ui/LoginCVPresenter.h"
#include "accounts/ui/LoginFormRules.h"
#include "accounts/ui/RegisterGuestPresenter.h"
#include "accounts/ui/TermsOfServicePopupPresenter.h"
#include "accounts/web/LoginWebSignals.h"

using CV::Framework::Login::Rest::Response::UsernameRecoveryResponse;

namespace Testing {
namespace {

using namespace CV::Framework::Login;
using namespace CV::Framework::Login::UI;

TEST(EmailRule, TakesAWordAnAtSignAndDomainEndingsOfTwoOrThreeCharacters) {
  const struct {
    const char* email;
    bool valid;
  } cases[] = {
      {"ann@mail.org", true},
      {"ann.lee-b_2@mail-box.co.uk", true},
      {"ann@mail.de.at", true},
      {"jörg.müller@straße.de", true},  // word characters of any script
      {"ann@mail.info", false},         // the last part has four characters
      {"ann@mail", false},              // no dot after the at sign
      {"ann@mail.o", false},
      {"ann@mail.c-m", false},
      {"ann@sub.mail.o", false},
      {"@mail.org", false},
      {"ann@@mail.org", false},
      {"ann@.org", false},
      {"ann mail@mail.org", false},
      {"ann@mail.org ", false},  // the whole text must match
      {"", false},
  };
  // The address is added to the failure text because all rows share this one line, which alone
  // would not tell which of them failed.
  for (const auto& c : cases) EXPECT_EQ(MatchesEmailRule(c.email), c.valid) << c.email;
}

TEST(PasswordLength, ThreeCharactersPassAndTwoFail) {
  EXPECT_FALSE(IsShorterThanMinimum("abc"));
  EXPECT_TRUE(IsShorterThanMinimum("ab"));
  EXPECT_FALSE(IsShorterThanMinimum("äöü"));
}

TEST(EmailAndPasswordTwice, MarksEachFieldThatFailsAndRaisesAMarkThatStaysOnceMore) {
  // Each row holds the input and the three marks expected. A short password typed the same twice
  // marks both password fields, as with "ab" and "ab", while "abcd" repeated as "ab" marks only
  // the repeat. Three empty fields are all marked, although the two passwords agree.
  const struct {
    const char* email;
    const char* password;
    const char* repeat;
    bool emailMarked, passwordMarked, repeatMarked;
  } cases[] = {
      {"ann@mail.org", "abc", "abc", false, false, false}, {"ann@mail", "abc", "abc", true, false, false},
      {"ann@mail.org", "ab", "ab", false, true, true},     {"ann@mail.org", "abc", "abd", false, false, true},
      {"ann@mail.org", "abcd", "ab", false, false, true},  {"", "", "", true, true, true},
  };
  for (const auto& c : cases) {
    StringWithError email, password, repeat;
    email.Text = c.email;
    password.Text = c.password;
    repeat.Text = c.repeat;
    const bool passed = CheckEmailAndPasswordTwice(email, password, repeat);
    // The return value must agree with the marks: true exactly when no field carries one.
    EXPECT_EQ(passed, !c.emailMarked && !c.passwordMarked && !c.repeatMarked) << c.email;
    EXPECT_EQ(*email.Error, c.emailMarked) << c.email;
    EXPECT_EQ(*password.Error, c.passwordMarked) << c.password;
    EXPECT_EQ(*repeat.Error, c.repeatMarked) << c.repeat;
  }

  // A second try with the same fault marks the field again, so that its tooltip shows once more.
  StringWithError email, password, repeat;
  email.Text = "ann@mail";
  password.Text = "abc";
  repeat.Text = "abc";
  int raised = 0;
  const CV::Object watcher;
  // Counts only the notifications that set a mark, not those that clear it. If the second check
  // left a standing mark untouched, the count would stop at 1.
  email.Error.Changed().Subscribe(&watcher, [&raised](bool marked) { raised += marked ? 1 : 0; });
  CheckEmailAndPasswordTwice(email, password, repeat);
  CheckEmailAndPasswordTwice(email, password, repeat);
  EXPECT_EQ(raised, 2);
}

TEST(TermsText, EscapesBecomeTheCharactersTheyStandFor) {
  using Plumtide::Scenes::Login::Unescape;
  // In a raw string the backslash and the n are two separate characters, just as they stand in a
  // text table.
  EXPECT_EQ(Unescape(R"(one\ntwo)"), "one\ntwo");
  // An escape without a meaning of its own, such as the one before the dot, loses its backslash
  // and keeps its character.
  EXPECT_EQ(Unescape(R"(a\tb\\c\.d)"), "a\tb\\c.d");
  EXPECT_EQ(Unescape(R"(caf\u00e9 \u20ac)"), "café €");
  // Beyond the first 65536 characters a text table writes both halves of the UTF-16 pair; half a pair is no character.
  EXPECT_EQ(Unescape(R"(\ud83d\ude00 \ud83d \ude00)"), "\U0001F600 \uFFFD \uFFFD");
  // Too few hex digits make no code, so only the backslash goes and "u00" stays. A backslash at
  // the very end has nothing to escape and is kept.
  EXPECT_EQ(Unescape(R"(\u00 and a trailing \)"), "u00 and a trailing \\");
}

TEST(UsernameRecovery, TheDialogSaysWhatTheReplyHolds) {
  UsernameRecoveryResponse reply;
  reply.Success = true;
  EXPECT_EQ(ForgotPasswordPresenter::UsernameRecoveryMessage(reply),
            "Your username has been sent by email. Enter it to reset your password.");

  reply.Success = false;
  // A failure that carries no details gives an empty message.
  EXPECT_EQ(ForgotPasswordPresenter::UsernameRecoveryMessage(reply), "");
  reply.ErrorInfo = CV::Framework::HttpClient::Rest::ErrorInfo{.Code = 1202, .Message = "No such address"};
  EXPECT_EQ(ForgotPasswordPresenter::UsernameRecoveryMessage(reply), "1202 No such address");

  reply.ErrorMessage = CV::Framework::HttpClient::Rest::ErrorMessage{.ApiErrorMessage = "  "};
  // An ErrorMessage outranks the ErrorInfo set above even when it is blank: the result is empty
  // and not "1202 No such address".
  EXPECT_EQ(ForgotPasswordPresenter::UsernameRecoveryMessage(reply), "");
  reply.ErrorMessage->ApiErrorMessage = "Try later";
  EXPECT_EQ(ForgotPasswordPresenter::UsernameRecoveryMessage(reply), "Try later");
  reply.ErrorMessage->UserInputErrorMessages = {{{"email", "Unknown address"}, {"name", "Too short"}}};
  // Messages about single fields outrank the general "Try later". Their values are joined, each
  // closed by a line break, and the field names are dropped.
  EXPECT_EQ(ForgotPasswordPresenter::UsernameRecoveryMessage(reply), "Unknown address\nToo short\n");
}

}  // namespace
}  // namespace Testing
