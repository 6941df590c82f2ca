/*
 * Checks how names are judged, first as plain functions and then through the web routes that use
 * them. One function decides whether a name is made of permitted characters, one gives the form in
 * which two names read the same, and one gives a skeleton in which look-alike letters fall
 * together. The route tests send such names to sign-up, guest and rename, and tell the two
 * refusals apart by their error text. Names that a route accepts stay on the test's server, so the
 * order of the calls within a test matters.
 */
#include <gmock/gmock.h>

#include "server/transport/Names.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Server;

TEST(Names, AreMadeOfLettersAndDigitsByTheirUnicodeCategories) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"Guest36", true},
      {"Jörg", true},
      {"Jo\u0308rg", true},  // the same, with the mark apart
      {"Ilvara the 2nd", true},
      {"sea_shell-7.b", true},
      {"Σοφία", true},
      {"山田", true},
      {"Guest36\u200B", false},  // zero-width space
      {"Guest\u00A036", false},  // no-break space
      {"\u202EGuest36", false},  // right-to-left override
      {"Guest\u200D36", false},  // zero-width joiner
      {"\u0308Guest", false},    // a mark on nothing
      {"<b>Bo", false},
      {"Bo\tB", false},
      {"Bo\xFF", false},  // no UTF-8
      {"😀Bo", false},
      {"\u3164\u3164\u3164", false},  // Hangul fillers, that show nothing
      {"\u115F\u115F\u115F", false},
      {"Bo\uFFA0b", false},
      {"Bo\u034Fb", false},  // combining grapheme joiner
      {"Bob\uFE0F", false},
      {"Bob\U000E0100", false},  // variation selectors
  };
  for (const auto& [name, allowed] : cases) EXPECT_EQ(Names::IsMadeOfLettersAndDigits(name), allowed) << name;
}

TEST(Names, ReadTheSameWhenAReaderCannotTellThemApart) {
  // Case, full-width forms, hidden characters and the way an accent is composed make no difference
  // here. The accent itself does, as does a digit, as the checks below show.
  const std::vector<std::pair<std::string, std::string>> same{
      {"Guest36", "guest36"},        {"Guest36", "Guest36\u200B"}, {"Guest36", "\u202EGuest36"},
      {"Guest36", "Ｇｕｅｓｔ３６"}, {"Jörg", "JO\u0308RG"},
  };
  for (const auto& [one, other] : same) EXPECT_EQ(Names::AsRead(one), Names::AsRead(other)) << other;
  EXPECT_NE(Names::AsRead("Guest36"), Names::AsRead("Guest37"));
  EXPECT_NE(Names::AsRead("Jörg"), Names::AsRead("Jorg"));
}

TEST(Names, LookAlikeWhateverTheScriptOfTheirLetters) {
  const std::vector<std::pair<std::string, std::string>> alike{
      {"Ilvara", "Ilv\u0430ra"},  // a Cyrillic a
      {"Ilvara", "ILVARA"},      {"Ilvara", "lIvara"},          {"Nell", "NeII"},
      {"Olga", "0lga"},          {"Guest36", "Ｇｕｅｓｔ３６"}, {"Mia Lee", "Mia  Lee"},
  };
  for (const auto& [one, other] : alike) EXPECT_EQ(Names::Skeleton(one), Names::Skeleton(other)) << other;
  EXPECT_NE(Names::Skeleton("Ilvara"), Names::Skeleton("Ilvaro"));
  EXPECT_NE(Names::Skeleton("Jörg"), Names::Skeleton("Jorg"));
}

using NameRoutes = ServerTest;

TEST_F(NameRoutes, ANameThatReadsLikeATakenOneIsTaken) {
  const auto create = [&](const std::string& name) {
    return player.Call("POST", "users", {{"username", name}, {"email", "a@b.c"}, {"password", "longenough"}})
        .Body["error"]
        .Dump();
  };
  // The full-width J is accepted and takes the name for all its other spellings.
  EXPECT_EQ(create("Ｊörg"), "null");
  EXPECT_EQ(create("JO\u0308RG"), R"("Username already exists")");
  // This one reads like the taken name as well, but the characters are checked first, so that
  // error is the one given.
  EXPECT_EQ(create("Jörg\u200B"), R"("A name is made of letters and digits.")");
  EXPECT_EQ(player.Call("GET", "users", {{"name", "jörg"}}).Body["users"].Elements().size(), 1U);
}

TEST_F(NameRoutes, NoNameThatShowsNothingOrLooksLikeATakenOneIsGivenOnAnyRoute) {
  // Every route is asked for the same name. All three refuse it, so nothing is stored that could
  // change the answer to the next name.
  const auto faultsOf = [&](const std::string& name) {
    const std::string signUp =
        player.Call("POST", "users", {{"username", name}, {"email", "a@b.c"}, {"password", "longenough"}})
            .Body["error"]
            .Dump();
    const std::string guest = player.Call("POST", "guest", {{"username", name}}).Body["error"].Dump();
    const std::string rename = player.Call("PUT", "users/{user}/rename", {{"username", name}}).Body["error"].Dump();
    return std::vector{signUp, guest, rename};
  };
  const std::string taken = R"("Username already exists")";
  const std::string unmade = R"("A name is made of letters and digits.")";
  // Ilvara lives in the town.
  EXPECT_THAT(faultsOf("Ilv\u0430ra"), testing::Each(taken));
  EXPECT_THAT(faultsOf("IIvara"), testing::Each(taken));
  EXPECT_THAT(faultsOf("\u3164\u3164\u3164"), testing::Each(unmade));
  EXPECT_THAT(faultsOf("Bo\u034Fb"), testing::Each(unmade));
  EXPECT_THAT(faultsOf("Bob\uFE0F"), testing::Each(unmade));

  // A player may go back to a name that only looks like their own.
  EXPECT_EQ(player.Call("PUT", "users/{user}/rename", {{"username", "Marlowe"}}).Body["error"].Dump(), "null");
  // The new name has the same skeleton as the player's present one, which must not count against
  // its owner. For the guest in the next line it does, with a digit one in that place.
  EXPECT_EQ(player.Call("PUT", "users/{user}/rename", {{"username", "MarIowe"}}).Body["error"].Dump(), "null");
  EXPECT_EQ(player.Call("POST", "guest", {{"username", "Mar1owe"}}).Body["error"].Dump(), taken);
}

}  // namespace
}  // namespace Testing
