/*
 * Judges graphic effects by their outcome: screenshots are compared byte for byte, and the shader
 * name on the renderer tells which effect holds it. ShowGift builds the same picture each time
 * with different views inside, so a difference between two shots comes from those views. The tests
 * cover enabling and disabling, fading, priorities between effects that want one renderer, and a
 * shine that ends by itself. The stencil index test at the end needs no scene.
 */
#include "platform/host/Screen.h"
#include "ui/SharedUiTest.h"
#include "ui/effects/Effects.h"
#include "ui/effects/MaterialSwitcher.h"
#include "ui/effects/StencilIndexManager.h"

using Plumtide::Scenes::Generic::UI::Effects::MaterialController;
using Plumtide::Scenes::Generic::UI::Effects::MaterialSwitcher;
using Plumtide::Scenes::Generic::UI::Effects::StencilIndexManager;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXBase;

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Generic;

class Effects : public SharedUiTest {
 protected:
  // The doubled braces are how fmt writes a literal brace; the single pairs take the position and
  // the effect's markup.
  Ref<Node> ShowGift(std::string_view views, int x = 0) {
    return Show(fmt::format(
        R"(Picture {{ id: gift; x: {}; y: 260; width: 170; height: 170; source: "Icons/gift"; {} }})", x, views));
  }

  // An empty name means that the renderer has no shared material, which is how the tests recognise
  // an untouched picture.
  static std::string ShaderOf(const Ref<Node>& node) {
    const auto& material = Renderer::Of(*node).SharedMaterial();
    return material ? material->ShaderName() : "";
  }

  static Bytes Pixels() { return Screen::Capture().Encode(Sprite::Format::Png); }
};

TEST_F(Effects, EachChangesThePictureInItsOwnWayAndOnlyWhileItIsEnabled) {
  const std::array effects{
      R"(View { type: "FXGrayScale" })", R"(View { type: "FXHSV" })",
      R"(View { type: "FXColorChange"; property color color: "yellow"; property real tolerance: 0.2 })",
      R"(View { type: "FXPlasmaRainbow" })",
      R"(View { type: "FXShinyReflect"; property bool useShinyCurve: false; property real light: 0.5 })"};
  // A set keeps equal screenshots once, so its size is the number of distinct looks.
  std::set<Bytes> looks;
  std::set<Bytes> plainLooks;
  for (const char* effect : effects) {
    const Ref<Node> gift = ShowGift(effect);
    looks.insert(Pixels());
    gift->GetComponent<FXBase>()->SetEnabled(false);
    plainLooks.insert(Pixels());
    // Hidden before the next round, or the next screenshot would show two pictures on top of each
    // other.
    gift->SetActive(false);
  }
  // Once disabled, the five effects must leave the very same picture. Merged with the five enabled
  // looks that makes six; fewer would mean that two effects look alike or that one does nothing.
  ASSERT_EQ(plainLooks.size(), 1u);
  looks.merge(plainLooks);
  EXPECT_EQ(looks.size(), effects.size() + 1);

  Show("ScreenCanvas { Backdrop {} }");
  int x = 20;
  // The addition comes first, so the effects stand at 200 to 920 in steps of 180. That leaves 20
  // for the plain picture and 1100 for the switched one.
  for (const char* effect : effects) ShowGift(effect, x += 180);
  ShowGift("", 20);
  ShowGift(R"(View { type: "MaterialSwitcher"; property string materialToSwitchTo: "Materials/Silhouette" })", x + 180)
      ->GetComponent<MaterialSwitcher>()
      ->SetMaterialSwitched(true);
  player.Screenshot("effects");
}

TEST_F(Effects, AnEffectFadesItsPictureInByItsAlpha) {
  const Ref<Node> gift = ShowGift(R"(View { type: "FXGrayScale"; property real effectAmount: 0 })");
  const Bytes shown = Pixels();
  FXBase& effect = *gift->GetComponent<FXBase>();
  *effect.Alpha = 0;
  StepFrames(2);
  const Bytes hidden = Pixels();
  EXPECT_NE(hidden, shown);

  effect.FadeAlpha(1, 500ms);
  StepFor(250ms);
  // Halfway through the fade. The wide bounds ask only that it is under way, not which curve it
  // follows.
  EXPECT_GT(*effect.Alpha, 0.1f);
  EXPECT_LT(*effect.Alpha, 0.9f);
  StepFor(300ms);
  EXPECT_EQ(*effect.Alpha, 1);
  StepFrames(2);
  EXPECT_EQ(Pixels(), shown);
}

TEST_F(Effects, TheHighestPriorityHasTheRenderer) {
  const Ref<Node> gift = ShowGift(R"(
      View { type: "MaterialController" }
      View { type: "FXGrayScale"; property Item materialController: gift; property int materialPriority: 1 }
      View { type: "MaterialSwitcher"; property Item materialController: gift
             property string materialToSwitchTo: "Materials/Silhouette" })");
  const auto switcher = gift->GetComponent<MaterialSwitcher>();
  EXPECT_EQ(ShaderOf(gift), Shaders::GrayScale);
  // Switching on twice must return the same value both times, so the order in which the two
  // arguments are evaluated does not matter.
  EXPECT_EQ(switcher->SetMaterialSwitched(true), switcher->SetMaterialSwitched(true));
  // Going inactive and back must not lose the order of priorities: the switcher still wins over
  // the grey scale.
  gift->SetActive(false);
  gift->SetActive(true);
  EXPECT_EQ(ShaderOf(gift), Shaders::Silhouette);

  ExpectError("Tried to add multiple same priority material changers");
  // Priority 1 is already held by the grey scale effect, so this logs the expected error. The
  // holder keeps its place, as the shader shows once the switcher lets go.
  gift->GetComponent<MaterialController>()->ApplyMaterialChanger(1, *switcher);
  switcher->SetMaterialSwitched(false);
  EXPECT_EQ(ShaderOf(gift), Shaders::GrayScale);
  gift->GetComponent<FXBase>()->SetEnabled(false);
  EXPECT_EQ(ShaderOf(gift), "");
}

TEST_F(Effects, AShinePlaysOnceEachTimeItIsEnabled) {
  const Ref<Node> gift = ShowGift(R"(View { type: "ShinyReflectOnce"; property bool enabled: false })");
  // The second round opens by checking that the first shine has removed its material without being
  // disabled from here, and then proves that enabling it starts another.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(ShaderOf(gift), "");
    gift->GetComponent<FXBase>()->SetEnabled(true);
    StepFor(3s);
    EXPECT_EQ(ShaderOf(gift), Shaders::ShinyReflect);
    StepFor(100ms);
  }
}

TEST(StencilIndexes, AReturnedOneComesLast) {
  StencilIndexManager indexes;
  // Takes index 1 and gives it straight back. It goes behind 2 to 253, and once it is handed out
  // again the manager has none left and answers 0.
  indexes.ReturnStencilIndex(indexes.GetAvailableStencilIndex());
  for (int expected = 2; expected <= 253; ++expected) ASSERT_EQ(indexes.GetAvailableStencilIndex(), expected);
  EXPECT_EQ(indexes.GetAvailableStencilIndex(), 1);
  EXPECT_EQ(indexes.GetAvailableStencilIndex(), 0);
}

}  // namespace
}  // namespace Testing
