/*
 * Covers the townspeople's dialogs from picture lookup and text cutting up to whole stories played
 * in a window. The two plain tests call static helpers, while the story tests enter a scene with a
 * fake friend service that knows two characters. Stories come either from the dialog service by
 * name or from stages built in the test, and are moved on by taps and stepped time. The last test
 * walks the story assets themselves and checks that their texts and speaker pictures exist.
 */
#include "clubhouse/npc/DialogStoryConfig.h"
#include "clubhouse/npc/NpcDialogService.h"
#include "clubhouse/npc/NpcFactory.h"
#include "clubhouse/npc/NpcFactoryExtension.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "clubhouse/npc/dialog/DialogPresenter.h"
#include "clubhouse/npc/dialog/DialogTextHelper.h"
#include "framework/config/localization/LocalizationManager.h"
#include "platform/json/ConfigAsset.h"
#include "social/friends/FriendListServiceModel.h"
#include "social/friends/IFriendServiceModel.h"
#include "ui/SharedUiTest.h"
#include "ui/bag/InventoryDtos.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;
using Plumtide::Services::Friends::Domain::FriendshipLevel;
using Plumtide::Services::Friends::Domain::NpcFriend;
using Plumtide::Services::Friends::Domain::NpcFriendPtr;
using Plumtide::Services::Friends::Domain::RealFriendPtr;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::NPC;
using namespace Plumtide::Services::NPC::UI::Dialogs;
using namespace Plumtide::Services::NPC::UI::Dialogs::Domain;
using namespace Plumtide::Services::Friends;
using Scenes::Generic::INpcDialogService;

constexpr int DevadeNpc = 661, AgnesNpc = 662;

TEST(NpcPoses, AreLookedUpByTypeAndPoseOrByPicture) {
  EXPECT_EQ(NpcFactoryExtension::GetNpcPoseSprite(DevadeNpc, 4),
            "NPC/Characters/Poses/npcpose_devade_formal_piggy.png");
  // Pose 3 gives a picture without a pose in its name here, unlike Devade's pose above.
  EXPECT_EQ(NpcFactoryExtension::GetNpcPoseSprite(AgnesNpc, 3), "NPC/Characters/Poses/npcpose_agnes.png");
  EXPECT_EQ(NpcFactoryExtension::GetIdsForNpcPose("npcpose_gio"), std::pair(668, 0));
  EXPECT_EQ(NpcFactoryExtension::GetIdsForNpcPose("npcpose_devade_formal_thumbsup"), std::pair(DevadeNpc, 5));
  // An unknown picture gives a pair of zeros rather than an exception.
  EXPECT_EQ(NpcFactoryExtension::GetIdsForNpcPose("npcpose_nobody"), std::pair(0, 0));
}

TEST(DialogTexts, AreCutIntoWhatIsTypedAndWhatIsInstant) {
  // In the expected strings [..] is typed text, {..} is instant text, and a color code follows a
  // colon. The color tag has to be closed and hold six digits, in capitals where they are letters,
  // to be cut out: #ff0000, #AB and the unclosed tag all stay plain typed text.
  const std::pair<const char*, const char*> cases[]{
      {"Hi <color=#FF0000>you</color><br>there", "[Hi ][you:FF0000]{<br>}[there]"},
      {"Room #ABCDEF", "[Room #ABCDEF]"},
      {"<color=#ff0000>x</color><color=#AB>y</color>", "[<color=#ff0000>x</color>][<color=#AB>y</color>]"},
      {"<b>a</b> < <color=#FF0000>open", "{<b>}[a]{</b>}[ < <color=#FF0000>open]"},
  };
  for (const auto& [line, expected] : cases) {
    std::string parts, whole;
    for (const DialogTextSegment& part : DialogTextHelper::ConvertToDialogTextSegments(line)) {
      const std::string text = part.ColorCode.empty() ? part.Text : part.Text + ":" + part.ColorCode;
      parts += part.IsInstant ? "{" + text + "}" : "[" + text + "]";
      whole += part.GetColoredText();
    }
    EXPECT_EQ(parts, expected);
    // Joining the segments with their color tags put back must restore the input exactly, so
    // cutting may not drop or change a character.
    EXPECT_EQ(whole, line);
  }
  // The index counts characters and is inclusive: 0 to 2 covers F, ü and ß, although the last two
  // take two bytes each in UTF-8. The closing tag is added even though the word is cut short, so a
  // half typed line stays valid markup.
  EXPECT_EQ((DialogTextSegment{"Füße", false, "00FF00"}.GetColoredTextToIndex(2)), "<color=#00FF00>Füß</color>");
}

/// Knows Devade, at friendship level 3, and Agnes, without a friendship.
struct TwoTownspeople final : CV::Framework::FriendList::FriendListServiceModel, IFriendServiceModel {
  DESCRIBE_BASES(TwoTownspeople, IFriendServiceModel)

  NpcFriendPtr GetNpcByTypeId(int typeId) const override {
    // Any other id gives null, which is how the stage with id 999 gets a speaker nobody knows.
    if (typeId != DevadeNpc && typeId != AgnesNpc) return nullptr;
    const auto friendship = typeId == DevadeNpc ? std::make_shared<FriendshipLevel>(nullptr) : nullptr;
    if (friendship) friendship->Level = 3;
    const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto item{
        .AssetName = typeId == DevadeNpc ? "npc_devade" : "npc_agnes"};
    return std::make_shared<NpcFriend>(item, CV::Framework::Customization::GameItemUserDataDto(), friendship, Color());
  }
  const ReactiveDictionary<std::int64_t, NpcFriendPtr>& Npc() const override { return NoNpcs; }
  const ReactiveDictionary<std::int64_t, RealFriendPtr>& PtdFriends() const override { return NoFriends; }
  RealFriendPtr GetUser(std::int64_t) const override { return nullptr; }
  NpcFriendPtr GetNpcFriend(std::int64_t) const override { return nullptr; }

  // The getters return references, so these empty dictionaries have to live as long as the
  // service.
  ReactiveDictionary<std::int64_t, NpcFriendPtr> NoNpcs;
  ReactiveDictionary<std::int64_t, RealFriendPtr> NoFriends;
};

class Stories : public SharedUiTest {
 protected:
  Stories() {
    RegisterNpcViews();
    Services->Bind<TwoTownspeople>();
    Services->Bind<NpcFactory>();
    Enter(NpcInstaller::InstallBindings);
  }

  // Opens the window directly with stages made in memory, so no story asset is looked up by name.
  static void Play(std::vector<DialogConfig> stages) {
    Windows().Open<DialogPresenter>()->ShowStory(std::make_shared<DialogStoryConfig>("test", std::move(stages)));
  }
};

TEST_F(Stories, ATapCompletesTheLineTheNextGoesOnAndTheLastCloses) {
  EXPECT_THROW(Resolve<INpcDialogService>()->ShowStory("unknown"), std::out_of_range);
  const auto window = Resolve<INpcDialogService>()->ShowStory("SectionBuilt_10");
  // Short enough that the first line is still being typed, which is why its beginning is compared
  // and the button still says "Skip".
  StepFor(800ms);
  EXPECT_THAT(player.TextOf("line"), testing::StartsWith("My old <color=#E8348A>Lounge</color>"));
  EXPECT_EQ(player.TextOf("continue"), "Skip");
  // The first tap fills in the rest of the line without leaving the stage; the label then changes
  // to "Continue".
  player.Tap("continue");
  StepFor(50ms);
  EXPECT_EQ(player.TextOf("line"), Localize("story_section_10_1"));
  EXPECT_EQ(player.TextOf("continue"), "Continue");
  EXPECT_EQ(player.TextOf("leftName"), "Devade 3");
  // Agnes has no friendship, so her name stands without the level that follows Devade's.
  EXPECT_EQ(player.TextOf("rightName"), "Agnes");
  StepFor(300ms);
  player.Screenshot("story");

  player.Tap("story/background");
  // Long enough for the second line to be typed out without a tap, so the next tap closes the
  // story instead of completing the line.
  StepFor(4s);
  EXPECT_EQ(player.TextOf("line"), Localize("story_section_10_2"));
  player.Tap("continue");
  EXPECT_EQ(window->State(), WindowState::Close);
  // The state is already Close right after the tap, but the view may take longer to go.
  player.WaitUntilGone("story");
}

TEST_F(Stories, StagesThatAreTappedAwayEarlyLeaveTheNextOneVisible) {
  const DialogConfig stranger{.NpcIdLeft = 999, .Key = "story_section_9_1"};
  const DialogConfig devade{.NpcIdLeft = DevadeNpc, .Key = "story_section_9_2"};
  Play({stranger, devade, devade});
  StepFor(1s);
  EXPECT_FALSE(player.Sees("line"));
  // Two taps with no time stepped between them cut into whatever the panel is doing. Four seconds
  // later it must still have ended fully opaque.
  player.Tap("story/background");
  player.Tap("story/background");
  StepFor(4s);
  EXPECT_EQ(player.Find("story/panel")->Alpha(), 1);
  // None of the stages names a character on the right, so that figure stays transparent.
  EXPECT_EQ(player.Find("rightFigure")->Alpha(), 0);
  player.Screenshot("story-alone");
}

TEST_F(Stories, OneWithoutStagesClosesByItself) {
  Play({});
  StepFor(2s);
  // Without a stage there is nothing to tap, so the window has to go away on its own within the
  // two seconds.
  EXPECT_FALSE(Windows().GetActiveWindow());
}

TEST_F(Stories, AllHaveTheirTextsAndPictures) {
  const auto addresses = AddressesOf(NpcDialogService::StoryFolder);
  // Without this check an empty folder would let the loop below pass with nothing tested.
  EXPECT_FALSE(addresses.empty());
  for (const std::string& address : addresses) {
    const auto story = LoadConfigAsset<DialogStoryConfig>(address);
    for (const DialogConfig& stage : story->Dialogs) {
      EXPECT_NE(Localize(stage.Key), "") << address;
      // The picture is checked for the active side alone. A side without an id falls back to 0,
      // the id that the picture lookup also gives for an unknown name.
      const int speaker = (stage.IsActiveRight ? stage.NpcRightId() : stage.NpcLeftId()).value_or(0);
      const int pose = stage.IsActiveRight ? stage.NpcPoseRight : stage.NpcPoseLeft;
      EXPECT_TRUE(Sprite::Load(NpcFactoryExtension::GetNpcPoseSprite(speaker, pose))) << address;
    }
  }
}

}  // namespace
}  // namespace Testing
