/*
 * Fills a game mode's pop-up and reacts to its buttons. OnApplyModel puts the mode's texts, prize
 * money, rules and patterns into the widgets and subscribes to the model, so that a later change
 * of page, prizes or connection redraws only its own part. The presenter writes that model: it
 * builds the prize list, tracks whether there is another building to go to, and turns clicks into
 * page steps, a lobby signal or a hand-over to the next pop-up. Tweens call back into the view,
 * which is why they are killed when it is destroyed.
 */
#include "clubhouse/townmap/popups/TownGameModePopUp.h"

#include <algorithm>

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/town/ITownMapService.h"
#include "clubhouse/townmap/ITownMapUiFactory.h"
#include "clubhouse/townmap/TownMap.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/StartCameraPosition.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Core::WindowSystem::Windows::WindowState;
using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Scenes::Clubhouse::Signals::EnterToLobbySignal;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using namespace std::chrono_literals;
using Plumtide::Clubhouse::Town::TownNodeEntityGameMode;

namespace {

// The remainder of a negative number is negative in C++, hence the added count: Wrap(-1, 3) goes
// from -1 to 2, and Wrap(3, 3) gives 0. The count must not be zero; the callers pass at least 1
// page or 2 nodes.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

// The view.

int TownGameModePopUpView::RulePageCount() const {
  // Rounds up: 11 rules at 5 a page give 15 / 5 = 3 pages, 10 rules give 14 / 5 = 2. No rules give
  // 0, which is raised to 1 so that Wrap can divide by the result.
  return std::max(1, (UsedRuleCount() + RulesPerPage() - 1) / RulesPerPage());
}

void TownGameModePopUpView::OnApplyModel(TownGameModePopUpModel& model) {
  TownPopUpView::OnApplyModel(model);
  if (!model.NodeInfo) return;
  const auto& mode = *model.NodeInfo->Entity().Data().GameMode->Data;

  _gameModeNameText->UpdateValue(mode.NameLocalizationId);
  _speechBubbleText->UpdateValue(mode.DescriptionLocaId);

  // The payout table is looked up by place, and only the entry of first place is shown.
  if (const auto* prize = Platform::Find(mode.BingoRewardConfig.BingoPayoutTable, 1)) {
    _prizeMoneyComponent->ApplyModel(CurrencyData{prize->CurrencyType, prize->Amount});
  } else {
    _prizeMoneyComponent->ApplyModel(std::nullopt);
    CVLog::LogError(PTDLogType::Town, "No bingo prize money for first place bingo for game mode id: {0}", mode.Id);
  }

  // The used rules are collected before anything below asks for RulePageCount or UsedRuleCount, as
  // both read this list. It keeps the wired order, which is the order on the pages.
  _usedRuleComponents.clear();
  for (const auto& rule : *_ruleComponents) {
    if (rule && rule->InitRuleData(mode)) _usedRuleComponents.push_back(rule);
  }

  _rulePageFade.Kill();
  _rulePageCanvasGroup->SetAlpha(0);
  // Without SetAutoKill(false) the fade would be gone after its first run, but it is played back
  // and forth for each change of page.
  _rulePageFade = Tweens::Fade(*_rulePageCanvasGroup, 1, 300ms).SetEase(Ease::OutQuint).SetAutoKill(false);
  // Reached when the fade has run back to alpha 0: the lines are swapped while nothing is visible,
  // then the new page fades in.
  _rulePageFade.OnRewind({this, [this] {
                            ShowRulePage();
                            _rulePageFade.PlayForward();
                          }});
  model.RulePageIndex.Changed().Subscribe(this, [this](int page) { OnRulePageChanged(page); });
  ShowRulePage();
  _paginationContainer->SetActive(RulesPerPage() < UsedRuleCount());
  // The parent of an indicator is there for each existing page, while the indicator inside it
  // marks the current one. With 3 pages and 5 indicators, the last two parents are hidden.
  for (int page = 0; const auto& indicator : *_pageIndicators) {
    if (indicator && indicator->Parent()) indicator->Parent()->SetActive(page < RulePageCount());
    ++page;
  }
  OnRulePageChanged(*model.RulePageIndex);

  model.PossiblePrizes.Subscribe(this, [this](const auto& prizes) { ShowPrizes(prizes); });
  model.CanSelectOtherGameModes.Subscribe(this, [this](bool canSelect) {
    _changeGameModeRightButton->SetActive(canSelect);
    _changeGameModeLeftButton->SetActive(canSelect);
  });
  // The pointer is null when the window was opened without parameters; the button then keeps the
  // state it has.
  if (model.ConnectedAndLoggedIn) {
    model.ConnectedAndLoggedIn->Subscribe(this, [this](bool connected) { _playButton->SetInteractable(connected); });
  }

  auto callable = std::make_shared<Generic::UI::Patterns::PatternList>();
  for (const auto& pattern : mode.BingoPatternConfig.Patterns) {
    if (pattern && pattern->IsCallable) callable->push_back(pattern);
  }
  _patternVisualizer->ApplyModel(callable);

  auto& viewed = _viewedDescriptions->Data().ViewedGameModeDescriptions;
  // Descriptions are remembered by their localization key, so modes that share a text introduce it
  // once.
  if (std::ranges::find(viewed, mode.DescriptionLocaId) == viewed.end()) {
    StartRoutine(ShowSpeechBubble());
    // Saved as the bubble starts, not when it ends, so a pop-up closed early does not show it
    // again.
    viewed.push_back(mode.DescriptionLocaId);
    _viewedDescriptions->Save();
  } else {
    _speechBubbleTweenComponent->SetActive(false);
  }
}

void TownGameModePopUpView::ShowRulePage() {
  const int page = Model ? *Model->RulePageIndex : 0;
  for (int index = 0; index < UsedRuleCount(); ++index) {
    // With 5 rules a page, page 1 shows the indices 5 to 9. The last page may hold fewer.
    _usedRuleComponents[index]->SetActive(page * RulesPerPage() <= index && index < (page + 1) * RulesPerPage());
  }
}

// A fade that has already advanced is run back first, and its rewind callback swaps the lines.
// That callback reads the page index afresh, so several quick clicks end on the latest page
// without showing those between. At position 0 nothing is visible yet and the lines can be swapped
// at once.
void TownGameModePopUpView::OnRulePageChanged(int page) {
  if (_rulePageFade.Position() > 0s) {
    _rulePageFade.PlayBackwards();
  } else {
    ShowRulePage();
    _rulePageFade.PlayForward();
  }
  for (int index = 0; const auto& indicator : *_pageIndicators) {
    if (indicator) indicator->SetActive(index == page);
    ++index;
  }
}

void TownGameModePopUpView::ShowPrizes(const std::vector<Services::Lobby::PrizePtr>& prizes) {
  // The callbacks of a running sequence index into _prizes and take a remainder by its size, so it
  // has to end before the list is emptied.
  _prizeSequence.Kill();
  _prizes.clear();
  for (const auto& prize : prizes) {
    if (prize) _prizes.push_back(prize);
  }
  _prizeImage->SetActive(!_prizes.empty());
  _cardPackImage->SetActive(!_prizes.empty());
  if (_prizes.empty()) return;
  _currentPrizeIndex = 0;
  ShowPrize(_prizes[0]);
  // A single prize stays still, as there is nothing to change to.
  if (_prizes.size() == 1) return;

  // The sequence runs forwards and then backwards for each prize, so both times are halved. With
  // the defaults of 1.4 and 3 seconds, a prize takes 0.7 to appear, stays for 1.5 + 1.5 and takes
  // 0.7 to go, 4.4 seconds in all.
  const Seconds half = *_prizeChangeAnimationTime * 0.5;
  Node& container = *_prizeContainer;
  _prizeImage->GetNode().SetAlpha(0);
  container.SetScale({0, 0});
  container.SetRotation(20);
  _prizeSequence = Sequence(this);
  _prizeSequence.Append(Tweens::Fade(_prizeImage->GetNode(), 1, half).SetEase(Ease::OutBack))
      .Join(Tweens::Scale(container, {1, 1}, half).SetEase(Ease::OutBack))
      .Join(Tweens::Rotate(container, 0, half).SetEase(Ease::OutBack))
      .AppendInterval(*_prizeShowTime * 0.5);
  // Completion turns the sequence round, and the rewind, with the image faded out and shrunk to
  // nothing, moves to the next prize and starts over. After the last prize the index returns to 0.
  // The sequence has to outlive its completion for this, hence no auto-kill.
  _prizeSequence.SetAutoKill(false)
      .OnComplete({this, [this] { _prizeSequence.PlayBackwards(); }})
      .OnRewind({this,
                 [this] {
                   _currentPrizeIndex = (_currentPrizeIndex + 1) % _prizes.size();
                   ShowPrize(_prizes[_currentPrizeIndex]);
                   _prizeSequence.PlayForward();
                 }})
      .Play();
}

void TownGameModePopUpView::ShowPrize(const Services::Lobby::PrizePtr& prize) {
  // Both the sprite subscription and the card pack request below hang on this scope. Renewing it
  // cuts off the previous prize, whose late sprite would otherwise replace the one of the current
  // prize.
  _prizeSpriteSubscription.Renew();
  prize->Sprite.Subscribe(_prizeSpriteSubscription, [this](const Sprite& sprite) {
    // The sprite may still be empty at this point; the image is left as it is until a real one
    // arrives.
    if (sprite) _prizeImage->SetSprite(sprite);
  });
  const int packId = prize->PackId;
  _townMapUiFactory->LoadCardPackSprite(
      packId, {_prizeSpriteSubscription, [this, packId](Sprite sprite) {
                 if (!sprite) {
                   CVLog::LogError(PTDLogType::Factory, "Cannot instantiate sprite with prize.PackId {0}", packId);
                   return;
                 }
                 _cardPackImage->SetSprite(sprite);
               }});
}

// Hides the rules and the mode buttons, lets the bubble grow, waits, and brings them back while
// the bubble shrinks. The waiting time counts from the start of the growth, so with the default of
// 2 seconds the bubble stands at full size for 1.65.
Routine TownGameModePopUpView::ShowSpeechBubble() {
  _rulesCanvasGroup->SetAlpha(0);
  _changeGameModeButtonCanvasGroup->SetAlpha(0);
  Node& bubble = *_speechBubbleTweenComponent;
  bubble.SetActive(true);
  bubble.SetScale({0, 0});
  _speechBubbleTween = Tweens::Scale(bubble, {1, 1}, 350ms).SetEase(Ease::OutBack).SetAutoKill(false);
  co_await Delay(*_speechBubbleShowTime);
  _speechBubbleTween.PlayBackwards();
  // The buttons follow the rules: they start 300 ms later and are fully visible after 950 ms, the
  // rules after 650.
  _changeModeButtonsFade =
      Tweens::Fade(*_changeGameModeButtonCanvasGroup, 1, 650ms).SetEase(Ease::OutQuad).SetDelay(300ms);
  _rulesFade = Tweens::Fade(*_rulesCanvasGroup, 1, 650ms).SetEase(Ease::OutQuad);
  // The shrinking takes 350 ms and the fade 650, so the bubble has already gone from sight when it
  // is switched off.
  _rulesFade.OnComplete({this, [this] { _speechBubbleTweenComponent->SetActive(false); }});
}

// The base class returns its pooled timer here, so its call must stay.
void TownGameModePopUpView::OnDestroyEvent() {
  TownPopUpView::OnDestroyEvent();
  _prizeSpriteSubscription.End();
  _rulesFade.Kill();
  _rulePageFade.Kill();
  _changeModeButtonsFade.Kill();
  _speechBubbleTween.Kill();
  _prizeSequence.Kill();
}

// The presenter.

void TownGameModePopUpPresenter::Initialize() {
  // Without a node there is nothing to watch either: the prizes stay empty and no subscription is
  // made.
  if (!Model->NodeInfo) return;
  const auto& mode = *Model->NodeInfo->Entity().Data().GameMode->Data;
  std::vector<Services::Lobby::PrizePtr> prizes;
  if (mode.Prizes) {
    for (std::size_t index = 0; index < mode.Prizes->size(); ++index) {
      const std::int64_t prizeId = (*mode.Prizes)[index];
      if (prizeId <= 0) continue;
      // The place comes from the position in the list, not from the number of prizes made, so a
      // skipped entry does not move the others up. The ids {0, 12} give one prize, for place 2.
      if (auto prize = _lobbyService->CreatePrizeData(static_cast<int>(index) + 1, prizeId, mode.PrizePoolUpdateTime)) {
        prizes.push_back(std::move(prize));
      }
    }
  }
  // The list is assigned in one go, so that the view restarts its prize animation once and not for
  // each prize.
  Model->PossiblePrizes = std::move(prizes);

  const auto& nodes = _townMapService->Model().GameNodes();
  // Nodes may come, go or be replaced while the pop-up is open. The direct call after the
  // subscriptions sets the starting value.
  nodes.CountChanged.Subscribe(_serviceSubscriptions, [this](int) { OnGameNodesChanged(); });
  nodes.Replaced.Subscribe(_serviceSubscriptions, [this](const auto&) { OnGameNodesChanged(); });
  OnGameNodesChanged();
}

std::vector<std::shared_ptr<TownNodeEntityGameMode>> TownGameModePopUpPresenter::GetAvailableGameNodes() const {
  std::vector<std::shared_ptr<TownNodeEntityGameMode>> available;
  for (const auto& [id, node] : _townMapService->Model().GameNodes()) {
    if (node && *node->IsGameModeUnlocked() && SpotOf(node->Data().NodeId)) available.push_back(node);
  }
  return available;
}

void TownGameModePopUpPresenter::OnGameNodesChanged() {
  // The shown building is normally one of the available ones, so it takes a second one to have
  // somewhere to go.
  Model->CanSelectOtherGameModes = GetAvailableGameNodes().size() > 1;
}

// Returns the first spot with the id, or an empty reference when the map shows none. Callers use
// the empty result as the sign that a node cannot be visited.
Ref<TownMapGameNodeSpotView> TownGameModePopUpPresenter::SpotOf(int nodeId) const {
  for (const auto& spot : _townMapPresenter->GameNodeSpots()) {
    if (spot && spot->NodeId() == nodeId) return spot;
  }
  return {};
}

void TownGameModePopUpPresenter::OnApplyView(TownGameModePopUpView& view) {
  view.PlayButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnPlayClicked(); });
  view.ChangeRulePageRightButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnChangeRulePageIndexClicked(1); });
  view.ChangeRulePageLeftButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnChangeRulePageIndexClicked(-1); });
  view.ChangeGameModeRightButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnChangeGameNodeClicked(1); });
  view.ChangeGameModeLeftButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnChangeGameNodeClicked(-1); });
}

void TownGameModePopUpPresenter::OnDispose() {
  _serviceSubscriptions.End();
  _viewSubscriptions.End();
}

void TownGameModePopUpPresenter::OnPlayClicked() {
  if (!Model->NodeInfo) return;
  const auto& data = Model->NodeInfo->Entity().Data();
  Close();
  if (const auto spot = SpotOf(data.NodeId)) {
    StartCameraPosition = spot->GetNode().Position();
  } else {
    // Clears a position left by an earlier visit, so that it is not taken for this building's.
    StartCameraPosition.reset();
  }
  auto signal = _signalSender->GetSignal<EnterToLobbySignal>();
  signal->SelectedGameModeId = data.GameMode->Data->Id;
  _signalSender->Send(std::move(signal));
}

void TownGameModePopUpPresenter::OnChangeRulePageIndexClicked(int difference) {
  // The number of pages is known only to the view, which holds the rules in use and the page size.
  // With a single page the index stays 0.
  if (!View) return;
  Model->RulePageIndex = Wrap(*Model->RulePageIndex + difference, View->RulePageCount());
}

void TownGameModePopUpPresenter::OnChangeGameNodeClicked(int difference) {
  if (!Model->NodeInfo) return;
  const auto nodes = GetAvailableGameNodes();
  if (nodes.size() < 2) return;
  const auto& shown = Model->NodeInfo->SharedEntity();
  // Compares the shared entities themselves, not their ids. The result is negative when the shown
  // node is no longer among the available ones, and then there is no neighbour to step to.
  const int mine = FindIndexOf(nodes, [&shown](const auto& node) { return node == shown; });
  if (mine < 0) return;
  const auto& next = nodes[Wrap(mine + difference, static_cast<int>(nodes.size()))];
  const Ref<TownMapGameNodeSpotView> spot = SpotOf(next->Data().NodeId);
  if (!spot) return;
  // The callback holds the scope of its own subscription, which keeps both alive after this method
  // has returned. Ending the scope inside the callback makes it run once.
  auto closed = std::make_shared<Scope>();
  // The next pop-up opens only when this one has finished closing. The spot and its presenter are
  // checked then and not now, as the map can change during the closing animation.
  ClosingEndEvent.Subscribe(*closed, [closed, spot](const Ref<IWindowController>&, WindowState) {
    closed->End();
    if (spot && spot->CurrentNodePresenter) spot->CurrentNodePresenter->OpenPopUp();
  });
  Close();
  // The world map is optional; without it the pop-ups change but the camera stays.
  if (_worldMapPresenter) {
    if (const auto camera = _worldMapPresenter->ClubhouseCameraController()) {
      camera->MoveCameraToPosition(spot->GetNode().Position(), 1s);
    }
  }
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
