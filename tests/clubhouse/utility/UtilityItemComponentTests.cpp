#include "clubhouse/utility/UtilityItemComponent.h"
#include "platform/scene/ViewTypes.h"
#include "support/FakeInventory.h"
#include "support/scene/SceneTest.h"
#include "ui/factories/GenericUiFactory.h"

using Plumtide::Scenes::Clubhouse::IUtilityItemData;
using Plumtide::Scenes::Clubhouse::UtilityItemComponent;
using Plumtide::Scenes::Clubhouse::UtilityItemCurrencyCost;
using Plumtide::Scenes::Clubhouse::UtilityItemCurrencyGenerated;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

/// No class of the game describes a utility item so: the test brings its own.
struct Generator final : IUtilityItemData {
  Generator(UtilityItemCurrencyCost cost, UtilityItemCurrencyGenerated generated) : Cost(cost), Generated(generated) {}
  std::string ItemName() const override { return "Generator"; }
  std::int64_t ItemId() const override { return 7; }
  UtilityItemCurrencyCost CurrencyCost() const override { return Cost; }
  UtilityItemCurrencyGenerated CurrencyGenerated() const override { return Generated; }
  UtilityItemCurrencyCost Cost;
  UtilityItemCurrencyGenerated Generated;
};

struct UtilityItemComponents : SceneTest {
  UtilityItemComponents() {
    ViewTypes::Register<UtilityItemComponent>();
    EnterScene([this](Container& scene) {
      scene.Bind<Plumtide::Scenes::Generic::Factories::GenericUiFactory>();
      scene.BindInstance(inventory);
    });
    const Ref<Node> node = Show(R"(Item {
      Picture { id: cost; objectName: "cost" }
      Picture { id: generated; objectName: "generated" }
      BodyText { id: amount; objectName: "amount" }
      Picture { id: progress; objectName: "progress" }
      BodyText { id: left; objectName: "left" }
      View { type: "UtilityItemComponent"; property Item costCurrencyRenderer: cost
             property Item generatedCurrencyRenderer: generated; property Item generatedAmountText: amount
             property Item progressImage: progress; property Item leftText: left } })");
    component = node->GetComponent<UtilityItemComponent>();
    for (const Ref<Image>& image : node->GetComponentsInChildren<Image>()) images[image->GetNode().Name()] = image;
  }

  float Progress() { return images["progress"]->GetNode().Scale().X; }
  static std::string SpriteKeyOf(CurrencyType currency) {
    return Sprite::Load("Currencies/" + EnumName(currency)).Key();
  }

  std::shared_ptr<FakeInventory> inventory = std::make_shared<FakeInventory>();
  Ref<UtilityItemComponent> component;
  std::map<std::string, Ref<Image>> images;
};

TEST_F(UtilityItemComponents, ShowBothCurrenciesAndFollowTheAmountOfTheCostCurrency) {
  inventory->Amount(CurrencyType::Supplies) = 25;
  component->ApplyModel(std::make_shared<Generator>(UtilityItemCurrencyCost{CurrencyType::Supplies, 10},
                                                    UtilityItemCurrencyGenerated{CurrencyType::Coins, 40}));
  StepFrames(3);
  ASSERT_TRUE(images["cost"]->GetSprite());
  EXPECT_EQ(images["cost"]->GetSprite().Key(), SpriteKeyOf(CurrencyType::Supplies));
  EXPECT_EQ(images["generated"]->GetSprite().Key(), SpriteKeyOf(CurrencyType::Coins));
  EXPECT_EQ(player.TextOf("amount"), "40");

  // What is left is capped at one use's cost, and the progress is whole or empty.
  for (const auto& [held, progress, left] : {std::tuple(25, 1.f, "Left 10"),
                                             {15, 1.f, "Left 5"},
                                             {10, 1.f, "Left 0"},
                                             {9, 0.f, "Left 0"},
                                             {0, 0.f, "Left 0"}}) {
    inventory->Amount(CurrencyType::Supplies) = held;
    EXPECT_EQ(Progress(), progress) << held;
    EXPECT_EQ(player.TextOf("left"), left) << held;
  }

  // Another item's model lets go of the first one's currency.
  component->ApplyModel(std::make_shared<Generator>(UtilityItemCurrencyCost{CurrencyType::Diamonds, 0},
                                                    UtilityItemCurrencyGenerated{CurrencyType::Coins, 1}));
  EXPECT_EQ(Progress(), 1.f);
  inventory->Amount(CurrencyType::Supplies) = 0;
  EXPECT_EQ(Progress(), 1.f);
  EXPECT_EQ(player.TextOf("left"), "Left 0");
}

}  // namespace
}  // namespace Testing
