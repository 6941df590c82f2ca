/*
 * Feeds models to views and checks the order of what follows, noted as words in a string or as
 * lists of numbers. For list views the fixture holds back each requested row until the test
 * delivers it, so a collection can change between request and arrival. The filtered dictionary at
 * the end is judged by the events it raises.
 */
#include <deque>

#include "engine/views/FilteredReactiveDictionary.h"
#include "engine/views/PanelPresenter.h"
#include "engine/views/ReactiveCollectionView.h"
#include "engine/views/ReactiveDictionaryView.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Engine::Components::UI;
using namespace Plumtide::Engine::Core;
using testing::ElementsAre;
using testing::IsEmpty;

template <class TModel>
struct HookView final : ComponentView<TModel> {
  void OnModelApplied(const TModel&) override {
    Calls += "applied ";
    // Each model subscribes anew, so the subscription has to end with its model; otherwise one
    // Raise after two models would note poked twice.
    Poked.Subscribe(this->ModelSubscriptions, [this] { Calls += "poked "; });
  }
  void OnModelUnset() override {
    Calls += "unset ";
    ComponentView<TModel>::OnModelUnset();
  }
  void OnNullModel() override { Calls += "null "; }

  std::string Calls;
  Event<> Poked;
};

using ComponentViews = StageTest;

TEST_F(ComponentViews, OnlyThePresentModelIsListenedTo) {
  const auto view = Node::Create("view")->AddComponent<HookView<std::shared_ptr<int>>>();
  view->ApplyModel(std::make_shared<int>(1));
  view->ApplyModel(std::make_shared<int>(2));
  view->Poked.Raise();
  view->ApplyModel(nullptr);
  view->Poked.Raise();
  EXPECT_EQ(view->Calls, "applied unset applied poked unset null ");

  const auto plain = Node::Create("plain")->AddComponent<HookView<int>>();
  // An int cannot be null, so the view is told unset even before its first model, and 0 counts as
  // a model.
  plain->ApplyModel(0);
  EXPECT_EQ(plain->Calls, "unset applied ");
}

TEST_F(ComponentViews, APanelIsJoinedAndTornDownInOrder) {
  // Static because the local structs below cannot use a plain local variable; cleared since it
  // outlives one run of the test.
  static std::string calls;
  calls.clear();
  struct Stock final : PanelModel, IDisposable {
    void Dispose() override { calls += "model-gone "; }
  };
  struct Shelf final : PanelView<Stock> {
    void OnModelApplied(const std::shared_ptr<Stock>&) override { calls += "model "; }
    void OnDispose() override { calls += "view-gone "; }
  };
  struct Presenter final : PanelPresenter<Shelf, Stock> {
    using PanelPresenter::PanelPresenter;
    void OnApplyInputData() override { calls += "input "; }
    void OnApplyView(Shelf&) override { calls += "view "; }
    void OnDispose() override { calls += "disposing "; }
  };

  const Ref<Node> node = Node::Create("panel");
  const auto presenter = Make<Presenter>(node->AddComponent<Shelf>(), std::make_shared<Stock>());
  presenter->Dispose();
  presenter->Dispose();
  StepFrames();
  // The second Dispose adds no words. The presenter gets its input before the model and the view
  // are joined, and on the way down it is told first, before either of them is disposed.
  EXPECT_EQ(calls, "input model view disposing view-gone model-gone ");
  EXPECT_FALSE(node);
}

using Row = HookView<int>;
using Dictionary = ReactiveDictionary<int, int>;

/// Makes rows only when the test says so.
class ReactiveViews : public StageTest {
 protected:
  template <class List, class Models>
  Ref<List> ListOf(const Models& models) {
    const auto list = Node::Create("list")->AddComponent<List>();
    const auto create = [this](Ref<Node> parent, Callback<void(Ref<Row>)> created) {
      requests.emplace_back(parent, created);
    };
    list->Initialize(models, {&stage, create}, {&stage, [this](Ref<Row> row) { released.push_back(row->Model); }});
    return list;
  }

  // Answers the oldest request, so there must be one. The request is copied and popped first
  // because the callback may queue the next one at once. The returned Ref is empty if the list no
  // longer wanted the row.
  Ref<Row> Deliver() {
    const auto [parent, created] = requests.front();
    requests.pop_front();
    const auto row = Node::Create("row", parent)->AddComponent<Row>();
    created(row);
    StepFrames();
    return row;
  }

  static std::vector<int> Shown(const auto& list) {
    std::vector<int> models;
    for (const auto& shown : list->Views) models.push_back(shown.View->Model);
    return models;
  }

  std::deque<std::pair<Ref<Node>, Callback<void(Ref<Row>)>>> requests;
  std::vector<int> released;
};

TEST_F(ReactiveViews, ACollectionIsShownOneByOneEvenIfItChangesMeanwhile) {
  auto numbers = std::make_unique<ReactiveCollection<int>>();
  for (const int number : {1, 2, 3, 4}) numbers->Add(number);
  const auto list = ListOf<ReactiveCollectionView<int, Row>>(*numbers);
  // The row for 1 is still awaited. Remove takes out the value 2, leaving 1, 3, 4; Set puts 30 at
  // index 1 in place of 3; Add appends 5.
  numbers->Remove(2);
  numbers->Set(1, 30);
  numbers->Add(5);
  // The collection is destroyed before a row arrives, so the list must finish without reading it.
  numbers.reset();
  for (int row = 0; row < 4; ++row) {
    ASSERT_EQ(requests.size(), 1);
    Deliver();
  }
  EXPECT_THAT(Shown(list), ElementsAre(1, 30, 4, 5));
}

TEST_F(ReactiveViews, AReplacedModelKeepsItsViewAndAWithdrawnOneGetsNone) {
  ReactiveCollection<int> numbers;
  const auto list = ListOf<ReactiveCollectionView<int, Row>>(numbers);
  numbers.Add(1);
  const Ref<Row> row = Deliver();
  numbers.Set(0, 10);
  EXPECT_EQ(row->Model, 10);

  numbers.Add(2);
  // Withdrawn while its row is on request: the row is gone after delivery and does not reach
  // released, which later holds just 10.
  numbers.Remove(2);
  EXPECT_FALSE(Deliver());
  numbers.Remove(10);
  EXPECT_THAT(released, ElementsAre(10));
  EXPECT_THAT(Shown(list), IsEmpty());

  EXPECT_FALSE(WasLogged("non-existent"));
  list->RemoveView(7);
  EXPECT_TRUE(WasLogged("Trying to remove a non-existent model from a ReactiveView"));
}

TEST_F(ReactiveViews, AResetReleasesWhatIsShownAlsoWhenHidingTakesTime) {
  struct FadingList final : ReactiveDictionaryView<int, int, Row> {
    void DoHide(Ref<Row>, Action hidden) override { Hiding.push_back(hidden); }
    std::vector<Action> Hiding;
  };
  Dictionary numbers;
  for (const int number : {1, 2, 3}) numbers.Add(number, number);
  const auto list = ListOf<FadingList>(numbers);
  ASSERT_EQ(requests.size(), 3);
  Deliver();
  Deliver();
  numbers.Clear();
  for (const Action& hidden : list->Hiding) hidden();
  Deliver();
  // 1 and 2 were shown when the reset came and are released once hidden; 3 was still on request,
  // and its later row is shown.
  EXPECT_THAT(released, ElementsAre(1, 2));
  EXPECT_THAT(Shown(list), ElementsAre(3));
}

TEST(FilteredDictionary, ReportsOnlyWhatChangesAmongTheEntriesThatPass) {
  const Scope test;
  Dictionary source;
  source.Add(1, 5);
  source.Add(2, 50);
  int least = 10;
  using Filtered = FilteredReactiveDictionary<int, int>;
  const auto filtered = Make<Filtered>(source, Filtered::Filter(test, [&](int value) { return value >= least; }));
  const Dictionary& entries = filtered->Entries();
  EXPECT_THAT(entries.Keys(), ElementsAre(2));

  std::string events;
  entries.Added.Subscribe(test, [&](const auto& change) { events += fmt::format("+{} ", change.Value); });
  entries.Removed.Subscribe(test, [&](const auto& change) { events += fmt::format("-{} ", change.Value); });
  entries.Replaced.Subscribe(test, [&](const auto& change) { events += fmt::format("={} ", change.NewValue); });
  entries.CountChanged.Subscribe(test, [&](int count) { events += fmt::format("#{} ", count); });
  entries.Reset.Subscribe(test, [&] { events += "reset "; });
  const auto take = [&] { return std::exchange(events, ""); };

  source.Add(3, 1);
  source.Remove(3);
  filtered->ReapplyFilter();
  EXPECT_EQ(take(), "");
  source.Set(1, 20);
  source.Set(1, 21);
  source.Set(2, 4);
  // Key 1 rises from 5 to 20 and enters, then changes to 21 without a count event; key 2 falls
  // from 50 to 4 and leaves with its old value.
  EXPECT_EQ(take(), "+20 #2 =21 -50 #1 ");
  least = 0;
  filtered->ReapplyFilter();
  source.Clear();
  // With the limit at 0 the 4 returns; Clear is told as one reset, with no removals and no count.
  EXPECT_EQ(take(), "+4 #2 reset ");
  filtered->Dispose();
  source.Add(4, 40);
  EXPECT_TRUE(entries.IsEmpty());
}

}  // namespace
}  // namespace Testing
