/*
 * Declares the model, view and presenter of the pop-up. The presenter fills the model from the
 * node and the services, the view draws it, and button clicks return to the presenter, which
 * changes the model again. The page index lives in the model, but the number of pages in the view,
 * because it depends on which rule components accepted the mode; the presenter therefore needs a
 * view to turn a page.
 */
#pragma once

// The pop-up of a game-mode building in the town: the mode's prizes, its rules page by page, a way to the next
// building, and Play, which leads into the mode's lobby.

#include <memory>
#include <string>
#include <vector>

#include "clubhouse/town/ViewedGameModeDescriptionsData.h"
#include "clubhouse/townmap/popups/GameModeRules.h"
#include "clubhouse/townmap/popups/TownPopUp.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "game/lobby/ILobbyService.h"
#include "platform/animation/Tweens.h"
#include "platform/widgets/Button.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/patterns/GameModePreviewPatternVisualizer.h"

namespace Plumtide::Clubhouse::Town {
class ITownMapService;
}
namespace Plumtide::Scenes::Clubhouse {
class IWorldMapPresenter;
}
namespace Plumtide::Scenes::Clubhouse::Factory::Town {
class ITownMapUiFactory;
}

namespace Plumtide::Scenes::Clubhouse::UI::Town {

class ITownMapPresenter;
class TownMapGameNodeSpotView;

using Plumtide::Scenes::Clubhouse::UI::Town::PopUps::GameModes::Domain::ViewedGameModeDescriptionsData;

class TownGameModePopUpModel final : public TownPopUpModel<TownNodeGameModeInfo> {
 public:
  // Counts from 0 and is kept below the view's RulePageCount by the presenter, which wraps at both
  // ends.
  ReactiveProperty<int> RulePageIndex{0};
  // Holds only prizes that could be created, so it may be shorter than the mode's own list.
  ReactiveProperty<std::vector<Services::Lobby::PrizePtr>> PossiblePrizes;
  // Switches both arrow buttons for the next and previous building together.
  ReactiveProperty<bool> CanSelectOtherGameModes;
};

class TownGameModePopUpView final : public TownPopUpView<TownGameModePopUpModel> {
 public:
  Button& PlayButton() const { return *_playButton; }
  Button& ChangeRulePageRightButton() const { return *_changeRulePageRightButton; }
  Button& ChangeRulePageLeftButton() const { return *_changeRulePageLeftButton; }
  Button& ChangeGameModeRightButton() const { return *_changeGameModeRightButton; }
  Button& ChangeGameModeLeftButton() const { return *_changeGameModeLeftButton; }
  // The layout may hold 0 or less; raising it to 1 keeps the division in RulePageCount valid and
  // puts at least one rule on a page.
  int RulesPerPage() const { return std::max(1, *_rulesPerPage); }
  // Stays 0 until a model with a node has been applied.
  int UsedRuleCount() const { return static_cast<int>(_usedRuleComponents.size()); }
  /// Enough pages for every rule line, and at least one.
  int RulePageCount() const;

 private:
  void OnApplyModel(TownGameModePopUpModel& model) override;
  void OnDestroyEvent() override;
  void ShowRulePage();
  void OnRulePageChanged(int page);
  void ShowPrizes(const std::vector<Services::Lobby::PrizePtr>& prizes);
  void ShowPrize(const Services::Lobby::PrizePtr& prize);
  Routine ShowSpeechBubble();

  // Takes in the whole rules area and is faded for the speech bubble. _rulePageCanvasGroup below
  // is faded separately, for a change of page.
  Wired<Node> _rulesCanvasGroup{this, "rulesCanvasGroup"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _gameModeNameText{this, "gameModeNameText"};
  Wired<Button> _playButton{this, "playButton"};
  Wired<Button> _changeGameModeRightButton{this, "changeGameModeRightButton"};
  Wired<Button> _changeGameModeLeftButton{this, "changeGameModeLeftButton"};
  Wired<Node> _changeGameModeButtonCanvasGroup{this, "changeGameModeButtonCanvasGroup"};
  // The time a prize stands still at full size. The animation time below covers its appearing and
  // disappearing together.
  Wired<Seconds> _prizeShowTime{this, "prizeShowTime", Seconds(3)};
  Wired<Seconds> _prizeChangeAnimationTime{this, "prizeChangeAnimationTime", Seconds(1.4)};
  Wired<Image> _prizeImage{this, "prizeImage"};
  Wired<Image> _cardPackImage{this, "cardPackImage"};
  Wired<Node> _prizeContainer{this, "prizeContainer"};
  Wired<int> _rulesPerPage{this, "rulesPerPage", 5};
  Wired<Node> _rulePageCanvasGroup{this, "rulePageCanvasGroup"};
  Wired<Node> _paginationContainer{this, "paginationContainer"};
  // Expected in page order, since the position in the list is compared with the page index. Each
  // indicator sits in a parent that is shown or hidden with the page.
  WiredList<Node> _pageIndicators{this, "pageIndicators"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _prizeMoneyComponent{this,
                                                                                                "prizeMoneyComponent"};
  // The order here is the order of the rules on the pages. Empty entries are skipped.
  WiredList<GameModeRuleComponent> _ruleComponents{this, "ruleComponents"};
  Wired<Button> _changeRulePageRightButton{this, "changeRulePageRightButton"};
  Wired<Button> _changeRulePageLeftButton{this, "changeRulePageLeftButton"};
  Wired<Seconds> _speechBubbleShowTime{this, "speechBubbleShowTime", Seconds(2)};
  Wired<Node> _speechBubbleTweenComponent{this, "speechBubbleTweenComponent"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _speechBubbleText{this, "speechBubbleText"};
  Wired<Generic::UI::Patterns::GameModePreviewPatternVisualizer> _patternVisualizer{this, "patternVisualizer"};

  Inject<Factory::Town::ITownMapUiFactory> _townMapUiFactory;
  // User config that outlasts the pop-up, and so the place where descriptions already shown are
  // remembered.
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<ViewedGameModeDescriptionsData>>
      _viewedDescriptions;

  // The components that accepted the current mode; rebuilt whenever a model with a node is
  // applied.
  std::vector<Ref<GameModeRuleComponent>> _usedRuleComponents;
  std::vector<Services::Lobby::PrizePtr> _prizes;
  // Index into _prizes, meaningful only while that list is not empty. ShowPrizes sets it back to
  // 0.
  std::size_t _currentPrizeIndex = 0;
  // Covers the sprites of one prize at a time and is renewed for the next.
  Scope _prizeSpriteSubscription{this};
  Tween _rulesFade;
  Tween _rulePageFade;
  Tween _changeModeButtonsFade;
  Tween _speechBubbleTween;
  // Loops for as long as there are two or more prizes, so it never ends by itself and has to be
  // killed.
  Sequence _prizeSequence;
};

class TownGameModePopUpPresenter final : public TownPopUpPresenter<TownGameModePopUpView, TownGameModePopUpModel> {
 public:
  using ModelType = TownGameModePopUpModel;

  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  // Runs each time input data is applied, through OnApplyInputData, and expects Model to be set.
  void Initialize();
  /// Unlocked, on offer, and shown on a spot of the map, in the order of the service's nodes.
  std::vector<std::shared_ptr<Plumtide::Clubhouse::Town::TownNodeEntityGameMode>> GetAvailableGameNodes() const;
  void OnGameNodesChanged();
  void OnPlayClicked();
  // The difference is 1 for the right button and -1 for the left, here and in
  // OnChangeGameNodeClicked.
  void OnChangeRulePageIndexClicked(int difference);
  void OnChangeGameNodeClicked(int difference);

 private:
  void OnApplyInputData() override { Initialize(); }
  void OnApplyView(TownGameModePopUpView& view) override;
  void OnDispose() override;
  Ref<TownMapGameNodeSpotView> SpotOf(int nodeId) const;

  Inject<Services::Lobby::ILobbyService> _lobbyService;
  Inject<ISignalSender> _signalSender;
  Inject<ITownMapPresenter> _townMapPresenter;
  Inject<Plumtide::Clubhouse::Town::ITownMapService> _townMapService;
  // May be absent; only the camera movement between buildings depends on it.
  InjectOptional<IWorldMapPresenter> _worldMapPresenter;
  // Kept apart from the view's subscriptions, as the service is watched from Initialize on,
  // whether or not a view is there. Both scopes end in OnDispose.
  Scope _serviceSubscriptions{this};
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
