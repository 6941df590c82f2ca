/*
 * Checks and keeps a player's details, and verifies the e-mail address by a link.
 * `SendVerification` makes a code, keeps its hash in the account and writes the link to a file;
 * `Verify` gets the code back, matches it against that hash and gives the gift. `VerificationHash`
 * joins the two: it is set while a link is open and cleared once the link is used or the address
 * changes.
 */
#include "server/accounts/Registration.h"

#include <chrono>

#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "server/core/PrivateFiles.h"
#include "server/core/Secrets.h"
#include "server/core/Settings.h"
#include "server/economy/Products.h"
#include "server/social/Gifts.h"

namespace Plumtide::Server {
namespace {

// Lengths are counted in bytes, so letters that take several bytes reach the limit sooner.
constexpr std::size_t LongestDetail = 64;
constexpr std::size_t LongestEmail = 254;
constexpr int EarliestBirthYear = 1900;

/// The fields of the form that a record keeps, besides the e-mail address.
constexpr std::string_view DetailFields[]{"firstName", "lastName", "street",      "houseNumber", "houseNumberAddition",
                                          "zipCode",   "city",     "province",    "country",     "birthDate",
                                          "shirtSize", "gender",   "phoneNumber", "method"};

// The form shows these texts as they come, as keys of the game's own texts.
constexpr const char* TooLong = "error_input_toolong";
constexpr const char* InvalidEmail = "error_input_invalidemail";
constexpr const char* EmailInUse = "error_input_emailinuse";
constexpr const char* InvalidBirthDate = "error_input_invalidbirthdate";
constexpr const char* InvalidPhoneNumber = "error_input_invalidphonenumber";
constexpr const char* InvalidGender = "error_input_invalidgender";

// `ok` knows the length of each month, leap years included: 29 February passes for 2000 but not
// for 1900. The comparisons with 1 turn down zero and negative numbers, which the casts to
// unsigned would otherwise hide.
bool IsDate(int day, int month, int year) {
  using namespace std::chrono;
  const int thisYear = static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  return month >= 1 && day >= 1 && year >= EarliestBirthYear && year <= thisYear && date.ok();
}

/// Day, month and year, as the form joins them.
bool IsBirthDate(const std::string& text) {
  // "5-11-1987" gives 5, 11 and 1987. With the year in front, as in "1987-11-5", there are three
  // numbers too, but 1987 is no day and 5 is too early a year.
  const std::vector<std::string> parts = Split(text, '-');
  if (parts.size() != 3) return false;
  const auto day = TryParse<int>(parts[0]);
  const auto month = TryParse<int>(parts[1]);
  const auto year = TryParse<int>(parts[2]);
  return day && month && year && IsDate(*day, *month, *year);
}

// Counts only digits and lets the usual signs stand anywhere: "(012) 345-67" has 8 digits and
// passes. Any other character, such as a letter, fails at once.
bool IsPhoneNumber(const std::string& text) {
  int digits = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c != '+' && c != ' ' && c != '-' && c != '(' && c != ')')
      return false;
  }
  return digits >= 4 && digits <= 16;
}

// Returns the first fault, or an empty text if there is none. Fields without a rule of their own
// are held to the length alone. The value must not be empty, since an empty birth date, phone
// number or gender would count as a fault; `SetDetails` leaves those out.
std::string DetailFault(std::string_view field, const std::string& value) {
  if (value.size() > LongestDetail) return TooLong;
  if (field == "birthDate" && !IsBirthDate(value)) return InvalidBirthDate;
  if (field == "phoneNumber" && !IsPhoneNumber(value)) return InvalidPhoneNumber;
  if (field == "gender" && value != "M" && value != "F") return InvalidGender;
  return "";
}

// No faults means success, so the same object serves both outcomes.
Json Answer(const Json& faults) {
  if (faults.Members().empty()) return Json::Object({{"result", true}});
  return Json::Object({{"result", false}, {"error", faults}});
}

}  // namespace

void Registration::Initialize() {
  _web->On("PUT users/{user}", this, &Registration::SetDetails);
  _web->On("POST users/{user}/emailtemplate/*", this, &Registration::SendVerification);
  // This handler gets no caller: a browser that follows the link need not be signed in, so the
  // code itself has to name the account.
  _web->On(fmt::format("GET {}/*", VerifyRoute), this, &Registration::Verify);
}

// Asks for exactly one "@" with something on both sides, so "a@b" is fit while "@b" and "a@b@c"
// are malformed. An address that `owner` already holds is fit for that account.
EmailStanding Registration::StandingOf(const Store& store, const std::string& email, const Account* owner) {
  const std::vector<std::string> halves = Split(email, '@');
  if (halves.size() != 2 || IsBlank(halves.front()) || IsBlank(halves.back()) || email.size() > LongestEmail)
    return EmailStanding::Malformed;
  const Account* holder = store.FindByEmail(email);
  return holder != nullptr && holder != owner ? EmailStanding::Taken : EmailStanding::Fit;
}

void Registration::ChangeEmail(Account& account, const std::string& email) {
  // A change of case alone is no change: the earlier spelling stays, and so does its verification.
  if (EqualsIgnoreCase(account.Email, email)) return;
  account.Email = email;
  account.EmailVerified = false;
  // Ends a link that was mailed to the former address, which would otherwise verify the new one.
  account.VerificationHash.clear();
}

Json Registration::SetDetails(Account& caller, const WebRequest& request) {
  // The form may leave the field out, but if it is there it must name the caller.
  if (const std::string user = request.Field("userId"); !user.empty() && user != std::to_string(caller.Id))
    throw WebError(403, WebError::NoAccess, "That is another user's account.");

  Json faults = Json::Object();
  const std::string email = request.Field("email");
  if (!email.empty()) {
    const EmailStanding standing = StandingOf(*_store, email, &caller);
    if (standing == EmailStanding::Malformed) faults.Set("email", InvalidEmail);
    if (standing == EmailStanding::Taken) faults.Set("email", EmailInUse);
  }
  // Faults are gathered for all fields instead of stopping at the first, so that one answer can
  // name them all.
  for (const std::string_view field : DetailFields) {
    const std::string value = request.Field(field);
    if (const std::string fault = value.empty() ? "" : DetailFault(field, value); !fault.empty())
      faults.Set(std::string(field), fault);
  }
  // Nothing has been written up to here, so one bad field leaves the whole account as it was.
  if (!faults.Members().empty()) return Answer(faults);

  if (!email.empty()) ChangeEmail(caller, email);
  // An empty field means no change, so this route cannot clear a detail once it is kept.
  for (const std::string_view field : DetailFields) {
    if (const std::string value = request.Field(field); !value.empty()) caller.Details[std::string(field)] = value;
  }
  return Answer(faults);
}

// The template only chooses the mail's looks, of which this server has one.
Json Registration::SendVerification(Account& caller, const WebRequest& request) {
  const std::string email = request.Field("email");
  if (caller.Email.empty() || !EqualsIgnoreCase(email, caller.Email))
    return Json::Object({{"result", false}, {"error", "That is not the address of this account."}});

  // The id goes in front so that `Verify` can find the account, as in "17-" followed by 32 hex
  // digits from 16 random bytes.
  const std::string code = fmt::format("{}-{}", caller.Id, ToHex(Crypto::RandomBytes(16)));
  // Only the hash is kept, so the link cannot be rebuilt from the account. It also replaces the
  // hash of an earlier code.
  caller.VerificationHash = Secrets::Hash(code);
  WriteMail(caller, fmt::format("{}/{}/{}", _web->Url(), VerifyRoute, code));
  return Json::Object({{"result", true}});
}

WebAnswer Registration::Verify(const WebRequest& request) {
  const std::string& code = request.Path.back();
  // A front part that is no number becomes 0; the hash below has to match in either case.
  const int id = TryParse<int>(Split(code, '-').front()).value_or(0);
  const Account* found = _store->Find(id);
  if (found == nullptr || found->VerificationHash.empty() || found->VerificationHash != Secrets::Hash(code))
    return {.Status = 404, .Body = "This link is not valid (any more).", .ContentType = "text/plain; charset=utf-8"};

  // Until here the account was only read; it is opened for change once the code has matched.
  Account& account = _store->Edit(id);
  // Makes the link work once: a second visit finds no hash and gets the 404.
  account.VerificationHash.clear();
  account.EmailVerified = true;
  // `exchange` sets the mark and returns what it was, so a later address that is verified too
  // brings no second gift.
  if (!std::exchange(account.HasRegistrationGift, true)) _gifts->GrantOnWeb(account, Products::RegistrationGiftBundle);
  return {.Body = "Thank you: your e-mail address is verified. Your gift waits in the game.",
          .ContentType = "text/plain; charset=utf-8"};
}

void Registration::WriteMail(const Account& account, const std::string& link) const {
  const std::string mail = fmt::format(
      "To: {}\nSubject: Please verify your e-mail address\n\nHello {},\n\nfollow this link to verify your address and "
      "to receive your gift:\n{}\n",
      account.Email, account.Name, link);
  const Path folder = _settings->DataFolder / FolderName;
  PrivateFiles::MakeFolders(folder);
  // Only the newest link works, so the mails before it are of no use: an account keeps one, however often it asks.
  for (const Path& earlier : Files::List(folder, fmt::format("-{}.txt", account.Id))) Files::Delete(earlier);
  // The name ends in a dash and the id, by which the loop above finds earlier mails; thanks to the
  // dash, account 7 does not match "-17.txt". Writing comes after that loop, which would otherwise
  // delete the new mail as well.
  Files::Write(folder / fmt::format("{}-{}.txt", Now(), account.Id), mail);
}

}  // namespace Plumtide::Server
