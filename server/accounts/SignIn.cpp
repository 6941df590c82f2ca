/*
 * Leads a socket session from the game's parameters through sign-in and loading to log-out, and
 * keeps the values that the game stores for a player. `Login` admits a device's key at once and
 * hands anything else to a password check that it does not wait for; both ways end in `Admit`,
 * which ties the session to the account. `Load` then sends the player's state, once. How far a
 * session has come is held in its `HasParams`, `IsCheckingPassword`, `UserId` and `IsLoaded`.
 */
#include "server/accounts/SignIn.h"

#include "net/codec/SBatchMsg.h"
#include "platform/host/Application.h"
#include "platform/text/Numbers.h"
#include "server/core/PasswordChecks.h"
#include "server/core/Secrets.h"
#include "server/core/Settings.h"
#include "server/economy/Products.h"
#include "server/economy/Profile.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;
using namespace Nio::Protocol;

// Holds for new keys only: at the limit, a key that is already there can still change.
constexpr std::size_t MostUserConfigs = 256;

/// The re-roll prices of a day, by how many missions were already re-rolled.
std::string MissionGiveUpPrices(const World& world) {
  std::string bundles;
  // Starts at 1 because the bundle for 0 is sent apart, as the default price. Three prices give
  // three ids with semicolons between them, and no prices give an empty text.
  for (int place = 1; place <= std::ssize(world.Missions.GiveUpPrices); ++place)
    bundles += (place > 1 ? ";" : "") + std::to_string(Products::MissionPriceBundle(place));
  return bundles;
}
// 65536 bytes for a single entry, key and value together.
constexpr std::size_t LongestUserConfig = 64 << 10;
/// What a player's values may hold together. Every command of the player saves the account, so this bounds what each
/// one costs; the game's own values take a few kilobytes.
constexpr std::size_t MostUserConfigBytes = 256 << 10;

std::size_t SizeOf(const std::map<std::string, std::string>& configs) {
  std::size_t size = 0;
  for (const auto& [key, value] : configs) size += key.size() + value.size();
  return size;
}

// Counts are kept as text. An empty or unreadable one is taken as 0 and becomes "1". The sum is
// made in 64 bits, as adding one to the largest int would overflow.
void Increment(std::string& count) { count = std::to_string(TryParse<int>(count).value_or(0) + std::int64_t{1}); }

}  // namespace

// The session handlers can be called before anybody has signed in, so they look at `UserId`
// themselves where it matters; `SetUserValue` is given the account.
void SignIn::Initialize() {
  _sockets->OnSession(C_QUERY_PARAMS, this, &SignIn::QueryParams);
  _sockets->OnSession(C_LOGIN, this, &SignIn::Login);
  _sockets->OnSession(C_LOADED, this, &SignIn::Load);
  _sockets->OnSession(C_LOGOUT, this, &SignIn::Logout);
  _sockets->On(C_SET_USER_VALUE, this, &SignIn::SetUserValue);
}

void SignIn::Kick(int userId) {
  // A player who is not connected has no session, and then there is nothing to end.
  if (Session* session = _sockets->SessionOf(userId)) _sockets->End(*session, Msg::Bool(S_PLZ_DIE, true));
}

void SignIn::Count(Account& player, const std::string& key) {
  Increment(player.UserConfigs[key]);
  // Only the changed key goes out, whereas `Load` sends all of them.
  SUserConfig changed;
  changed.values.emplace().emplace(key, player.UserConfigs[key]);
  _sockets->Push(player.Id, changed);
}

void SignIn::QueryParams(Session& session, const CQueryParams& query) {
  session.Language = OrEmpty(query.language);
  // Before loading, the language stays in the session alone, and `Load` copies it to the account.
  // An empty one does not overwrite what the account has.
  if (session.IsLoaded && !session.Language.empty()) _store->Edit(session.UserId).Language = session.Language;
  SendParams(session);
  // Sent only as the answer to a query: when `Admit` sends the parameters unasked, this end mark
  // is left out.
  _sockets->Send(session, Msg(S_END_PARAMS));
}

void SignIn::SendParams(Session& session) {
  const SocialInfo& social = _world->Social;
  SBatchMsg batch;
  batch.parameters = {
      {"SQUARE_PHOTO_URL", _web->Url() + "/avatars/<size>/<name>"},
      {"VIP_FOTOS_PATH", _web->Url() + "/avatars/<size>/<name>"},
      {"MOBILE_BASE_URL", _web->Url()},
      {"CORVANE_PLATFORM", "local"},
      {"FRIENDSHIP_LPS_ID", std::to_string(Profile::FriendshipSegment)},
      {"GIFTS_MAX_PER_FRIEND", std::to_string(social.GiftsPerFriend)},
      {"GIFTS_MAX_SENT_TOTAL", std::to_string(social.GiftsPerDay)},
      {"GAME_SHOP_GIFTS_FRIEND_GIFTS_SUBCATEGORY", std::to_string(Products::FriendGiftsCategory)},
      {"ENABLE_MAILBOX_REWARDS_ONLY", "False"},
      {"APP_LAUNCH_COUNT_NEEDED_TO_RATE_APP", "5"},
      {"PLAYED_GAMES_IN_A_ROW_NEEDED_TO_RATE_APP", "3"},
      {"MINIMUM_STARS_FOR_STORE_REDIRECT", "4"},
      {"FEEDBACK_EMAIL_ADDRESS", "feedback@plumtide.example"},
      {"MISSION_GIVE_UP_DEFAULT_PRICE", std::to_string(Products::MissionPriceBundle(0))},
      {"MISSION_GIVE_UP_PRICES", MissionGiveUpPrices(*_world)},
      {"BUG_REPORT_MAIL_TO_SUPPORT", "support@plumtide.example"},
      // What's new is news once: a second start shows it no more.
      {"GAME_ANNOUNCEMENT_SHOW_COUNT", "1"},
      {"ENERGY_SOFT_LIMIT", std::to_string(_world->Start.Energy.Limit)},
      {"ENERGY_NEXT_RECOVERY_TIME_SEC", std::to_string(_world->Start.Energy.SecondsPerPoint)},
  };
  for (const char* feature : {"ENABLE_ACCOUNT_SETTINGS_ANDROID", "ENABLE_FTRB", "ENABLE_MAILBOX", "ENABLE_TOWN_MAP",
                              "GIFTS_ENABLED", "ENABLE_MISSIONS"})
    batch.parameters[feature] = "True";
  // Has to follow the loop, whose "True" it overwrites.
  if (!_settings->OfferRegistrationBonus) batch.parameters["ENABLE_FTRB"] = "False";
  // Every kind of player gets the same limit.
  for (const char* kind : {"GUEST", "NONVIP", "VIP", "SUPERVIP", "ADMIN"}) {
    batch.parameters[std::string("BUDDIES_LIMIT_") + kind] = std::to_string(social.BuddyLimit);
  }
  _sockets->Send(session, batch);
  // Keeps `Admit` from sending the parameters a second time.
  session.HasParams = true;
}

void SignIn::Login(Session& session, const CLogin& login) {
  const Account* account = _store->FindByNameOrFormerName(OrEmpty(login.user));
  // A player may sign in again, as after registering, but another must wait for the log-out.
  if (session.UserId != 0 && (account == nullptr || account->Id != session.UserId)) return;
  // The game signs in with its device's key. A password is stretched away from the thread that serves everybody.
  if (account != nullptr && Secrets::IsDeviceKey(account->Secrets, OrEmpty(login.password)))
    return Admit(session, *account);
  // A game sends one sign-in and waits for its answer. More of them at once would only queue checks ahead of everybody
  // else's passwords; they are not logged either, since one message may hold thousands.
  if (session.IsCheckingPassword) return;
  // An unknown name goes through the same check as account 0, and a refusal gives the same reason
  // as for a wrong password.
  LoginWithPassword(&session, account != nullptr ? account->Id : 0, OrEmpty(login.password));
}

// Takes its arguments by value, since the message that `Login` read them from may be gone when the
// check is done. `session` is a `Ref` so that its end can be noticed after the wait.
Task<> SignIn::LoginWithPassword(Ref<Session> session, int accountId, std::string password) {
  // Set before the wait, so that further sign-ins with a password on this session are dropped
  // until the check is done.
  session->IsCheckingPassword = true;
  const bool accepted = co_await _passwords->Check(accountId, password);
  // The player may have disconnected during the check.
  if (!session) co_return;
  session->IsCheckingPassword = false;
  // Meanwhile the session may have been admitted to another account by a device's key; that
  // sign-in stands.
  if (session->UserId != 0 && session->UserId != accountId) co_return;
  // After the wait this no longer runs within the call of `Login`, so it opens a transaction of
  // its own. The account is looked up anew by its id, as it may have changed or gone since.
  _store->Transact([&] {
    if (const Account* account = accepted ? _store->Find(accountId) : nullptr) return Admit(*session, *account);
    SLoginFailed refusal;
    refusal.reason = LOGIN_FAILED_ACCESS_DENIED;
    _sockets->End(*session, refusal);
  });
}

void SignIn::Admit(Session& session, const Account& account) {
  Session* earlier = _sockets->SessionOf(account.Id);
  // An account has one session at a time, and the newer one wins. Signing in again on the same
  // session must not end it.
  if (earlier != nullptr && earlier != &session) _sockets->End(*earlier, Msg::Bool(S_PLZ_DIE, false));
  // A fast reconnect does not ask for them, nor tell its language: it speaks the one its game spoke last.
  if (!session.HasParams) SendParams(session);
  if (session.Language.empty()) session.Language = account.Language;
  _sockets->Admit(session, account.Id);

  SLoginOK accepted;
  accepted.uid = account.Id;
  accepted.gameId = GameId;
  accepted.name = account.Name;
  accepted.lang = "en";
  accepted.playRoom = true;
  accepted.guest = account.IsGuest;
  // Dividing by 1ms turns the duration into a plain number, so 2 seconds become 2000.
  accepted.currentServerTimeMillis = Time::UtcNow().time_since_epoch() / 1ms;
  _sockets->Send(session, accepted);
}

void SignIn::Load(Session& session, const Msg&) {
  // Ignored before sign-in, and when repeated, as the launch count below would otherwise rise
  // again.
  if (session.UserId == 0 || session.IsLoaded) return;
  session.IsLoaded = true;
  Account& player = _store->Edit(session.UserId);
  player.LastSeenAt = Now();
  if (!session.Language.empty()) player.Language = session.Language;
  // Both values are set before the configs are sent below, so that the game gets the new ones.
  Increment(player.UserConfigs["USER_CFG_APP_LAUNCH_COUNT"]);
  player.UserConfigs["USER_CFG_PLAYED_GAMES_IN_A_ROW"] = "0";

  SVersion version;
  version.version = Application::Version();
  version.gameId = GameId;
  _sockets->Send(session, version);

  SParam registered;
  registered.key = "MY_REG_DATE";
  registered.value = std::to_string(player.CreatedAt);
  _sockets->Send(session, registered);

  SUserConfig configs;
  configs.values.emplace(player.UserConfigs.begin(), player.UserConfigs.end());
  _sockets->Send(session, configs);

  // Each module adds its part of the state before `S_LOADED` closes the sequence.
  for (const auto& module : _modules.Get()) module->PushState(player);
  _sockets->Send(session, Msg::Bool(S_LOADED, false));
}

void SignIn::Logout(Session& session, const Msg&) { _sockets->End(session, Msg(S_LOGOUT)); }

// Stores one value, or drops it without an answer if the key is empty or a limit would be passed.
void SignIn::SetUserValue(Account& player, const CSetUserValue& request) {
  const std::string& key = OrEmpty(request.key);
  const std::string& value = OrEmpty(request.value);
  const auto earlier = player.UserConfigs.find(key);
  const bool isNew = earlier == player.UserConfigs.end();
  // The size of everything but this entry. With 100 bytes in all, a key of 4 and an earlier value
  // of 10 leave 86; a new value of 20 then makes 86 + 24 = 110, which is held against the limit.
  const std::size_t size = SizeOf(player.UserConfigs) - (isNew ? 0 : key.size() + earlier->second.size());
  // A value that does not grow is let through even when the total is over the limit, so that a
  // full account can still be brought down. The limit for a single entry holds for it all the
  // same.
  const bool shrinks = !isNew && value.size() <= earlier->second.size();
  const bool hasRoom = shrinks || ((!isNew || player.UserConfigs.size() < MostUserConfigs) &&
                                   size + key.size() + value.size() <= MostUserConfigBytes);
  if (!key.empty() && hasRoom && key.size() + value.size() <= LongestUserConfig) player.UserConfigs[key] = value;
}

}  // namespace Plumtide::Server
