#include <gmock/gmock.h>

#include "server/transport/Names.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Server;

TEST(Names, AreMadeOfLettersAndDigitsByTheirUnicodeCategories) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"Guest36", true},        {"Jörg", true},           {"Jo\u0308rg", true},  // the same, with the mark apart
      {"Ilvara the 2nd", true}, {"sea_shell-7.b", true},  {"Σοφία", true},
      {"山田", true},           {"Guest36\u200B", false},                     // zero-width space
      {"Guest\u00A036", false},                                               // no-break space
      {"\u202EGuest36", false},                                               // right-to-left override
      {"Guest\u200D36", false},                                               // zero-width joiner
      {"\u0308Guest", false},                                                 // a mark on nothing
      {"<b>Bo", false},         {"Bo\tB", false},         {"Bo\xFF", false},  // no UTF-8
      {"😀Bo", false},
  };
  for (const auto& [name, allowed] : cases) EXPECT_EQ(Names::IsMadeOfLettersAndDigits(name), allowed) << name;
}

TEST(Names, ReadTheSameWhenAReaderCannotTellThemApart) {
  const std::vector<std::pair<std::string, std::string>> same{
      {"Guest36", "guest36"},        {"Guest36", "Guest36\u200B"}, {"Guest36", "\u202EGuest36"},
      {"Guest36", "Ｇｕｅｓｔ３６"}, {"Jörg", "JO\u0308RG"},
  };
  for (const auto& [one, other] : same) EXPECT_EQ(Names::AsRead(one), Names::AsRead(other)) << other;
  EXPECT_NE(Names::AsRead("Guest36"), Names::AsRead("Guest37"));
  EXPECT_NE(Names::AsRead("Jörg"), Names::AsRead("Jorg"));
}

using NameRoutes = ServerTest;

TEST_F(NameRoutes, ANameThatReadsLikeATakenOneIsTaken) {
  const auto create = [&](const std::string& name) {
    return player.Call("POST", "users", {{"username", name}, {"email", "a@b.c"}, {"password", "longenough"}})
        .Body["error"]
        .Dump();
  };
  EXPECT_EQ(create("Ｊörg"), "null");
  EXPECT_EQ(create("JO\u0308RG"), R"("Username already exists")");
  EXPECT_EQ(create("Jörg\u200B"), R"("A name is made of letters and digits.")");
  EXPECT_EQ(player.Call("GET", "users", {{"name", "jörg"}}).Body["users"].Elements().size(), 1U);
}

}  // namespace
}  // namespace Testing
