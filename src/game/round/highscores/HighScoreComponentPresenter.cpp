/*
 * Copies the bingo ranks of the round's model into the high score model, first those already there
 * and then each one added.
 */
#include "game/round/highscores/HighScoreComponentPresenter.h"

#include "game/round/IGameServiceModel.h"
#include "profile/player/IPTDProfileModel.h"

namespace Plumtide::Scenes::Game {

using Services::Game::BingoRankData;

void HighScoreComponentPresenter::Initialize() {
  // Ends an earlier subscription, so that running this again does not add each rank twice.
  _bingoCallSubscription.Renew();
  const auto& bingos = _gameServiceModel->Bingos();
  for (const auto& [rank, data] : bingos) Add(rank, data);
  bingos.Added.Subscribe(_bingoCallSubscription, [this](const auto& added) { Add(added.Key, added.Value); });
}

void HighScoreComponentPresenter::Add(int rank, const BingoRankData& data) {
  HighScoreEntry entry(data.UserName, data.BingoRank, *_profileModel->UserName() == data.UserName);
  entry.FriendshipLevel = data.FriendshipLevel;
  entry.ProfilePicture = data.Avatar;
  if (const auto mode = _gameServiceModel->GameMode()) {
    const auto& win = mode->Data->WinConfig;
    // The larger amount sets the limit: with 3 callable and 1 full card pattern, ranks 1 to 3 win.
    // Without a mode nobody is marked.
    entry.IsItemWinner = data.BingoRank <= std::max(win.AmountOfCallablePatterns, win.AmountOfFullCardPatterns);
  }
  Model->AddBingo(rank, std::move(entry));
}

}  // namespace Plumtide::Scenes::Game
