/*
 * Sends parameters as text and checks the typed fields they fill: first valid ones, then ones that
 * do not parse, then the return to defaults on a clear signal. One ParamSync can fill a field in
 * both configs if both map its key. The last part decodes compressed blobs into key and value
 * pairs, without the container.
 */
#include <gmock/gmock.h>

#include "framework/config/params/Config.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/config/params/ParamsBlob.h"
#include "framework/config/parsing/ITypeHandler.h"
#include "framework/core/clearable/ClearableManager.h"
#include "platform/core/OrderedMap.h"
#include "platform/crypto/Gzip.h"
#include "platform/text/Strings.h"
#include "support/Buses.h"
#include "support/LogWatch.h"

using CV::Framework::Core::ConfigParser::TypeHandlers::TypeHandlerInstaller;

namespace Testing {
namespace {

using namespace CV::Framework::Configs;
using CV::Framework::Configs::Configs::Config;
using CV::Framework::Configs::Configs::ConfigInstaller;
using CV::Framework::Configs::Messages::DecodeParamsBlob;
using CV::Framework::Configs::Messages::ParamSync;
using testing::ElementsAre;
using testing::Pair;

struct FairConfig final : Config {
  DESCRIBE_BASES(FairConfig, Config)
  FairConfig() {
    Map("OPEN", Open);
    Map("PRICE", Price);
    Map("POT", Pot);
    Map("MOTTO", Motto);
    Map("MAIL", Mail);
    Map("VISITORS", Visitors);
    Map("STALLS", Stalls);
    // REWARD_3 also matches the prefix below, so one message fills both ThirdReward and
    // Rewards[3].
    Map("REWARD_3", ThirdReward);
    Aggregate("REWARD_", Rewards);
    Aggregate("TEXT_", Texts);
  }

  bool Open = false;
  double Price = 1.5;
  std::int64_t Pot = 0;
  std::optional<std::string> Motto;
  std::string Mail = "fair@example.com";
  ReactiveProperty<int> Visitors{5};
  std::vector<int> Stalls;
  int ThirdReward = 0;
  std::vector<int> Rewards;
  OrderedMap<int, std::string> Texts;
};

struct HelpConfig final : Config {
  DESCRIBE_BASES(HelpConfig, Config)
  HelpConfig() { Map("MAIL", Mail); }
  std::string Mail = "help@example.com";
};

struct ParamConfigs : testing::Test, Buses {
  ParamConfigs() {
    ConfigInstaller::InstallBindings(*Services);
    TypeHandlerInstaller::InstallBindings(*Services);
    Services->Bind<FairConfig>();
    Services->Bind<HelpConfig>();
    // Nothing here resolves the manager, so it has to be made at Start to hear the clear signal.
    Services->Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();
    Services->Start();
    fair = Services->Resolve<FairConfig>();
  }

  void Receive(std::string key, std::string value) { Messages->Send(ParamSync{.Key = key, .Value = value}); }

  std::shared_ptr<FairConfig> fair;
};

TEST_F(ParamConfigs, TakeTheValuesOfTheirKeys) {
  // A bool is read without regard to spaces and case, while keys are case-sensitive, so open
  // changes nothing. The last TEXT_10 wins, REWARD_ has no index and is ignored, and a blank MAIL
  // leaves the default.
  for (const auto& [key, value] : {std::pair{"OPEN", " tRUE "},
                                   {"PRICE", "2.5E-1"},
                                   {"POT", "2147483648"},
                                   {"STALLS", "1, 2"},
                                   {"REWARD_3", "7"},
                                   {"REWARD_0", "1"},
                                   {"REWARD_", "9"},
                                   {"TEXT_10", "x"},
                                   {"TEXT_10", "y"},
                                   {"open", "False"},
                                   {"MAIL", " "},
                                   {"MAIL", ""}}) {
    Receive(key, value);
  }

  EXPECT_TRUE(fair->Open);
  EXPECT_EQ(fair->Price, 0.25);
  EXPECT_EQ(fair->Pot, 2147483648);
  EXPECT_THAT(fair->Stalls, ElementsAre(1, 2));
  EXPECT_EQ(fair->ThirdReward, 7);
  // Indices 0 and 3 were sent; the gap is filled with 0.
  EXPECT_THAT(fair->Rewards, ElementsAre(1, 0, 0, 7));
  EXPECT_THAT(fair->Texts, ElementsAre(Pair(10, "y")));
  EXPECT_EQ(fair->Mail, "fair@example.com");
}

TEST_F(ParamConfigs, KeepTheirValuesWhenATextDoesNotParse) {
  for (const auto& [key, value] :
       {std::pair{"OPEN", "1"}, {"PRICE", "0,5"}, {"VISITORS", "4.0"}, {"STALLS", "3,x"}, {"REWARD_2000000000", "1"}}) {
    Receive(key, value);
  }

  EXPECT_FALSE(fair->Open);
  EXPECT_EQ(fair->Price, 1.5);
  EXPECT_EQ(*fair->Visitors, 5);
  // A list keeps the items that parse, here 3, while a single value stays as it was.
  EXPECT_THAT(fair->Stalls, ElementsAre(3));
  // Index 2000000000 is refused; filling the gap below it would take two billion items.
  EXPECT_THAT(fair->Rewards, ElementsAre());
  ExpectError("Couldn't convert key");
  ExpectError("Failed to parse");
  ExpectError("too large");
}

TEST_F(ParamConfigs, ReturnToTheirDefaultsWhenTheSessionIsCleared) {
  std::vector<int> visitors;
  fair->Visitors.Changed().Subscribe(Services.get(), [&](int count) { visitors.push_back(count); });
  for (const char* key : {"VISITORS", "MOTTO", "MAIL", "REWARD_1"}) Receive(key, "6");
  EXPECT_EQ(Services->Resolve<HelpConfig>()->Mail, "6");

  Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();

  // The reset goes through the property, so its subscribers hear 6 and then 5.
  EXPECT_THAT(visitors, ElementsAre(6, 5));
  EXPECT_THAT(fair->Rewards, ElementsAre());
  // Motto starts out empty and is not reset. MAIL is mapped by both configs, and here FairConfig
  // ends with the default of HelpConfig.
  EXPECT_EQ(fair->Motto, "6");
  EXPECT_EQ(fair->Mail, "help@example.com");
}

/// The parameters of a blob that is written with | between fields and , between items; "!" where it breaks off.
std::string Decode(std::string_view text) {
  std::string params;
  try {
    DecodeParamsBlob(Gzip::Compress(AsBytes(Replace(Replace(text, "|", "\x01"), ",", "\x02"))),
                     {Lifetime::Forever(), [&](std::string_view key, std::string_view value) {
                        params += fmt::format("{}={} ", key, value);
                      }});
  } catch (const std::runtime_error&) {
    // Parameters passed on before the fault stay in the text, so the mark shows how far decoding
    // came.
    params += "!";
  }
  return params;
}

TEST(ParamsBlob, GivesItsParametersUpToTheFirstFault) {
  // In the first blob come two values, then a list of keys for each; two texts, then their numbers
  // in hexadecimal as steps. 3E8 is 1000, and 1 and 2 lead on to 1001 and 1003. The next text
  // starts from the first number of the one before: 1000 + 5 is 1005, then 1006. Sums wrap in 32
  // bits: 7FFFFFFF + 1 gives -2147483648, and FFFFFFFF steps back by one.
  for (const auto& [text, params] : {
           std::pair{"2|10|5|A,B|C|2|Hello|Bye|3E8,1,2|5,1",
                     "A=10 B=10 C=5 LB_1000=Hello LB_1001=Hello LB_1003=Hello LB_1005=Bye LB_1006=Bye "},
           {"\xEF\xBB\xBF"
            "0|0|ignored",
            ""},
           {"1|x||0", "=x "},
           {"0|1|x|7FFFFFFF,1,FFFFFFFF", "LB_2147483647=x LB_-2147483648=x LB_2147483647=x "},
           {"0|1|x|1,", "LB_1=x !"},
           {"2|a|b|A", "A=a !"},
           {"FFFFFFFF|a", "!"},
           {"", "!"},
       }) {
    EXPECT_EQ(Decode(text), params) << text;
  }
  EXPECT_THROW(DecodeParamsBlob(AsBytes("not gzip"), nullptr), std::runtime_error);
}

}  // namespace
}  // namespace Testing
