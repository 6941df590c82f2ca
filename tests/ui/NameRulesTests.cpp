/*
 * Runs a table of names through both checks of the name rules, each with the key of the hint it
 * must give.
 */
#include <gtest/gtest.h>

#include "ui/names/NameRules.h"

namespace Plumtide::Scenes::Generic::UI::Names {
namespace {

TEST(NameRules, AreThoseThatTheServerKeepsAndTellTheFirstOneThatIsBroken) {
  // The general key lbl_name_rules marks a name that breaks nothing. Length is tested first, so
  // the empty name counts as too short. Three units are enough, and digits need at least one
  // letter beside them.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Jo", "lbl_name_rule_length"},
      {"", "lbl_name_rule_length"},
      {"WWWWWWWWWWWWWWWWWWWWW", "lbl_name_rule_length"},
      // Counted in UTF-16 units, as the server counts them: each of these letters is two.
      {"𝒜𝒜", "lbl_name_rules"},
      {" Jon", "lbl_name_rule_letters"},
      {"Jon!", "lbl_name_rule_letters"},
      {"Jo\xff", "lbl_name_rule_letters"},
      {"12345", "lbl_name_rule_letter"},
      {"Joy", "lbl_name_rules"},
      {"WWWWWWWWWWWWWWWWWWWW", "lbl_name_rules"},
      {"Jürgen", "lbl_name_rules"},
      {"Ann Marie-2", "lbl_name_rules"},
      {"Ильвара", "lbl_name_rules"},
  };
  for (const auto& [name, key] : cases) {
    EXPECT_EQ(NameRules::HintKey(name), key) << name;
    EXPECT_EQ(NameRules::Keeps(name), key == "lbl_name_rules") << name;
  }
}

}  // namespace
}  // namespace Plumtide::Scenes::Generic::UI::Names
