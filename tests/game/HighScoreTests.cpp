/*
 * Adds winners to a round's model, steps time forward and reads from the node tree which portraits
 * the high scores show. The fixture builds the view and its presenter on request, and the tests do
 * that before the first win. From then on a win travels through the round model alone: the tests
 * never call the presenter, they just watch the first place, the strip and the player's own bingos
 * change.
 */
#include <gmock/gmock.h>

#include "game/RoundStage.h"
#include "game/round/highscores/HighScoreComponentPresenter.h"

namespace Plumtide::Scenes::Game {
namespace {

/// The round's screen with its high scores, at the upper left. The player is Mira.
class HighScores : public RoundRewards {
 protected:
  // A win carries a name, a rank and a picture, so the name set here is what marks a win by "Mira"
  // as the player's own.
  HighScores() {
    Services->Resolve<Plumtide::Profile::PTDProfileModel>()->SetUserName("Mira");
    rules->WinConfig = {.AmountOfCallablePatterns = 2, .AmountOfFullCardPatterns = 1};
  }

  void ShowHighScores() {
    Deal();
    const auto view = Await(Resolve<IComponentFactory>()->Create<HighScoreComponentView>(
        "CoreGameUI/GameField/Ranking/HighScores", Show("Item { x: 1240; y: 30 }", canvas)));
    // The presenter is made by hand, so its injected members are filled in afterwards. The field
    // keeps it alive once this method returns.
    highScores = Make<HighScoreComponentPresenter>(view, std::make_shared<HighScoreComponentModel>());
    Scene::Active()->GetContainer()->InjectInto(*highScores);
  }

  /// Won by a player of that name, whose avatar is already there unless it is empty.
  void Win(int rank, std::string name, std::string avatar = "") {
    // The model and the map share this property. A test can therefore set the sprite after the
    // win, as happens for rank 5 below.
    auto picture = std::make_shared<ReactiveProperty<Sprite>>();
    if (!avatar.empty()) *picture = Sprite::Load(avatar);
    avatars[rank] = picture;
    game->RoundModel.AddBingoRankData({.UserName = std::move(name), .BingoRank = rank, .Avatar = picture});
  }

  // Counts child nodes, so a portrait counts for as long as it hangs under the strip.
  int InStrip() { return static_cast<int>(player.WaitFor("highScores/strip")->Children().size()); }
  std::vector<std::string> StripRanks() {
    std::vector<std::string> ranks;
    for (const Ref<Node>& portrait : player.WaitFor("highScores/strip")->Children()) {
      ranks.push_back(portrait->Find("rank") ? player.TextOf("highScores/strip/" + portrait->Name() + "/rank") : "");
    }
    return ranks;
  }

  std::shared_ptr<HighScoreComponentPresenter> highScores;
  std::map<int, std::shared_ptr<ReactiveProperty<Sprite>>> avatars;
};

TEST_F(HighScores, TheFirstGetsItsOwnPortraitAndTheOthersPassThroughTheStrip) {
  ShowHighScores();
  EXPECT_FALSE(player.Sees("highScores/firstPlace"));
  Win(1, "Agnes", "NPC/Characters/Portraits/npc_agnes");
  Win(2, "Robo", "Avatars/bot_07");
  Win(3, "Lena", "Avatars/default_user_green");
  Win(4, "Stranger", "Avatars/default_user_blue");
  Win(5, "Mira", "Avatars/default_user_pink");
  EXPECT_EQ(player.TextOf("highScores/firstPlace/rank"), "1st");
  EXPECT_TRUE(player.Sees("highScores/firstPlace/prize"));
  // Ranks 2, 3 and 4 have arrived after 100, 433 and 766 ms. At 1966 ms the count is still three,
  // now ranks 3, 4 and 5.
  StepFor(100ms);
  EXPECT_EQ(InStrip(), 1);
  EXPECT_TRUE(player.Sees("highScores/strip/winner/prize"));
  StepFor(333ms);
  EXPECT_EQ(InStrip(), 2);
  StepFor(333ms);
  EXPECT_EQ(InStrip(), 3);
  StepFor(1200ms);
  player.Screenshot("high-scores");
  // Rank 2 has left for the pool, and 5 has taken the last slot.
  EXPECT_EQ(InStrip(), 3);
  // The path finds the portrait at the front, which was rank 2 with a prize before and is now rank
  // 3 without one.
  EXPECT_EQ(player.TextOf("highScores/strip/winner/rank"), "3rd");
  EXPECT_FALSE(player.Sees("highScores/strip/winner/prize"));
}

TEST_F(HighScores, ThePlayersOwnBingosStayOnScreenAsTheStripMovesOn) {
  ShowHighScores();
  Win(1, "Agnes", "NPC/Characters/Portraits/npc_agnes");
  Win(2, "Mira", "Avatars/default_user_pink");
  Win(3, "Mira", "Avatars/default_user_pink");
  Win(4, "Robo", "Avatars/bot_03");
  // Its avatar comes late.
  Win(5, "Lena");
  StepFor(3s);
  *avatars[5] = Sprite::Load("Avatars/default_user_green");
  StepFor(100ms);
  player.Screenshot("high-scores-own");
  EXPECT_EQ(player.WaitFor("highScores/ownBingos")->Children().size(), 2);
  EXPECT_TRUE(player.Sees("highScores/ownBingos/winner/you"));
  EXPECT_FALSE(player.Sees("highScores/strip/winner/you"));
  // Own bingos and strip share three slots: ranks 2 and 3 hold two, so rank 5 has pushed rank 4
  // out of the last.
  EXPECT_EQ(InStrip(), 1);
  EXPECT_EQ(player.TextOf("highScores/strip/winner/rank"), "5th");

  // A third own bingo, pushed along, leaves the strip no slot at all.
  Win(6, "Mira", "Avatars/default_user_pink");
  StepFor(2s);
  Win(7, "Robo", "Avatars/bot_03");
  StepFor(2s);
  Win(8, "Lena", "Avatars/default_user_green");
  StepFor(2s);
  EXPECT_EQ(player.WaitFor("highScores/ownBingos")->Children().size(), 3);
  EXPECT_LE(InStrip(), 1);
}

TEST_F(HighScores, ARankThatComesAfterAHigherOneIsNeverShown) {
  ShowHighScores();
  Win(1, "Agnes");
  Win(3, "Robo");
  StepFor(1s);
  Win(2, "Lena");
  StepFor(1s);
  // Rank 1 went to the first place and rank 3 to the strip. A late rank 2 would have made this
  // two.
  EXPECT_EQ(InStrip(), 1);
  EXPECT_EQ(player.TextOf("highScores/strip/winner/rank"), "3rd");
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
