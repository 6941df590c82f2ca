/*
 * Drives the currency views through a scene built from inline markup and checks the label text,
 * colour, sprite and scale they produce. Each test shows a view, applies a model, steps frames or
 * time, then reads the shared label and image handles. Sprites arrive from a factory with uneven
 * delays, so the order of arrival can differ from the order of requests.
 */
#include "support/scene/SceneTest.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/currency/CurrencyViews.h"
#include "ui/currency/ReactiveCurrencyView.h"
#include "ui/factories/GenericUiFactory.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCurrencyData;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Engine;
using namespace Plumtide::Engine::Components::UI::CurrencyComponents;

class CurrencyViews : public SceneTest {
 protected:
  CurrencyViews() {
    RegisterCurrencyViews();
    EnterScene([](Container& scene) { scene.Bind<SlowSprites>(); });
  }

  // Doubled braces are fmt escapes for literal ones; settings goes verbatim into the View block,
  // so it must be valid markup there. Each call repoints amount and image at the new node, so
  // later checks no longer see an earlier view.
  template <class TView>
  Ref<TView> ShowView(std::string_view settings = "") {
    const Ref<Node> node = Show(fmt::format(R"(Item {{
      BodyText {{ id: currencyAmount; objectName: "amount" }}
      Picture {{ id: currencyImage }}
      View {{ type: "{}"; {} }} }})",
                                            TypeId::Of<TView>().Name(), settings));
    amount = node->GetComponentInChildren<Label>();
    image = node->GetComponentInChildren<Image>();
    return node->GetComponent<TView>();
  }

  /// Coins take longer than the others.
  struct SlowSprites final : Scenes::Generic::Factories::GenericUiFactory {
    DESCRIBE_BASES(SlowSprites, GenericUiFactory)
    Task<Sprite> GetCurrencySprite(CurrencyType currency) override {
      // With 5 frames against 1, a coin sprite requested first finishes after a diamond sprite
      // requested just behind it.
      co_await DelayFrames(currency == CurrencyType::Coins ? 5 : 1);
      co_return SpriteOf(currency);
    }
  };
  static Sprite SpriteOf(CurrencyType currency) { return Sprite::Load("Currencies/" + EnumName(currency)); }

  Ref<Label> amount;
  Ref<Image> image;
  std::shared_ptr<ReactiveProperty<std::int64_t>> held = std::make_shared<ReactiveProperty<std::int64_t>>(100);
};

TEST_F(CurrencyViews, FixedAmountsAndCosts) {
  const auto view = ShowView<CurrencyComponentView>();
  view->ApplyModel(CurrencyData{CurrencyType::Coins, 12500});
  // Six frames outlast the five-frame coin delay; fewer could leave the image without its sprite.
  StepFrames(6);
  EXPECT_EQ(amount->Text(), "12 500");
  EXPECT_EQ(image->GetSprite().Key(), SpriteOf(CurrencyType::Coins).Key());
  view->ApplyModel(std::nullopt);
  EXPECT_EQ(amount->Text(), "-");
  EXPECT_FALSE(image->GetSprite());

  const auto cost = ShowView<CostComponentView>("property bool useGlobalNumberFormat: false");
  // The price comes first and the held amount second: 300 held against 5000 reads "300/5000".
  cost->ApplyModel(CostData{{CurrencyType::Coins, 5000}, 300});
  EXPECT_EQ(amount->Text(), "<color=#61160F>300</color>/5000");
  // Holding exactly the price counts as enough, so 500/500 gets the other colour.
  cost->ApplyModel(CostData{{CurrencyType::Coins, 500}, 500});
  EXPECT_EQ(amount->Text(), "<color=#254203>500</color>/500");
}

TEST_F(CurrencyViews, ALiveAmountCountsAndPunchesOnlyUpwards) {
  const auto view = ShowView<ReactiveCurrencyView>(
      "property bool changeSmooth: true; property bool scaleOnIncrease: true; property Item scaleTransform: "
      "currencyImage");
  view->ApplyModel(Make<ReactiveCurrencyData>(CurrencyType::Coins, held));
  EXPECT_EQ(amount->Text(), "100");

  *held = 150;
  StepFor(100ms);
  // Strictly between 100 and 150 proves the count is still running after 100 ms.
  EXPECT_THAT(std::stoi(amount->Text()), testing::AllOf(testing::Gt(100), testing::Lt(150)));
  EXPECT_GT(image->GetNode().Scale().X, 1);
  StepFor(500ms);
  EXPECT_EQ(amount->Text(), "150");

  *held = 120;
  StepFor(100ms);
  // The earlier punch has ended by now, so a scale of exactly 1 shows the drop from 150 to 120
  // started none.
  EXPECT_EQ(image->GetNode().Scale().X, 1);
}

TEST_F(CurrencyViews, ALiveCostChangesColourAndDropsWhatBelongsToAnEarlierModel) {
  const auto view = ShowView<ReactiveCostView>("property bool changeSmooth: true");
  view->ApplyModel(Make<ReactiveCostData>(CurrencyType::Coins, held, 1));
  // Replaces the coin model while its sprite is still loading; the late coin sprite must not
  // overwrite the diamond one.
  view->ApplyModel(Make<ReactiveCostData>(CurrencyType::Diamonds, held, 200));
  EXPECT_GT(amount->GetColor().R, amount->GetColor().G);
  *held = 200;
  StepFor(1s);
  EXPECT_EQ(amount->Text(), "200/200");
  EXPECT_LT(amount->GetColor().R, amount->GetColor().G);
  EXPECT_EQ(image->GetSprite().Key(), SpriteOf(CurrencyType::Diamonds).Key());

  *held = 300;
  // The null model arrives before any time passes after the change to 300, so the text must stay
  // at 200/200 instead of counting on.
  view->ApplyModel(nullptr);
  StepFor(1s);
  EXPECT_EQ(amount->Text(), "200/200");
}

}  // namespace
}  // namespace Testing
