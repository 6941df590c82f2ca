/*
 * Checks the registration bonus from the form to the invitation and the state of its manager.
 * Tests drive the service with signals for rounds, levels, loading and web answers, or write
 * straight into the shared models, then read the invitation flag, the requests that were sent or
 * the manager's state. The service is bound and started with each guest, while the manager is made
 * only where a test wants it. The invitation flag stays up until a test lowers it, so it has to be
 * cleared before a second invitation can be looked for.
 */
#include "accounts/users/UsersSignals.h"
#include "framework/config/user/UserConfigDelivery.h"
#include "framework/config/user/UserConfigMessages.h"
#include "game/round/RoundSignals.h"
#include "net/rest/WebAuthInfo.h"
#include "profile/player/IProfileService.h"
#include "profile/player/PTDProfileModel.h"
#include "profile/registration/RegistrationBonusManager.h"
#include "profile/registration/RegistrationBonusService.h"
#include "social/gifts/GiftServiceModel.h"
#include "support/Buses.h"
#include "support/FakeFtue.h"

using CV::Framework::UserConfig::Core::Delivery::DirectUserConfigMessageTransmitter;
using CV::Framework::UserConfig::Core::Models::UserConfigModel;
using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;
using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;
using Plumtide::Services::ProfileScreen::RegistrationBonus::RegistrationBonusUserConfig;

namespace Testing {
namespace {

using namespace CV::Framework::RegistrationBonus;
using CV::Framework::Gifts::GiftServiceModel;
using CV::Framework::Gifts::WebGift;
using CV::Framework::Users::Rest::DataTransferObject::EmailVerificationInfo;
using CV::Framework::Users::Rest::DataTransferObject::ProfileState;
using CV::Framework::Users::Rest::DataTransferObject::UserInfo;
using CV::Framework::Users::Rest::Response::UserInfoResponse;
using Plumtide::Profile::PTDProfileModel;

// The guest is signed in under this id, and an answer is taken only if it carries the same one;
// PlayerId + 1 therefore stands for somebody else.
constexpr int PlayerId = 7;

// For each converter an empty optional means that the form gave nothing, which is different from a
// field with an empty value.
TEST(ProfileFields, TheFormIsConvertedIntoTheFieldsOfTheRecord) {
  const CountryProfileParameterConverter country;
  const BirthProfileParameterConverter birth;
  const GenderProfileParameterConverter gender;
  // A known country name becomes its two-letter code and other text passes through unchanged, so
  // "GB" stays "GB". The lookup minds the case: "USA" gives "US", but "usa" is not found and stays
  // as it is.
  for (const auto& [given, sent] : std::vector<std::pair<std::string, std::optional<std::string>>>{
           {"", std::nullopt}, {"Netherlands", "NL"}, {"Ukraine", "UA"}, {"USA", "US"}, {"GB", "GB"}, {"usa", "usa"}}) {
    EXPECT_EQ(country.GetParameter({.Country = given}), sent) << given;
  }
  EXPECT_EQ(birth.GetParameter({}), std::nullopt);
  EXPECT_EQ(birth.GetParameter({.BirthDay = "3", .BirthMonth = "11", .BirthYear = "1990"}), "3-11-1990");
  // Day, month and year are joined by dashes without padding. One part is enough to give a value,
  // and the missing ones leave their dashes: two empty parts and 1990 make "--1990".
  EXPECT_EQ(birth.GetParameter({.BirthYear = "1990"}), "--1990");
  EXPECT_EQ(gender.GetParameter({}), std::nullopt);
  EXPECT_EQ(gender.GetParameter({.IsMale = true}), "M");
  // IsMale has three cases, so false must be told apart from not given; a plain truth test would
  // lose the "F".
  EXPECT_EQ(gender.GetParameter({.IsMale = false}), "F");
}

/// The service and the manager of the registration bonus, with a guest who has finished the tutorial.
struct Guest : Buses {
  // Bindings come first, then Start, then the login and the guest flag, which are set on the
  // models that the started services share.
  Guest() {
    Services->Bind<CV::Framework::HttpClient::WebAuthInfo>(45);
    Services->Bind<UserConfigModel>();
    Services->Bind<DirectUserConfigMessageTransmitter>();
    Services->Bind<ObjectUserConfig<RegistrationBonusUserConfig>>();
    Services->Bind<FTRBConfig>();
    Services->Bind<PTDRegistrationBonusServiceModel>();
    Services->Bind<PtdRegistrationBonusService>();
    Services->Bind<PTDProfileModel>();
    Services->Bind<GiftServiceModel>();
    Services->Bind<FakeFtue>();
    Services->Start();
    Services->Resolve<CV::Framework::HttpClient::WebAuthInfo>()->SetAuthData(PlayerId, "password");
    Profile().SetIsGuest(true);
  }

  PTDProfileModel& Profile() { return *Services->Resolve<PTDProfileModel>(); }
  PTDRegistrationBonusServiceModel& Model() { return *Services->Resolve<PTDRegistrationBonusServiceModel>(); }
  GiftServiceModel& Gifts() { return *Services->Resolve<GiftServiceModel>(); }
  // Gives a reference to the stored data itself, so a test can flip its flags directly without
  // going through the service.
  RegistrationBonusUserConfig& Stored() { return Services->Resolve<RegistrationBonusUserConfigObject>()->Data(); }
  // Reading does not lower the flag. A test that expects no further invitation sets it to false
  // first, or the earlier one would still be seen.
  bool Invited() { return *Model().NeedToShowPopup(); }
  // Makes a new manager on each call. It is left out of the constructor so that a test can change
  // the config before Initialize runs.
  std::shared_ptr<PTDRegistrationBonusManager> Manager() {
    auto manager = Services->Create<PTDRegistrationBonusManager>();
    manager->Initialize();
    return manager;
  }

  void LevelUp(int level) {
    CV::Framework::Profile::LevelUpSignal signal;
    signal.Parameters.Level = level;
    Signals->Send(signal);
  }
  /// The web API's answer, for this player unless another is given.
  void Answer(std::optional<ProfileState> verification, std::int64_t userId = PlayerId) {
    UserInfoResponse response;
    response.Success = true;
    response.UserInfo = UserInfo{.UserId = userId};
    // Without a state the record still arrives, only with no EmailVerificationInfo in it.
    if (verification) response.UserInfo->EmailVerificationInfo = EmailVerificationInfo{.State = *verification};
    Signals->Send(response);
  }
};

// Guest is kept apart from testing::Test so that a test can make more of them, as the one for the
// levels does for each of its cases.
struct RegistrationBonusTest : testing::Test, Guest {};

TEST_F(RegistrationBonusTest, TheThirdRoundEndAfterTheTutorialInvitesEvenARegisteredPlayerWithoutGifts) {
  Profile().SetIsGuest(false);
  // These three come before the tutorial is completed and must not count. If they did, the flag
  // would be up here, or after the first round that follows the completion.
  for (int round = 0; round < 3; ++round) Signals->Send(Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded{});
  EXPECT_FALSE(Invited());

  Signals->Send(Plumtide::Services::FTUE::FtueCompletedSignal{});
  Signals->Send(Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded{});
  Signals->Send(Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded{});
  EXPECT_FALSE(Invited());
  Signals->Send(Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded{});
  EXPECT_TRUE(Invited());

  // Once only.
  Model().NeedToShowPopup() = false;
  // Another three rounds would be enough if the count started again after an invitation.
  for (int round = 0; round < 3; ++round) Signals->Send(Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded{});
  EXPECT_FALSE(Invited());
}

TEST_F(RegistrationBonusTest, LevelsTenAndFifteenInviteAGuestOnceTheRecordAndTheGiftsAreKnown) {
  struct Case {
    int From, To;
    bool Invites;
  };
  // A rise invites if it starts below 10 or 15 and reaches or passes that level. So 12 to 16
  // passes 15 and 14 to 15 reaches it, while 10 to 14 starts on the first level and stops short of
  // the second, and 16 to 17 is beyond both.
  for (const auto [from, to, invites] : {Case{9, 16, true},
                                         {12, 16, true},
                                         {9, 10, true},
                                         {14, 15, true},
                                         {16, 17, false},
                                         {8, 9, false},
                                         {10, 14, false}}) {
    // Each case gets its own buses, models and service, so neither the last level nor an earlier
    // invitation carries over from the case before.
    Guest fresh;
    fresh.Model().UserInfo() = UserInfo{.UserId = PlayerId};
    fresh.Gifts().SetUnclaimedWebGifts({});
    // This sets the level to start from. It may raise the flag by itself, for instance when it
    // starts at 12 or 16, so the flag is lowered before the rise that is tested.
    fresh.LevelUp(from);
    fresh.Model().NeedToShowPopup() = false;
    fresh.LevelUp(to);
    EXPECT_EQ(fresh.Invited(), invites) << from << " to " << to;
  }

  // Without the record nothing counts, and the level that was passed by is not kept.
  Gifts().SetUnclaimedWebGifts({});
  Model().UserInfo() = UserInfo{.UserId = PlayerId};
  LevelUp(9);
  Model().UserInfo() = std::nullopt;
  LevelUp(10);
  EXPECT_FALSE(Invited());
  Model().UserInfo() = UserInfo{.UserId = PlayerId};
  // The service still measures from 9, so going to 11 passes 10 and invites. Had it kept the 10
  // that came without a record, the step from 10 to 11 would pass nothing.
  LevelUp(11);
  EXPECT_TRUE(Invited());
}

TEST_F(RegistrationBonusTest, TheFirstRecordAfterLoadingInvitesAGuestWhoHasNotSeenTheInvitation) {
  // Recording has to begin before the signal is sent. The reference follows the list as requests
  // are added, so it is read again after the signal without another call.
  const auto& asked = Record<CV::Framework::Users::Rest::Requests::UserInfoRequest>();
  Signals->Send(ClientLoadedSignal{});
  ASSERT_EQ(asked.size(), 1U);
  Answer(ProfileState::eligible);
  EXPECT_TRUE(Invited());
  ASSERT_TRUE(*Model().UserInfo());
  EXPECT_EQ((*Model().EmailVerificationInfo())->State, ProfileState::eligible);

  // A later record invites nobody; one of another player is not taken.
  Model().NeedToShowPopup() = false;
  // The answer differs in its state as well as its id, so a state that is still eligible shows
  // that the whole record was turned away.
  Answer(ProfileState::completed, PlayerId + 1);
  EXPECT_FALSE(Invited());
  EXPECT_EQ((*Model().EmailVerificationInfo())->State, ProfileState::eligible);

  // A guest who has seen it, or a player still in the tutorial, is not invited at the next load.
  Stored().HasSeenFtrb = true;
  // A new load makes the next record count as the first again. Without this signal the answer
  // would be a later record, which invites nobody anyway, and the check would prove nothing about
  // the seen flag.
  Signals->Send(ClientLoadedSignal{});
  Answer(ProfileState::eligible);
  EXPECT_FALSE(Invited());
  // The seen flag is taken back, so that only the tutorial stage can hold the invitation back in
  // the last case.
  Stored().HasSeenFtrb = false;
  Services->Resolve<FakeFtue>()->Stage = Plumtide::Services::FTUE::FtueStage::FirstCoreGame;
  Signals->Send(ClientLoadedSignal{});
  Answer(ProfileState::eligible);
  EXPECT_FALSE(Invited());
}

TEST_F(RegistrationBonusTest, OnlyFieldsThatHaveAValueAreSentInTheirOrder) {
  const auto& sent = Record<SetProfileParametersRequest>();
  auto& service = *Services->Resolve<IRegistrationBonusService>();
  // The password is not one of the profile fields. Alone it leaves nothing to send, so the call
  // returns false and no request goes out.
  EXPECT_FALSE(service.SetProfileParameters({.Password = "secret"}));
  EXPECT_TRUE(sent.empty());

  // The fields go out in the service's order, not the form's: the email leads although the first
  // name is set before it here. Values pass through the converters, so "USA" becomes "US", a lone
  // year "--1990" and false "F", and the password is missing from the result.
  EXPECT_TRUE(service.SetProfileParameters({.FirstName = "Ada",
                                            .Country = "USA",
                                            .BirthYear = "1990",
                                            .Email = "ada@plumtide.org",
                                            .Password = "secret",
                                            .IsMale = false,
                                            .PhoneNumber = "+1 555"}));
  ASSERT_EQ(sent.size(), 1U);
  // Copied into a plain list of pairs so that names, values and order are compared at once.
  std::vector<std::pair<std::string, std::string>> fields(sent[0].ProfileParameters.begin(),
                                                          sent[0].ProfileParameters.end());
  EXPECT_THAT(fields, testing::ElementsAre(std::pair("email", "ada@plumtide.org"), std::pair("firstName", "Ada"),
                                           std::pair("country", "US"), std::pair("birthDate", "--1990"),
                                           std::pair("gender", "F"), std::pair("phoneNumber", "+1 555")));
}

// The state follows the record and the unclaimed web gifts, whatever it was before.
TEST_F(RegistrationBonusTest, TheManagersStateFollowsTheRecordAndTheWebGifts) {
  const auto manager = Manager();
  EXPECT_EQ(*manager->State(), FTRBState::Unavailable);

  // Verification is what the record says, MailRequested what is stored for the player. Gifts
  // without a value leaves the list as the previous case left it; it does not empty it.
  struct Case {
    std::optional<ProfileState> Verification;
    bool MailRequested;
    std::optional<int> Gifts;
    FTRBState State;
  };
  // The list of gifts is none until the first case that gives one.
  for (const auto& [verification, mailRequested, gifts, state] : {
           // Completed leads to GiftClaiming if a gift is waiting, and to Completed if there is
           // none or the list is not known. Otherwise the requested mail decides: Start without
           // it, EmailVerification with it. Waiting gifts do not change that, as the last case
           // shows with two of them.
           Case{ProfileState::eligible, false, std::nullopt, FTRBState::Start},
           {ProfileState::completed, true, std::nullopt, FTRBState::Completed},
           {std::nullopt, false, 0, FTRBState::Start},
           {ProfileState::force, true, 0, FTRBState::EmailVerification},
           {ProfileState::completed, true, 1, FTRBState::GiftClaiming},
           {ProfileState::completed, false, 0, FTRBState::Completed},
           {ProfileState::eligible, true, 2, FTRBState::EmailVerification},
       }) {
    Stored().HasSendVerificationEmail = mailRequested;
    // The record is taken away and put back last, after the mail flag and the gifts. It thus
    // arrives as a change even where two cases in a row are both completed, and the state is
    // worked out from the full set of inputs.
    Model().UserInfo() = std::nullopt;
    if (gifts) Gifts().SetUnclaimedWebGifts(std::vector<WebGift>(*gifts));
    UserInfo record{.UserId = PlayerId};
    if (verification) record.EmailVerificationInfo = EmailVerificationInfo{.State = *verification};
    Model().UserInfo() = record;
    EXPECT_EQ(*manager->State(), state) << testing::PrintToString(verification) << " " << mailRequested;
  }
  Model().UserInfo() = std::nullopt;
  EXPECT_EQ(*manager->State(), FTRBState::Unavailable);
}

TEST_F(RegistrationBonusTest, AWebGiftAsksForTheRecordThatMayTellItsReason) {
  const auto manager = Manager();
  const auto& asked = Record<CV::Framework::Users::Rest::Requests::UserInfoRequest>();
  // An empty list is news too, but holds no gift to ask about, so no request may follow it.
  Gifts().SetUnclaimedWebGifts({});
  EXPECT_TRUE(asked.empty());
  Gifts().SetUnclaimedWebGifts({WebGift{.Type = "registrationGift"}});
  ASSERT_EQ(asked.size(), 1U);
  // The id comes from the login in the guest's constructor; no record has been set in this test.
  EXPECT_EQ(asked[0].UserId, PlayerId);
}

TEST_F(RegistrationBonusTest, SwitchedOffTheManagerStaysUnavailable) {
  // Switched off before the manager is made and initialized. With it on, a record moves the state
  // away from Unavailable in each case of the table above.
  Services->Resolve<FTRBConfig>()->IsEnabled = false;
  const auto manager = Manager();
  Model().UserInfo() = UserInfo{.UserId = PlayerId};
  EXPECT_EQ(*manager->State(), FTRBState::Unavailable);
}

}  // namespace
}  // namespace Testing
