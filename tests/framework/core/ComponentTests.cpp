/*
 * Tests the core's components on a stage built from markup: feature switches, an input bound to a
 * model, the safe area, pooled views and button listeners. Each test builds a small tree with Show
 * or Node::Create, takes the component from it and then acts through the player or the component
 * itself. What counts is mostly what the player sees afterwards. Destroyed nodes and new views get
 * frames to settle before they are checked.
 */
#include "framework/core/CoreInstaller.h"
#include "framework/core/extensions/WidgetExtensions.h"
#include "framework/core/features/FeatureComponents.h"
#include "framework/core/json/ComponentJsonConverter.h"
#include "framework/core/pools/ComponentExpandablePool.h"
#include "framework/core/ui/InputFieldWithError.h"
#include "framework/core/ui/SafeAreaAutoFitContainer.h"
#include "support/stage/StageTest.h"

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::FeatureStateHandler;
using CV::Framework::NonExistentFeatureHandling;

namespace Testing {
namespace {

using namespace CV::Framework::Core;
using namespace CV::Framework::Core::Extensions;
using CV::Framework::Core::JsonConverters::ComponentJsonConverter;
using CV::Framework::Core::Pool::ComponentExpandablePool;
using CV::Framework::Core::UI::InputFieldWithError;
using CV::Framework::Core::UI::StringWithError;
using testing::ElementsAre;

struct CoreComponentTest : StageTest {
  // The markup names components by strings, so they are registered before a test shows anything.
  CoreComponentTest() { RegisterCoreViews(); }

  Scope owner;
};

TEST_F(CoreComponentTest, NodesFollowTheirFeatureOffAndOnAgain) {
  // Payments is not named, so the second argument decides that it is off.
  FeaturesConfig::Init({}, NonExistentFeatureHandling::Disabled);
  const Ref<Node> root = Show(R"(Item {
    Item { objectName: "shop"; View { type: "ActivationByFeatureState"; property string feature: "Payments" } }
    Item { id: sorry; objectName: "sorry" }
    View { type: "ActivationByFeatureState"; property string feature: "Payments"; property bool inverted: true; property Item target: sorry }
    View { type: "FeatureStateHandler"; property string feature: "Payments" }
  })");
  StepFrames();
  EXPECT_FALSE(player.Sees("shop"));
  EXPECT_TRUE(player.Sees("sorry"));
  std::vector<bool> states;
  const auto handler = root->GetComponent<FeatureStateHandler>();
  handler->FeatureStateChanged.Subscribe(owner, [&](bool state) { states.push_back(state); });
  handler->FeatureStateChangedInverse.Subscribe(owner, [&](bool state) { states.push_back(state); });

  // The tree is already shown and must follow this change without another frame.
  FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);

  EXPECT_TRUE(player.Sees("shop"));
  EXPECT_FALSE(player.Sees("sorry"));
  // One switch raises both events, the second with the opposite value. The earlier off state is
  // missing, since the subscriptions came after it.
  EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(CoreComponentTest, AnInputAndItsModelFollowEachOtherWhileBothLive) {
  const auto input = Show(R"(Item {
    TextBox { id: inputField; objectName: "name"; text: "An" }
    Item { id: errorImage; objectName: "error" }
    View { type: "InputFieldWithError" }
  })")
                         ->GetComponent<InputFieldWithError>();
  // Held by pointer so that the test can end the model before the input.
  auto model = std::make_unique<StringWithError>();
  model->Text = "loses";

  // On binding, the input's text wins over the model's: "An" replaces "loses", and the typed "n"
  // makes it "Ann".
  input->Bind(*model);
  player.Type("name", "n");
  EXPECT_EQ(*model->Text, "Ann");
  EXPECT_FALSE(player.Sees("error"));

  model->Text = "Bo";
  model->Error = true;
  EXPECT_EQ(input->Text(), "Bo");
  EXPECT_TRUE(player.Sees("error"));

  // The input must let go of a model that dies first; typing then changes just its own text, from
  // "Bo" to "Bob".
  model.reset();
  player.Type("name", "b");
  EXPECT_EQ(input->Text(), "Bob");
}

TEST_F(CoreComponentTest, APanelFitsTheSafeAreaAlongItsAxes) {
  const Ref<Node> panel = Show(R"(Item {
    width: 1000; height: 500
    Item { objectName: "panel"; anchors.fill: parent; View { type: "SafeAreaAutoFitContainer"; property bool applyToY: false } }
  })")
                              ->Find("panel");
  EXPECT_EQ(panel->Size(), (Vector2{1000, 500}));
  // The component would go back to the real screen's values when the panel's size changes.
  panel->SizeChanged.Clear();

  // The area starts at 500 of 2000 pixels and is 1000 wide, so the panel starts at 0.25 and takes
  // half of its parent's 1000. The vertical values, 100 and 800, have no effect because applyToY
  // is off.
  panel->GetComponent<SafeAreaAutoFitContainer>()->ApplyIfNeeded({{500, 100}, {1000, 800}}, {2000, 1000});

  EXPECT_EQ(panel->AnchorMin(), (Vector2{0.25f, 0}));
  EXPECT_EQ(panel->Size(), (Vector2{500, 500}));
}

struct Chip final : Component {};

TEST_F(CoreComponentTest, PooledViewsAreActiveOnlyWhileHandedOut) {
  const Ref<Node> shelf = Node::Create("shelf");
  const Ref<Node> table = Node::Create("table");
  ComponentExpandablePool<Chip> pool(
      {owner, [](Ref<Node> parent) { return Node::Create("chip", parent)->AddComponent<Chip>(); }}, shelf, 3);
  EXPECT_FALSE(player.Sees("shelf/chip"));
  // Destroys a waiting chip without telling the pool, which must still hand out a live one.
  shelf->Children().front()->Destroy();
  StepFrames();

  const Ref<Chip> chip = pool.Get(*table);
  // Destroys the chips still waiting on the shelf, but not the one handed out to the table.
  pool.Clear();
  StepFrames();

  EXPECT_TRUE(player.Sees("table/chip"));
  EXPECT_TRUE(shelf->Children().empty());
  // A component is written as its node's name with its type in brackets.
  EXPECT_EQ(ComponentJsonConverter::WriteJson(chip), Json("chip (Chip)"));
}

struct Counter final : Object {
  void Count() { ++Clicks; }
  int Clicks = 0;
};

TEST_F(CoreComponentTest, AListenerIsRemovedByAnEqualCallback) {
  const auto button = Show(R"(SlabButton { objectName: "go" })")->GetComponent<Button>();
  const auto counter = Make<Counter>();
  // An empty button is accepted and ignored.
  UIButtonExtensions::AddListener({}, {counter.get(), &Counter::Count});
  UIButtonExtensions::AddListener(button, {counter.get(), &Counter::Count});
  player.Tap("go");
  // This callback is a new object. It matches the added one because both name the same counter and
  // method, so the second tap is not counted.
  UIButtonExtensions::RemoveListener(button, {counter.get(), &Counter::Count});
  player.Tap("go");
  EXPECT_EQ(counter->Clicks, 1);
}

}  // namespace
}  // namespace Testing
