/*
 * Answers the web requests about accounts: making guests, registering, signing in, renaming,
 * linking providers and cancelling. Initialize ties each path to a handler, which reads the
 * request's fields, looks accounts up in the store and answers in JSON. Handlers check everything
 * before they change an account, so a refused request leaves it as it was. Faults that a form can
 * show come back as a Failure answer, while refused credentials and another user's account are
 * thrown as WebError. Passwords reach the handlers already stretched or checked by the route, so a
 * handler has to be registered with the kind of route that its parameters and checks expect.
 */
#include "server/accounts/AccountRoutes.h"

#include "platform/text/Numbers.h"
#include "server/accounts/Newcomers.h"
#include "server/accounts/Registration.h"
#include "server/core/Secrets.h"
#include "server/core/Settings.h"
#include "server/social/Buddies.h"
#include "server/transport/Names.h"

namespace Plumtide::Server {
namespace {

// Lengths are counted in UTF-16 units, and both bounds of a name are inclusive: 3 and 20 units
// pass, 2 and 21 do not.
constexpr std::size_t ShortestName = 3;
constexpr std::size_t LongestName = 20;
constexpr std::size_t ShortestPassword = 6;
constexpr int RenameLimit = 3;
/// The details without which a profile counts as incomplete.
constexpr const char* CompletingDetails[]{"firstName", "lastName", "birthDate"};

/// By the provider's name, the field that carries its token.
const std::map<std::string, std::string> ProviderTokens{{"FacebookConnect", "fbAccessToken"},
                                                        {"AppleLogin", "identityToken"}};

Json Success() { return Json::Object({{"result", true}, {"success", true}}); }

/// A fault of the player's input, which the form shows. Routes name their flag either way.
Json Failure(Json error) { return Json::Object({{"result", false}, {"success", false}, {"error", std::move(error)}}); }

// One error for an unknown login, an unknown provider and a blank token, so the answer does not
// tell them apart.
WebError WrongCredentials() { return WebError::CredentialsRefused(); }

// Returns an empty string when there is no fault, as the other fault checks do. Five letters are
// refused and six pass; a character outside the basic plane, such as an emoji, counts as two.
std::string PasswordFault(const std::string& password) {
  return ToUtf16(password).size() < ShortestPassword
             ? fmt::format("A password has at least {} characters.", ShortestPassword)
             : "";
}

// The part that CreateUser and RegisterGuest share. It checks nothing itself: the caller must have
// seen RegistrationFault come back empty first. The password comes with its salt and hash made, so
// only these are stored.
void Register(Account& account, const WebRequest& request, const NewPassword& password) {
  account.IsGuest = false;
  Registration::ChangeEmail(account, request.Field("email"));
  // Anything but "True", in whatever case, counts as no.
  account.Newsletter = EqualsIgnoreCase(request.Field("subscribedForNewsletter"), "True");
  Secrets::SetStretchedPassword(account.Secrets, password.Salt, password.Hash);
}

// The answer to every kind of sign-in. The field encryptedPassword carries a device key, which the
// client can send to Login later in place of the password. Without a key passed in, a new one is
// issued; an access token is issued each time.
Json SignedIn(Account& account, const std::optional<std::string>& deviceKey = std::nullopt) {
  return Json::Object({{"result", true},
                       {"userID", account.Id},
                       {"name", account.Name},
                       {"userName", account.Name},
                       {"encryptedPassword", deviceKey ? *deviceKey : Secrets::IssueDeviceKey(account.Secrets)},
                       {"accessToken", Secrets::IssueAccessToken(account.Secrets)}});
}

}  // namespace

// Handlers that take an Account first are given the caller's. OnNewPassword also hands over the
// stretched form of the password in the request, and OnPassword pairs a handler with a claim that
// says whose password is to be checked.
void AccountRoutes::Initialize() {
  _web->On("GET platformconfig", this, &AccountRoutes::PlatformConfig);
  _web->On("GET users/{user}/suggestedroom", this, &AccountRoutes::SuggestedRoom);
  _web->On("POST guest", this, &AccountRoutes::CreateGuest);
  _web->OnNewPassword("POST users", this, &AccountRoutes::CreateUser);
  _web->OnNewPassword("POST guest/{user}/register", this, &AccountRoutes::RegisterGuest);
  // Login and AccessToken do not refuse a wrong password themselves. They must stay on OnPassword
  // with their claims, since on a plain route any password would do.
  _web->OnPassword("POST login", this, &AccountRoutes::LoginClaim, &AccountRoutes::Login);
  _web->OnPassword("POST accesstokens", this, &AccountRoutes::AccessTokenClaim, &AccountRoutes::AccessToken);
  _web->On("POST userdetails/forgotpassword", this, &AccountRoutes::Remind);
  _web->On("POST userdetails/forgotusername", this, &AccountRoutes::Remind);
  _web->On("GET users", this, &AccountRoutes::FindUsers);
  _web->OnNewPassword("PUT users", this, &AccountRoutes::ChangeUser);
  _web->On("GET users/{user}", this, &AccountRoutes::UserInfo);
  _web->On("GET users/{user}/rename", this, &AccountRoutes::RenameInfo);
  _web->On("PUT users/{user}/rename", this, &AccountRoutes::Rename);
  _web->On("GET users/{user}/sso", this, &AccountRoutes::Providers);
  _web->On("POST users/{user}/sso/disconnect", this, &AccountRoutes::Disconnect);
  _web->On("POST users/{user}/account/cancel", this, &AccountRoutes::Cancel);
  // No account is ever archived here.
  _web->On("POST users/{user}/archive/unmark", Success());
}

Json AccountRoutes::PlatformConfig(const WebRequest&) {
  const Json room = Json::Object({{"port", _sockets->Port()}, {"machine", "127.0.0.1"}});
  Json games = Json::Object({{"rooms", Json::Array({room})}});
  // Both optional keys are left out when their setting is empty, rather than sent empty.
  if (!_settings->MinClientVersion.empty()) games.Set("minClientVersion", _settings->MinClientVersion);
  if (!_settings->FeaturesOff.empty()) {
    Json features = Json::Object();
    // Only what is switched off is listed: a setting of "chat" gives {"chat": false}.
    for (const std::string& feature : _settings->FeaturesOff) features.Set(feature, false);
    games.Set("features", features);
  }
  return Json::Object({{"success", true}, {"games", games}});
}

Json AccountRoutes::SuggestedRoom(Account&, const WebRequest&) {
  return Json::Object({{"success", true}, {"port", _sockets->Port()}});
}

// An empty name is no fault here and is passed on to the newcomers as it is. A name that is given
// has to pass NameFault before any account is made.
Json AccountRoutes::CreateGuest(const WebRequest& request) {
  const std::string name = request.Field("username");
  if (const std::string fault = name.empty() ? "" : NameFault(name, nullptr); !fault.empty()) return Failure(fault);
  return SignedIn(_newcomers->Create(name));
}

Json AccountRoutes::CreateUser(const WebRequest& request, const NewPassword& password) {
  // Both checks run before the loop starts, and the name's fault is reported ahead of the others.
  // The account is made only after both have passed, so a refused form leaves none behind. Nobody
  // owns the name or the address yet, hence the null owners.
  for (const std::string& fault :
       {NameFault(request.Field("username"), nullptr), RegistrationFault(request, nullptr)}) {
    if (!fault.empty()) return Failure(fault);
  }
  Account& account = _newcomers->Create(request.Field("username"));
  Register(account, request, password);
  return SignedIn(account);
}

// Turns the caller's own account into a registered one, under the id and name it has; a username
// in the request is not read. An account linked to a provider but without a password may still
// register.
Json AccountRoutes::RegisterGuest(Account& caller, const WebRequest& request, const NewPassword& password) {
  if (!caller.Secrets.PasswordHash.empty()) return Failure("This account is registered already.");
  if (const std::string fault = RegistrationFault(request, &caller); !fault.empty()) return Failure(fault);
  Register(caller, request, password);
  return SignedIn(caller);
}

std::optional<PasswordClaim> AccountRoutes::LoginClaim(const WebRequest& request) {
  // A provider's token is no password: its route signs in by itself.
  if (!request.Field("ssoProvider").empty()) return std::nullopt;
  // The name goes before the address, in the same order as in Login. The two lookups must stay
  // alike, or the password would be checked against one account and another signed in.
  const Account* account = _store->FindByNameOrFormerName(request.Field("login"));
  if (account == nullptr) account = _store->FindByEmail(request.Field("login"));
  // An unknown login still makes a claim, with 0 for no account.
  return PasswordClaim{.AccountId = account != nullptr ? account->Id : 0, .Secret = request.Field("password")};
}

Json AccountRoutes::Login(const WebRequest& request) {
  if (!request.Field("ssoProvider").empty()) return LoginWithProvider(request);
  const std::string password = request.Field("password");
  const Account* account = _store->FindByNameOrFormerName(request.Field("login"));
  if (account == nullptr) account = _store->FindByEmail(request.Field("login"));
  if (account == nullptr) throw WrongCredentials();
  // A client that signed in with its device key gets the same key back. One that typed the
  // password gets a new key from SignedIn.
  return SignedIn(_store->Edit(account->Id),
                  Secrets::IsDeviceKey(account->Secrets, password) ? std::optional(password) : std::nullopt);
}

// Serves three cases: a userId in the request links the profile to the caller's account, a known
// profile signs in to its account, and an unknown one gets a new account.
Json AccountRoutes::LoginWithProvider(const WebRequest& request) {
  const auto provider = ProviderTokens.find(request.Field("ssoProvider"));
  if (provider == ProviderTokens.end() || IsBlank(request.Field(provider->second))) throw WrongCredentials();
  // The providers are stand-ins too, so there is nobody to ask. Their tokens say who it is, up to the first dot.
  const std::string identity = Secrets::Hash(Split(request.Field(provider->second), '.').front());
  // Only the hash of the token's first part is compared and kept: "anna.1" and "anna.2" are the
  // same profile.
  const Account* known = _store->FindByIdentity(provider->first, identity);
  const bool isKnown = known != nullptr;

  const bool links = !request.Field("userId").empty();
  // Linking goes before a known profile. The two checks below can fail only when linking, so a
  // newly made account is never left behind by a refusal.
  Account& account = links ? _web->CallerOf(request) : isKnown ? _store->Edit(known->Id) : _newcomers->Create();
  if (links && request.Field("userId") != std::to_string(account.Id))
    throw WebError(403, WebError::NoAccess, "That is another user's account.");
  // Linking a profile again to the account that has it already passes and changes nothing in the
  // link.
  if (isKnown && known->Id != account.Id) throw WebError::BadRequest("That profile is linked to another account.");
  // An account holds one identity for each provider, so linking a second profile of the same
  // provider replaces the first.
  account.Secrets.Identities[provider->first] = identity;
  account.IsGuest = false;

  Json answer = SignedIn(account);
  // True only when this request made the account, not when it linked or found one.
  answer.Set("isRegisteredOnRuntime", !links && !isKnown);
  return answer;
}

std::optional<PasswordClaim> AccountRoutes::AccessTokenClaim(const WebRequest& request) {
  // A missing or unreadable number becomes 0, which stands for no account; AccessToken reads the
  // field in the same way.
  return PasswordClaim{.AccountId = TryParse<int>(request.Field("userId")).value_or(0),
                       .Secret = request.Field("password")};
}

Json AccountRoutes::AccessToken(const WebRequest& request) {
  const Account* account = _store->Find(TryParse<int>(request.Field("userId")).value_or(0));
  if (account == nullptr) throw WrongCredentials();
  // Renews the access token alone; unlike SignedIn, it issues no device key.
  return Json::Object({{"result", true},
                       {"accessToken", Secrets::IssueAccessToken(_store->Edit(account->Id).Secrets)},
                       {"expireIn", Secrets::AccessTokenSeconds}});
}

// This server sends no mail, and does not tell whether it knows the name or the address.
Json AccountRoutes::Remind(const WebRequest& request) {
  // The fields are joined so that either one is enough, which lets both reminder paths share this
  // handler.
  return IsBlank(request.Field("username") + request.Field("email")) ? Failure("Please fill in the field.") : Success();
}

Json AccountRoutes::FindUsers(Account&, const WebRequest& request) {
  Json users = Json::Array();
  // Finds one user at most, by the present name. Login also accepts former names, but this search
  // does not ask for them.
  if (const Account* found = _store->FindByName(request.Field("name")))
    users.Add(Json::Object({{"id", found->Id}, {"name", found->Name}}));
  return Json::Object({{"users", users}});
}

Json AccountRoutes::UserInfo(Account& caller, const WebRequest&) {
  const auto detail = [&](const char* field) {
    const std::string* value = Find(caller.Details, field);
    return value != nullptr ? Json(*value) : Json();
  };
  // Counts a detail as given when it is present, whatever its text.
  const bool isComplete =
      std::ranges::all_of(CompletingDetails, [&](const char* field) { return caller.Details.contains(field); });
  Json user = Json::Object({{"userID", caller.Id},
                            {"name", caller.Name},
                            {"email", caller.Email.empty() ? Json() : caller.Email},
                            {"subscribedForNewsletter", caller.Newsletter},
                            {"countryCode", _settings->CountryCode},
                            {"geoCountryCode", _settings->CountryCode}});
  for (const char* field : {"firstName", "lastName", "birthDate", "gender", "phoneNumber", "country"})
    user.Set(field, detail(field));
  user.Set("completeProfile",
           Json::Object({{"state", isComplete ? "completed" : "eligible"}, {"mandatoryFields", Json::Array()}}));
  user.Set("emailVerification", Json::Object({{"state", caller.EmailVerified ? "completed" : "eligible"}}));
  return Json::Object({{"users", Json::Array({user})}});
}

// An empty field means that it stays as it is. The faults are gathered by field, so the form can
// show them all at once, and nothing is changed unless there are none.
Json AccountRoutes::ChangeUser(Account& caller, const WebRequest& request, const NewPassword& stretched) {
  const std::string email = request.Field("email");
  const std::string password = request.Field("password");
  if (const std::string user = request.Field("userId"); !user.empty() && user != std::to_string(caller.Id)) {
    throw WebError(403, WebError::NoAccess, "That is another user's account.");
  }

  Json faults = Json::Object();
  if (!email.empty() && !EmailFault(email, &caller).empty()) faults.Set("email", EmailFault(email, &caller));
  if (!password.empty() && !PasswordFault(password).empty()) faults.Set("password", PasswordFault(password));
  // The old password matters only when a new one is sent; an address can be changed without it.
  if (!password.empty() && !stretched.OldIsRight) faults.Set("oldPassword", "The password is wrong.");
  if (!faults.Members().empty()) return Failure(faults);

  if (!email.empty()) Registration::ChangeEmail(caller, email);
  if (!password.empty()) Secrets::SetStretchedPassword(caller.Secrets, stretched.Salt, stretched.Hash);
  // A guest may bring the address and the password in separate requests; the account stops being a
  // guest's once it has both.
  if (!caller.Email.empty() && !caller.Secrets.PasswordHash.empty()) caller.IsGuest = false;
  return Success();
}

Json AccountRoutes::RenameInfo(Account& caller, const WebRequest&) {
  // After one rename this tells 3, 1 and 2. The remainder cannot fall below 0 through Rename,
  // which refuses once the count is 3.
  const Json data = Json::Object({{"renameLimit", RenameLimit},
                                  {"currentRenameCount", caller.Renames},
                                  {"remainingRenameCount", RenameLimit - caller.Renames},
                                  {"shouldApplyLimit", true}});
  return Json::Object({{"result", true}, {"data", data}});
}

Json AccountRoutes::Rename(Account& caller, const WebRequest& request) {
  // Checked first, so at the limit even the present name is refused.
  if (caller.Renames >= RenameLimit) return Failure("This account cannot be renamed again.");
  if (const std::string fault = NameFault(request.Field("username"), &caller); !fault.empty()) return Failure(fault);
  // The name that the player has already: nothing changes, so none of the renames is spent on it.
  if (caller.Name == request.Field("username")) return Success();
  // The old name must be saved before it is overwritten. Former names still sign their owner in
  // and stay closed to others, since Login and NameFault look them up too.
  caller.FormerNames.push_back(caller.Name);
  caller.Name = request.Field("username");
  ++caller.Renames;
  // Comes after the change, as the buddies are told from the account itself.
  _buddies->AnnounceName(caller);
  return Success();
}

Json AccountRoutes::Providers(Account& caller, const WebRequest&) {
  Json linked = Json::Object();
  for (const auto& [provider, identity] : caller.Secrets.Identities) linked.Set(provider, true);
  return Json::Object({{"sso", linked}});
}

Json AccountRoutes::Disconnect(Account& caller, const WebRequest& request) {
  // The client names the provider by the first word of its name, or not at all to mean every one.
  std::erase_if(caller.Secrets.Identities, [&](const auto& link) {
    // "facebook" matches "FacebookConnect", and an empty prefix matches every provider.
    return ToLower(link.first).starts_with(ToLower(request.Field("ssoProvider")));
  });
  // With no provider and no password left, the account is a guest's again, even if it has an
  // e-mail address.
  caller.IsGuest = caller.Secrets.Identities.empty() && caller.Secrets.PasswordHash.empty();
  return Success();
}

Json AccountRoutes::Cancel(Account& caller, const WebRequest&) {
  // The session stays, since the client signs out by itself. It just belongs to nobody any more.
  _buddies->PartWithAll(caller);
  _sockets->Disown(caller.Id);
  // Removal goes last: the steps before it still need the account, and caller must not be used
  // afterwards.
  _store->Remove(caller.Id);
  return Json::Object({{"accountMarkedForCancel", true}});
}

// Returns the first fault found, or an empty string. The owner is the account that wants the name,
// or null for one not yet made; what the owner holds already is no obstacle.
std::string AccountRoutes::NameFault(const std::string& name, const Account* owner) const {
  const std::size_t length = ToUtf16(name).size();
  if (length < ShortestName || length > LongestName)
    return fmt::format("A name has {} to {} characters.", ShortestName, LongestName);
  if (!Names::IsMadeOfLettersAndDigits(name) || Trim(name) != name) return "A name is made of letters and digits.";
  // A round tells its winners by name, and a townsperson by a number.
  if (TryParse<double>(name)) return "A name needs a letter.";
  // If the name is free or the owner's own, the search goes on for a look-alike, which then takes
  // the holder's place. With a null owner, any holder at all is a fault.
  const Account* holder = _store->FindByNameOrFormerName(name);
  // Nor may it be one that players could take for another's.
  if (holder == nullptr || holder == owner) holder = _store->FindLookAlike(name, owner);
  return holder != nullptr && holder != owner ? "Username already exists" : "";
}

std::string AccountRoutes::EmailFault(const std::string& email, const Account* owner) const {
  // There is no default, so a compiler that warns of unhandled enumerators points here when a
  // standing is added. Until it has a case, it would pass as no fault.
  switch (Registration::StandingOf(*_store, email, owner)) {
    case EmailStanding::Malformed:
      return "That is no e-mail address.";
    case EmailStanding::Taken:
      return "That e-mail address is in use.";
    case EmailStanding::Fit:
      return "";
  }
  return "";
}

// The password is looked at only once the address fits, so one fault is shown at a time. The name
// is left to CreateUser, since a guest who registers has one.
std::string AccountRoutes::RegistrationFault(const WebRequest& request, const Account* owner) const {
  const std::string fault = EmailFault(request.Field("email"), owner);
  return fault.empty() ? PasswordFault(request.Field("password")) : fault;
}

}  // namespace Plumtide::Server
