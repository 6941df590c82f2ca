/*
 * Checks the virtual list, the item section, the pooled timer text and the vertical layout, mostly
 * by comparing positions on screen with sums done by hand. LongList fills one list with ten
 * thousand entries and counts the row views made for it, which shows whether scrolling reuses
 * them. The section test uses its own component factory that needs a frame to deliver, so items
 * change while their views are being made. Tests based on SmallPieces build their own scene, and
 * call Enter themselves where they need it.
 */
#include "framework/core/pools/ComponentExpandablePool.h"
#include "platform/scene/ViewTypes.h"
#include "platform/storage/Files.h"
#include "ui/SharedUiTest.h"
#include "ui/layout/CustomVerticalLayout.h"
#include "ui/lists/ItemListContainerController.h"
#include "ui/lists/ListController.h"
#include "ui/timers/RichTimerText.h"

using CV::Framework::Core::Pool::ComponentExpandablePool;
using CV::Framework::Core::Timers::TimerPool;
using CV::Framework::UI::Timers::RichTimerTextPool;

namespace Testing {
namespace {

using namespace CV::Framework::UI;
using namespace CV::Framework::UI::ItemListContainer;
using namespace CV::Framework::UI::VirtualList;
using testing::ElementsAre;

struct Entry : IItemModel {
  explicit Entry(std::string id) : Id(std::move(id)) {}
  std::string GetId() const override { return Id; }

  std::string Id;
};

// Named after its entry, so that a test can look up row 17 as "row17". A reused view gets a new
// name each time it is initialised.
class EntryRow final : public ListItemView<Entry, EntryRow> {
  void OnInit(Entry& entry) override { GetNode().SetName("row" + entry.Id); }
};

class EntryList final : public ListController<Entry, EntryRow> {};

class LongList : public SharedUiTest {
 protected:
  LongList() {
    // The markup below refers to both types by name, so they have to be registered before it is
    // instantiated.
    ViewTypes::Register<EntryRow, EntryList>();
    Enter();
    node = Show(R"(Item { width: 400; height: 500
        View { type: "EntryList"; property real spacing: 10; property var padding: ({top: 20, bottom: 30}) }
        Item { id: contentMaskRect; objectName: "mask"; anchors.fill: parent; clip: true
          ScrollView { id: scrollRect; objectName: "viewport"; width: 400; height: 500
            Item { objectName: "content"; width: 400 } } } })");
    list = node->GetComponent<EntryList>();

    const Path file = Paths::Data() / "Row.qml";
    // A row is 90 high, which with the spacing of 10 puts the rows 100 apart. The sums in the
    // tests rest on that.
    Files::Write(file, R"(import Plumtide.Kit
        Item { width: 400; height: 90; View { type: "EntryRow" } })");
    const Callback<Ref<EntryRow>()> create(&stage, [this, file] {
      // Runs only when the pool has no free row to give, so the count is that of views ever made,
      // not of rows shown.
      ++made;
      return Template(file).Instantiate()->GetComponent<EntryRow>();
    });
    list->Init(
        std::make_shared<PoolWrapper<EntryRow, Entry>>(std::make_shared<ComponentExpandablePool<EntryRow>>(create)));

    std::vector<std::shared_ptr<Entry>> entries;
    for (int i = 0; i < 10000; ++i) entries.push_back(std::make_shared<Entry>(std::to_string(i)));
    list->Fill(entries);
    StepFrames();
  }

  /// How far the row's top edge is below the viewport's.
  float TopOf(int row) const {
    // Screen Y grows upwards, so the top edge is the maximum, and the difference is positive for a
    // row below the viewport's top. The wait of zero means that the row must have its view
    // already.
    return node->ScreenRect().Max().Y - player.WaitFor(fmt::format("row{}", row), 0s)->ScreenRect().Max().Y;
  }

  Ref<Node> node;
  Ref<EntryList> list;
  int made = 0;
};

TEST_F(LongList, OnlyTheRowsNearTheViewportHaveViews) {
  // Top padding, ten thousand steps of 100 without the gap after the last row, and bottom padding:
  // 1 000 040.
  EXPECT_EQ(node->Find("content")->Size().Y, 20 + 10000 * 100 - 10 + 30);
  EXPECT_EQ(TopOf(1), 120);

  list->ScrollToItem(4000, {0, 0}, {.Top = 5});
  StepFrames();
  EXPECT_NEAR(TopOf(4000), 5, 0.5);
  // The viewport of 500 shows rows 4000 to 4004. Five more on either side keep a view, which makes
  // fifteen.
  EXPECT_TRUE(player.Sees("row3995") && player.Sees("row4009"));
  EXPECT_FALSE(player.Sees("row3994") || player.Sees("row4010"));

  // An index past the end is taken as the last row. Its bottom edge is aligned with the
  // viewport's, so its top is at 500 - 90 = 410.
  list->ScrollToItem(20000, {0, 1});
  StepFrames();
  EXPECT_NEAR(TopOf(9999), 410, 0.5);
  // After two long jumps there are still no more views than one position needs: rows that left the
  // range were used again.
  EXPECT_EQ(made, 15);
}

TEST_F(LongList, ARowThatGrowsPushesTheOthersDown) {
  player.Find("row1")->SetSize({400, 190});
  StepFrames();
  EXPECT_EQ(TopOf(1), 120);
  // Row 1 grew by 100, so row 2 moves from 220 to 320 while row 1 keeps its top edge.
  EXPECT_EQ(TopOf(2), 320);

  list->SetContentMaskMargin(RectEdge::Top, 60);
  // The margin shortens the mask from 500 to 440 but must not shift the rows behind it.
  EXPECT_EQ(node->Find("mask")->Size().Y, 440);
  EXPECT_EQ(TopOf(1), 120);
}

TEST_F(LongList, AStickyRowStaysAtTheEdgeThatItLeftBy) {
  list->SetStickyItem(list->Data()[50]);
  StepFrames();
  // Row 50 belongs at 20 + 50 * 100 = 5020, far below the viewport, so it is held at the lower
  // edge, 500 - 90. Once the list has scrolled past it, it is held at the upper edge instead.
  EXPECT_EQ(TopOf(50), 410);
  list->ScrollToItem(200, {});
  StepFrames();
  EXPECT_EQ(TopOf(50), 0);
}

TEST_F(LongList, RowsAreInsertedAndRemovedOrNothingChanges) {
  // A type of its own, for which the list has no row view although it derives from Entry.
  struct Stranger : Entry {
    using Entry::Entry;
  };
  list->RemoveAll([](const Entry& entry) { return entry.Id != "3" && entry.Id != "7"; });
  list->InsertItem(1, std::make_shared<Entry>("5"));
  EXPECT_THROW(list->Fill({std::make_shared<Stranger>("x")}), std::out_of_range);
  // An equal id is not enough: the list looks for the very object that was inserted, and this is
  // another one.
  EXPECT_THROW(list->RemoveItem(std::make_shared<Entry>("5")), std::out_of_range);
  // The positions come after both failures, and show that neither changed the list: three rows,
  // 100 apart from the padding on.
  EXPECT_THAT((std::vector{TopOf(3), TopOf(5), TopOf(7)}), ElementsAre(20, 120, 220));
}

class EntryView final : public ItemView<Entry> {
  void Init(std::shared_ptr<Entry> entry) override { GetNode().SetName(entry->Id); }
};

/// Gives every item the same template, which is not among the game's.
class EntryFactory final : public Object, public CV::Framework::AssetsManager::IComponentFactory {
 public:
  DESCRIBE_BASES(EntryFactory, IComponentFactory)

  Task<Ref<Node>> Create(std::string, Ref<Node> parent) override { return FromResult(Node::Create("space", parent)); }

 private:
  Task<Ref<Object>> CreateComponent(std::string, Ref<Node> parent, TypeId, Object* (*pick)(Node&)) override {
    // The view arrives a frame late. That opens the gap in which the test removes, sorts and
    // replaces items whose views are not there yet.
    co_await NextFrame();
    const Ref<Node> node = Node::Create("new", parent);
    node->AddComponent<EntryView>();
    co_return pick(*node);
  }
};

class EntrySection final : public ItemListContainerView<Entry, EntryView> {
  std::string ItemBlueprintPath() const override { return "Entry"; }
  std::string EmptySpaceBlueprintPath() const override { return "Space"; }
  void FilterItems(std::string_view) override {}
};

using SectionController = ItemListContainerController<ItemListContainerModel<Entry>, EntrySection>;
using SmallPieces = SharedUiTest;

TEST_F(SmallPieces, ASectionShowsEachItemOnceWhateverHappensWhileItsViewIsMade) {
  ViewTypes::Register<EntrySection>();
  Enter([](Container& scene) {
    scene.Bind<EntryFactory>();
    scene.Bind<ItemListContainerFactory<SectionController>>();
  });
  const Ref<Node> node = Show(R"(Column { Item { id: footer; objectName: "footer" }
      View { type: "EntrySection"; property bool autoDisableWhenEmpty: true; property var bottomElements: [footer] } })");
  const auto section =
      Resolve<ItemListContainerFactory<SectionController>>()->Create(node->GetComponent<EntrySection>());
  EXPECT_FALSE(node->IsActiveSelf());

  for (const char* id : {"b", "ghost", "c", "a"}) section->AddToList(id, std::make_shared<Entry>(id));
  // No frame has passed since the items were added. The view of this one must not turn up later as
  // a leftover child.
  section->RemoveFromList("ghost");
  section->SortItems([](const Entry& left, const Entry& right) { return left.Id < right.Id; });
  section->UpdateListElement("c", std::make_shared<Entry>("newer c"));
  StepFrames(3);
  std::vector<std::string> names;
  for (const Ref<Node>& child : node->Children()) names.push_back(child->Name());
  // Sorted by id, with the replaced item in its old place, and then the empty space and the bottom
  // element behind the items.
  EXPECT_THAT(names, ElementsAre("a", "b", "newer c", "space", "footer"));
  EXPECT_TRUE(node->IsActiveSelf());

  section->Clear();
  EXPECT_FALSE(node->IsActiveSelf());
}

TEST_F(SmallPieces, AReusedTimerTextWritesItsFirstTick) {
  Enter();
  TimerPool timers;
  const auto timer = timers.Get();
  const auto texts = Resolve<RichTimerTextPool>();
  const Ref<Label> first = Show("BodyText {}")->GetComponent<Label>();
  const Ref<Label> second = Show("BodyText {}")->GetComponent<Label>();

  const auto text = texts->Get();
  text->SetCustomTimerText("{0} left");
  text->Init(*timer, first);
  // 90 125 seconds are one day and 3725 seconds, and the text shows just the latter: 1 hour, 2
  // minutes and 5 seconds.
  timer->TimeLeftUpdatedEvent.Raise(90'000 + 125);
  texts->Put(text);
  // The text comes from the pool with a new label. It must write the tick although the value
  // equals the last one, leave the first label alone, and have dropped the custom wording.
  texts->Get()->Init(*timer, second);
  timer->TimeLeftUpdatedEvent.Raise(90'000 + 125);
  EXPECT_EQ(first->Text(), "01:02:05 left");
  EXPECT_EQ(second->Text(), "01:02:05");
}

TEST_F(SmallPieces, AVerticalLayoutStacksItsActiveChildren) {
  const Ref<Node> node = Show(R"(Item { width: 300; height: 10
      View { type: "CustomVerticalLayout"; property real spacing: 10; property point padding: Qt.point(8, 0) }
      Item { width: 100; height: 100; View { type: "CustomLayoutElement"; property string alignment: "Left" } }
      Item { width: 300; height: 50 }
      Item { width: 300; height: 999; visible: false }
      Item { width: 300; height: 30 } })");
  // 100 + 10 + 50 + 10 + 30. The hidden child adds neither its height nor a gap.
  EXPECT_EQ(node->GetComponent<CustomVerticalLayout>()->RebuildAndGetHeight(), 200);
  const auto children = node->Children();
  // Positions are those of centres, measured from the centre of the 200 high parent. The first
  // child is aligned left: -150 + 8 + 50 = -92, and 100 - 50 = 50. The next centre is at 100 - 110
  // - 25 = -35, and the last, past the hidden one, at 100 - 170 - 15 = -85.
  EXPECT_EQ(children[0]->LocalPosition(), (Vector2{-92, 50}));
  EXPECT_EQ(children[1]->LocalPosition().Y, -35);
  EXPECT_EQ(children[3]->LocalPosition().Y, -85);
}

}  // namespace
}  // namespace Testing
