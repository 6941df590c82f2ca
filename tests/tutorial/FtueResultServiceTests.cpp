/*
 * Checks that one result service, written by the round and bound as the same instance in a sibling
 * container, gives the results scene what the round stored. The round uses the concrete type and
 * the results use the interface.
 */
#include <gmock/gmock.h>

#include "platform/container/Container.h"
#include "tutorial/rounds/FtueResultService.h"

namespace Testing {
namespace {

using namespace Platform;
using Plumtide::CurrencyType;
using Plumtide::Services::Ftue::FtueResultService;
using Plumtide::Services::Results::IResultService;

TEST(TutorialRoundResults, TheResultsSceneReadsWhatTheRoundWroteAndNoFriendships) {
  const auto project = Make<Container>();
  const auto round = Make<Container>(project.get());
  const auto results = Make<Container>(project.get());
  round->Bind<FtueResultService>().NonLazy();
  round->Start();
  results->BindInstance(round->Resolve<FtueResultService>());
  results->Start();

  // Written after the results container has started, so the reader sees the live object and not a
  // snapshot.
  round->Resolve<FtueResultService>()->SetCurrencies({{CurrencyType::Coins, 250}});
  // The second card has no bingo but keeps its entry, hence a size of 2.
  round->Resolve<FtueResultService>()->SetBingoRanksPerCard({{1}, {}});

  const auto read = results->Resolve<IResultService>();
  EXPECT_EQ(read->Currencies().at(CurrencyType::Coins), 250);
  EXPECT_EQ(read->BingoRanksPerCard().size(), 2u);
  EXPECT_FALSE(read->FriendsRewardInfo().has_value());
  EXPECT_EQ(read->ItemPrizeBundle(), nullptr);
}

}  // namespace
}  // namespace Testing
