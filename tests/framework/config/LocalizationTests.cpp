/*
 * Looks up texts through LocalizationManager over two providers: one reads a folder of JSON tables
 * for each language, the other lays a language and synced labels over the default EN. Tables are
 * written before a provider reads them, and broken ones are expected to be logged and replaced by
 * the default texts, not to throw.
 */
#include <gmock/gmock.h>

#include "framework/config/localization/LocalDataProvider.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/config/localization/ParamsDataProvider.h"
#include "framework/config/params/ParamMessages.h"
#include "platform/storage/Files.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/LogWatch.h"

using CV::Framework::Configs::Messages::ParamSync;
using CV::Framework::Localization::Local::LocalDataProvider;
using CV::Framework::Localization::Local::LocalizationConfig;
using CV::Framework::Localization::Params::Provider::ParamsDataProvider;
using CV::Framework::Localization::Params::Services::LocalizationService;
using CV::Framework::Localization::Params::Storage::LocalizationStorage;

namespace Testing {
namespace {

using namespace CV::Framework::Localization;
using namespace CV::Framework::Localization::Core;

struct Localization : testing::Test, Buses {
  void Start(std::string_view language) {
    Files::Write(data / "en/gifts.json", R"({"Data":{"gifts":"{name} has {count} {gifts}"}})");
    Files::Write(data / "en/common.json", R"({"Data":{"yes":"Yes"}})");
    Files::Write(data / "de/common.json", R"({"Data":{"yes":"Ja"}})");
    // Breaks off inside the object, so fr is a known language whose table cannot be read.
    Files::Write(data / "fr/common.json", R"({"Data":{"yes":)");
    manager.Initialize(std::make_shared<LocalDataProvider>(
                           formatter, std::make_shared<LocalizationConfig>(std::vector<Local::LanguageConfig>{
                                          {"en", data / "en"}, {"de", data / "de"}, {"fr", data / "fr"}})),
                       language);
  }

  DataFolder data;
  // Doubled braces stand for literal ones, so for an argument called count the formatter looks for
  // {count}.
  std::shared_ptr<IStringFormatter> formatter = std::make_shared<NamedArgsStringFormatter>("{{{0}}}");
  LocalizationManager manager;
};

TEST_F(Localization, FillsInArgumentsAndFollowsTheLanguage) {
  std::string events;
  // Subscribed before Start, because the first language is announced during Initialize, ahead of
  // ready.
  manager.OnChangeLanguageEvent().Subscribe(Services.get(), [&] { events += manager.CurrentCulture()->Name + ' '; });
  manager.InitializeEvent().Subscribe(Services.get(), [&] { events += "ready "; });
  Start("EN");
  // The template is found although EN was asked for and en configured. {gifts} has no argument and
  // stays as written, and the surplus argument other is ignored.
  EXPECT_EQ(manager.GetTextValue("gifts", {{"name", "Orwin"}, {"count", 3}, {"other", 1}}), "Orwin has 3 {gifts}");

  EXPECT_FALSE(manager.ChangeLanguage("xx"));
  EXPECT_TRUE(manager.ChangeLanguage("de"));
  EXPECT_EQ(manager.GetTextValue("yes"), "Ja");
  // This provider does not fall back to en for a single missing key.
  EXPECT_EQ(manager.GetTextValue("gifts"), std::nullopt);
  EXPECT_EQ(manager.GetTextOrKey("gifts"), "gifts");
  ExpectError("key not found: gifts");
  EXPECT_EQ(events, "en ready de ");
  EXPECT_THROW(Start("en"), std::logic_error);
}

TEST_F(Localization, ABrokenTableFallsBackToEnglish) {
  Start("fr");
  ExpectError("fr is broken");
  EXPECT_TRUE(manager.Initialized());
  EXPECT_EQ(manager.GetTextValue("yes"), "Yes");
}

TEST_F(Localization, TheParamsProviderLaysLanguageAndLabelsOverTheDefault) {
  // DE lacks LB_1, so the template of EN is used there.
  Files::Write(data / "EN/texts.json", R"({"yes":"Yes","LB_1":"{0} won"})");
  Files::Write(data / "DE/texts.json", R"({"yes":"Ja"})");
  Services->Bind<LocalizationStorage>(data / "");
  Services->Bind<LocalizationService>();
  Services->Bind<ParamsDataProvider>(std::make_shared<PositionalStringFormatter>());
  Services->Start();
  manager.Initialize(Services->Resolve<ParamsDataProvider>(), "DE");
  EXPECT_EQ(manager.GetTextValue("yes"), "Ja");
  EXPECT_EQ(manager.GetTextValue("LB_1", {{"", "Otto"}}), "Otto won");

  // A synced label takes effect at once, without a change of language.
  Messages->Send(ParamSync{.Key = "LB_1", .Value = "Gewonnen"});
  EXPECT_EQ(manager.GetTextValue("LB_1"), "Gewonnen");
  manager.ChangeLanguage("XX");
  ExpectError("Default language will be applied");
  EXPECT_EQ(manager.GetTextValue("yes"), "Yes");
  // Unlike the local provider, which gave nothing, this one answers a missing key with the key
  // itself.
  EXPECT_EQ(manager.GetTextValue("unknown"), "unknown");
}

TEST_F(Localization, ABrokenDownloadedTableLeavesTheDefaultTexts) {
  Files::Write(data / "EN/texts.json", R"({"yes":"Yes","no":"No"})");
  Services->Bind<LocalizationStorage>(data / "");
  Services->Bind<LocalizationService>();
  Services->Bind<ParamsDataProvider>(std::make_shared<PositionalStringFormatter>());
  Services->Start();
  const auto provider = Services->Resolve<ParamsDataProvider>();
  manager.Initialize(provider, "EN");

  // Cut off, a value of the wrong type, no object at the top, and a byte that is not UTF-8. The
  // readable a.json beside it must be dropped too, or no would read Nein.
  for (const char* table : {R"({"yes":"Ja",)", R"({"yes":["Ja"]})", "[]", "\xff"}) {
    Files::Write(data / "DE/a.json", R"({"no":"Nein"})");
    Files::Write(data / "DE/b.json", table);
    EXPECT_TRUE(manager.ChangeLanguage("DE"));
    EXPECT_EQ(manager.GetTextValue("yes"), "Yes") << table;
    EXPECT_EQ(manager.GetTextValue("no"), "No") << "no half of a broken table";
  }
  ExpectError("The table of the language DE is broken");
  ExpectError("Default language will be applied");
  // One entry for each of the four tables, so DE is read anew on each change.
  EXPECT_EQ(CountLogged("The table of the language DE is broken"), 4);
}

}  // namespace
}  // namespace Testing
