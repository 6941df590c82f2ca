/*
 * Plays the round's bingo ranks one after another as portraits. An added rank starts AnimateNext,
 * which shows an entry and, for one that goes to the strip, waits before trying the next rank.
 * AddToStrip fetches a portrait from the factory, and Place either fills a free slot or shifts the
 * full strip by one. Portraits pushed out go back to the factory, while the player's own move to a
 * separate node and narrow the strip.
 */
#include "game/round/highscores/HighScoreComponentView.h"

#include "game/round/IGameUIFactory.h"

namespace Plumtide::Scenes::Game {

void HighScoreComponentView::OnModelApplied(const std::shared_ptr<HighScoreComponentModel>& model) {
  _shownPortraitAmount = model->AmountOfShownPortraits;
  _portraitSize = _smallPortrait->ElementWidth();
  _timePerEntry = _smallPortrait->AnimateTimePerEntry();
  UpdateListRectSize();
  _playerBingosRectTransform->SetSize(_listRectTransform->Size());
  _firstPlacePortrait->GetNode().SetActive(false);
  model->HighScores.Added.Subscribe(_highScoreSubscription, [this](const auto& added) { OnNewEntryAdded(added.Key); });
}

void HighScoreComponentView::UpdateListRectSize() {
  const float width = _portraitSize * static_cast<float>(_shownPortraitAmount);
  _listRectTransform->SetSize({width, _listRectTransform->Size().Y});
  // Both points lie half a portrait outside the strip: three slots of 100 make a width of 300, a
  // start at 200 and an end at -200.
  _startPosition = {width / 2 + _portraitSize / 2, 0};
  _endPosition = {-width / 2 - _portraitSize / 2, 0};
}

float HighScoreComponentView::SlotPosition(int index) const {
  const float width = _portraitSize * static_cast<float>(_shownPortraitAmount);
  // Centres of the slots, measured from the strip's middle: three slots of 100 lie at -100, 0 and
  // 100.
  return _portraitSize * static_cast<float>(index) + _portraitSize / 2 - width / 2;
}

void HighScoreComponentView::OnNewEntryAdded(int rank) {
  // During the wait a new rank just stays in the model, where the scheduled call looks for it.
  if (!IsAnimating()) AnimateNext(rank);
}

void HighScoreComponentView::AnimateNext(int rank) {
  _animateTween.Cancel();
  if (!Model || rank < _currentRankIndex) return;
  // Set before the search, so a rank that is missing now still passes the check above when it
  // arrives later.
  _currentRankIndex = rank;
  const HighScoreEntry* entry = Model->HighScores.Find(rank);
  if (entry == nullptr) {
    int highest = 0;
    for (const auto& [present, _] : Model->HighScores) highest = std::max(highest, present);
    // With nothing higher to show, the chain stops until another rank is added. Otherwise it jumps
    // to the highest: if 5 is missing and 6 and 8 are there, 8 comes next.
    if (highest <= rank) return;
    _currentRankIndex = highest;
    entry = Model->HighScores.Find(highest);
  }
  if (ShowEntry(*entry)) {
    _animateTween = After(_timePerEntry, {this, [this] { AnimateNext(_currentRankIndex + 1); }});
  } else {
    AnimateNext(_currentRankIndex + 1);
  }
}

bool HighScoreComponentView::ShowEntry(const HighScoreEntry& entry) {
  if (entry.BingoRank == 1) {
    _firstPlacePortrait->SetPortraitData(entry);
    return false;
  }
  if (_shownPortraitAmount <= 0) return false;
  AddToStrip(entry);
  return true;
}

// Takes the entry by value, because the coroutine may go on after the caller's reference has
// ended.
Task<> HighScoreComponentView::AddToStrip(HighScoreEntry entry) {
  const Ref<PlayerPortraitComponent> portrait = co_await _gameUIFactory->RequestPlayerPortrait();
  if (!portrait) co_return;
  // The list may have gone during the wait; the portrait is then handed back instead of being
  // kept.
  if (!_listRectTransform) co_return _gameUIFactory->ReturnPlayerPortrait(*portrait);
  portrait->SetParent(*_listRectTransform);
  portrait->GetNode().SetActive(true);
  portrait->GetNode().SetScale({1, 1});
  // Upright in the strip, however the strip is turned: the portrait turns its face itself.
  portrait->GetNode().SetRotation(0);
  portrait->SetAnchoredPosition(_startPosition);
  // Place expects the new portrait at the end of the list already.
  _portraits.push_back(portrait);
  Place(*portrait, entry);
}

void HighScoreComponentView::Place(PlayerPortraitComponent& portrait, const HighScoreEntry& entry) {
  if (!_isDisplayFull) {
    portrait.MoveToXPosition(SlotPosition(static_cast<int>(_portraits.size()) - 1), true);
    portrait.DoScaleIn();
    portrait.SetPortraitData(entry);
    // Once set it stays set, so later portraits go through the shifting below even after the strip
    // has narrowed.
    _isDisplayFull = std::ssize(_portraits) >= _shownPortraitAmount;
    return;
  }

  bool layoutChanged = false;
  while (!_portraits.empty() && _portraits.front()->IsPlayerBingo()) {
    --_shownPortraitAmount;
    const Ref<PlayerPortraitComponent> own = _portraits.front();
    _portraits.erase(_portraits.begin());
    own->CompleteMove();
    own->SetParent(*_playerBingosRectTransform);
    layoutChanged = true;
    if (_shownPortraitAmount <= 0) return;
  }
  if (layoutChanged) {
    UpdateListRectSize();
    // The list still has one portrait more than there are slots, so it is not empty here.
    _portraits.front()->MoveToXPosition(SlotPosition(0), true);
  }

  portrait.MoveToXPosition(SlotPosition(_shownPortraitAmount - 1), false);
  portrait.SetPortraitData(entry);
  // With three slots and four portraits, the second and third go to slots 0 and 1; the new one has
  // slot 2 and the first leaves.
  for (int i = 1; i < _shownPortraitAmount && i < std::ssize(_portraits); ++i) {
    // After a narrowing the old slot positions no longer hold, so the portrait is first put at its
    // slot in the new layout.
    if (layoutChanged) _portraits[i]->MoveToXPosition(SlotPosition(i), true);
    _portraits[i]->MoveToXPosition(SlotPosition(i - 1), false);
  }
  const Ref<PlayerPortraitComponent> oldest = _portraits.front();
  _portraits.erase(_portraits.begin());
  // Goes back to the factory when the move out is done, if it still exists by then.
  oldest->MoveToXPosition(_endPosition.X, false, {this, [this, oldest] {
                                                    if (oldest) _gameUIFactory->ReturnPlayerPortrait(*oldest);
                                                  }});
}

}  // namespace Plumtide::Scenes::Game
