/*
 * Joins three layers that each node kind fills with its own types. A spot owns the presenter of
 * the node shown in it, the presenter listens to its view's button, and a tap passes through
 * TownMapNodePresenterBase to the kind's OnNodeSelected, which opens a window with parameters made
 * from the model's info. The base is no template, so the logic of taps and windows exists once for
 * both kinds. A node goes in a fixed order: RemoveNode lets the presenter close its pop-up first
 * and disposes of it afterwards.
 */
#pragma once

// The nodes on the town map: a view under a spot, a model with the node's info, and a presenter that opens the node's
// pop-up when it is tapped.

#include <memory>

#include "clubhouse/townmap/TownNodeInfo.h"
#include "clubhouse/townmap/popups/TownPopUp.h"
#include "engine/views/PanelPresenter.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tweens.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/currency/CurrencyComponentView.h"

namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Scenes::Clubhouse {
class CameraController;
class IClubhouseHudPresenter;
class IWorldMapPresenter;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Clubhouse::Factory::Town {
class ITownMapUiFactory;
}

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using WindowSystem::Windows::IWindowController;

// Gives access to a node's info without knowing its kind; the template below supplies the typed
// property behind it.
class ITownMapNodeModel {
 public:
  virtual ~ITownMapNodeModel() = default;
  virtual std::shared_ptr<ITownNodeInfo> TownNodeInfo() const = 0;
};

template <class T>
class TownMapNodeModel : public Engine::Core::PanelModel, public ITownMapNodeModel {
 public:
  explicit TownMapNodeModel(std::shared_ptr<T> info) : NodeInfo(std::move(info)) {}

  // Returns the current info as its base type, so T has to derive from ITownNodeInfo. The result
  // is null while NodeInfo holds null.
  std::shared_ptr<ITownNodeInfo> TownNodeInfo() const override { return *NodeInfo; }

  // Reactive because the info can be replaced while the node stays: the trade view subscribes to
  // it, and ApplyNodeInfo assigns it.
  ReactiveProperty<std::shared_ptr<T>> NodeInfo;
};

class TownMapGameNodeModel final : public TownMapNodeModel<TownNodeGameModeInfo> {
 public:
  using TownMapNodeModel::TownMapNodeModel;
};

class TownMapTradeNodeModel final : public TownMapNodeModel<TownNodeTradeInfo> {
 public:
  using TownMapNodeModel::TownMapNodeModel;
};

template <class TModel>
class TownMapNodeView : public Engine::Core::PanelView<TModel> {
 public:
  Button& NodeButton() const { return *_nodeButton; }

  /// Shows the node at once, or fades it in over half a second.
  void SetVisible(bool shouldAnimate) {
    // A fade still running would go on writing the alpha over the value set below.
    _fade.Kill();
    if (!shouldAnimate) return _canvasGroup->SetAlpha(1);
    _canvasGroup->SetAlpha(0);
    _fade = Tweens::Fade(*_canvasGroup, 1, std::chrono::milliseconds(500));
  }

 protected:
  // An override has to call this one as well, as the trade view does, or the model's subscriptions
  // and the fade would outlive the disposal.
  void OnDispose() override {
    ModelSubscriptions.Renew();
    _fade.Kill();
  }

  Scope ModelSubscriptions{this};

 private:
  Wired<Button> _nodeButton{this, "nodeButton"};
  Wired<Node> _canvasGroup{this, "canvasGroup"};
  Tween _fade;
};

/// The free tag, a discount in percent, or nothing for the full price.
void ShowTradeDiscount(CV::Framework::Localization::Core::LocalizedText& text,
                       const Plumtide::Clubhouse::Town::TownNodeTradeOptionData& data);

class ITownMapNodePresenter {
 public:
  virtual ~ITownMapNodePresenter() = default;
  virtual void OnNodeChanged() = 0;
  virtual void SetVisible(bool shouldAnimate) = 0;
};

/// What every node presenter shares: the tap, the pop-up it opened, and closing that when the node goes.
class TownMapNodePresenterBase : public ITownMapNodePresenter {
 public:
  void OnNodeChanged() override { CloseOpenedWindow(); }
  /// Opens the node's pop-up, as a tap would, without the checks.
  virtual void OnNodeSelected() {}

  // Null when no window was opened, when the tracked one has closed, and also when it was
  // destroyed without a close event, since only a weak pointer is held.
  std::shared_ptr<IWindowController> OpenedWindow() const { return _openedWindow.lock(); }

 protected:
  // The conditions common to all nodes: no camera drag, pop-ups enabled, and connected and logged
  // in. An override should add to them by calling this one, as the game node does for its unlock
  // state.
  virtual bool IsNodeClickable() const;
  Ref<CameraController> Camera() const;
  void OnNodeClicked(Node& nodeView);
  /// Closes the pop-up of this node with the toast that says it has gone; false if none was open.
  bool CloseOpenedWindow();
  void OnWindowOpened(const std::shared_ptr<IWindowController>& controller);

  template <class TPresenter, class TInfo>
  void OpenWindow(std::shared_ptr<TInfo> info) {
    OnWindowOpened(_windowManager->Open<TPresenter>(ParametersFor<TPresenter>(std::move(info))));
  }

  // Like OpenWindow, but the controller arrives later through the callback, which then tracks it
  // in the same way. The callback is tied to _presenterScope, so it no longer reaches this
  // presenter once EndPresenter has run.
  template <class TPresenter, class TInfo>
  void OpenWindowDeferred(std::shared_ptr<TInfo> info) {
    _windowManager->DeferredOpen<TPresenter>(
        {Lifetime(_presenterScope), [this](const DeferredWindowInfo& opened) { OnWindowOpened(opened.Controller); }},
        true, ParametersFor<TPresenter>(std::move(info)));
  }

  void EndPresenter() { _presenterScope.End(); }

 private:
  // Builds the parameters for a pop-up from the node's info and the connection state. The state is
  // passed as a pointer to the connection monitor's own property, so the pop-up can follow
  // changes, and the property must outlive its use there.
  template <class TPresenter, class TInfo>
  std::shared_ptr<IWindowParameters> ParametersFor(std::shared_ptr<TInfo> info) const {
    using Parameters = typename TInfoParameters<TPresenter>::Type;
    auto parameters = std::make_shared<Parameters>();
    parameters->SetNodeInfo(std::move(info));
    parameters->SetConnectedAndLoggedIn(&ConnectedAndLoggedIn());
    return parameters;
  }

  // Finds the parameter type through the presenter's model, so a pop-up presenter used here needs
  // a ModelType with a nested Parameters that has SetNodeInfo and SetConnectedAndLoggedIn.
  template <class TPresenter>
  struct TInfoParameters {
    using Type = typename TPresenter::ModelType::Parameters;
  };

  const ReactiveProperty<bool>& ConnectedAndLoggedIn() const;

 protected:
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  // This and the HUD presenter may be absent, so both are tested before use.
  InjectOptional<IWorldMapPresenter> _worldMapPresenter;
  InjectOptional<IClubhouseHudPresenter> _hudPresenter;
  Inject<IWindowManager> _windowManager;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;

 private:
  // Weak, so that the node does not keep a window alive after the window system has let it go.
  std::weak_ptr<IWindowController> _openedWindow;
  // Separate from _windowSubscription, which is renewed with each window. ApplyNodeInfo asks for a
  // deferred window and then closes the old one; a callback tied to the window's scope would be
  // dropped by that close.
  Scope _presenterScope;
  Scope _windowSubscription;
};

template <class TView, class TModel>
class TownMapNodePresenter : public Engine::Core::PanelPresenter<TView, TModel>, public TownMapNodePresenterBase {
 public:
  using Engine::Core::PanelPresenter<TView, TModel>::PanelPresenter;

  Ref<TView> NodeView() const { return this->View; }
  void SetVisible(bool shouldAnimate) override {
    if (this->View) this->View->SetVisible(shouldAnimate);
  }

 protected:
  // The view is looked up again at the time of the click, so a click that comes when the presenter
  // has no view is ignored.
  void OnApplyView(TView& view) override {
    view.NodeButton().Clicked.Subscribe(this, [this] {
      if (this->View) OnNodeClicked(this->View->GetNode());
    });
  }
  // Ends the scope that deferred openings are tied to. It does not close an open pop-up; that is
  // the part of OnNodeChanged.
  void OnDispose() override { EndPresenter(); }
};

class TownMapGameNodeView final : public TownMapNodeView<TownMapGameNodeModel> {
 public:
  // The wired animator declares this parameter and the view sets it, both through this one
  // constant, so the two cannot drift apart.
  static constexpr std::string_view AnimLocked = "locked";

 private:
  void OnModelApplied(const std::shared_ptr<TownMapGameNodeModel>& model) override;
  void OnEnable() override;

  WiredAnimator _animator{this, "animator", {.Parameters = {AnimLocked}}};
  Wired<CV::Framework::Localization::Core::LocalizedText> _gameModeTitleText{this, "gameModeTitleText"};
  Wired<Label> _levelRequirementText{this, "levelRequirementText"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _prizeMoneyComponent{this,
                                                                                                "prizeMoneyComponent"};
};

class TownMapGameNodePresenter final : public TownMapNodePresenter<TownMapGameNodeView, TownMapGameNodeModel> {
 public:
  using TownMapNodePresenter::TownMapNodePresenter;

  void OnNodeSelected() override { OpenPopUp(); }
  void OpenPopUp();

 private:
  bool IsNodeClickable() const override;

  Inject<Factory::Town::ITownMapUiFactory> _townMapUiFactory;
};

class TownMapTradeNodeView final : public TownMapNodeView<TownMapTradeNodeModel> {
 public:
  Node& CenterTransform() const { return *_centerTransform; }

 private:
  void OnModelApplied(const std::shared_ptr<TownMapTradeNodeModel>& model) override;
  void OnDispose() override;
  void StartNewOptionCycleSequence(const std::shared_ptr<TownNodeTradeInfo>& info);
  void OnCurrencyHidden();
  void ShowTradeOption(const Plumtide::Clubhouse::Town::TownNodeTradeOptionEntity& option);

  Wired<Node> _currencyCanvasGroup{this, "currencyCanvasGroup"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _generatedCurrencyComponent{
      this, "generatedCurrencyComponent"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _discountText{this, "discountText"};
  Wired<Node> _centerTransform{this, "centerTransform"};
  // Time an option stays fully visible, without the fades. The sequence waits half of it in each
  // direction.
  Wired<Seconds> _optionShowTime{this, "optionShowTime", Seconds(3)};
  // The option that OnCurrencyHidden shows next; set back to 0 when new info starts a cycle.
  std::size_t _nextOptionIndex = 0;
  // Holds the info for as long as it is cycled, because the rewind callback reads the options from
  // it long after the method that started the sequence has returned.
  std::shared_ptr<TownNodeTradeInfo> _cycledInfo;
  Sequence _showOptionSequence;
};

class TownMapTradeNodePresenter final : public TownMapNodePresenter<TownMapTradeNodeView, TownMapTradeNodeModel> {
 public:
  using TownMapNodePresenter::TownMapNodePresenter;

  std::shared_ptr<IWindowController> OpenedWindowController() const { return OpenedWindow(); }
  void OnNodeSelected() override;
  void ApplyNodeInfo(std::shared_ptr<TownNodeTradeInfo> info);
};

// Lets a section switch its game and trade spots in one list, although their templates share no
// other type for this.
class ITownMapNodeSpotView {
 public:
  virtual ~ITownMapNodeSpotView() = default;
  virtual void SetVisible(bool isVisible, bool shouldAnimate) = 0;
};

/// A place on the map, inside a town section, where the node of one server node id shows.
template <class TNodePresenter, class TNodeInfo>
class TownMapNodeSpotView : public Component, public ITownMapNodeSpotView {
 public:
  int NodeId() const { return *_nodeId; }

  void SetVisible(bool isVisible, bool shouldAnimate) override {
    // The spot is switched on before the node's fade is started. Hiding only switches the spot off
    // and leaves the presenter's view alone.
    SetActive(isVisible);
    if (isVisible && CurrentNodePresenter) CurrentNodePresenter->SetVisible(shouldAnimate);
  }

  virtual const std::shared_ptr<TNodeInfo>& CurrentNodeInfo() const { return _currentNodeInfo; }
  virtual void SetCurrentNodeInfo(std::shared_ptr<TNodeInfo> info) { _currentNodeInfo = std::move(info); }

  // Only swaps the pointer: a presenter already here is neither told nor disposed of, so
  // RemoveNode has to come first when the spot is taken.
  void SetNode(std::shared_ptr<TNodePresenter> presenter) { CurrentNodePresenter = std::move(presenter); }
  void RemoveNode() {
    // The field is emptied before the calls, so code that they set off already finds the spot
    // without a node, and a second RemoveNode does nothing.
    if (auto presenter = std::exchange(CurrentNodePresenter, nullptr)) {
      presenter->OnNodeChanged();
      presenter->Dispose();
    }
  }

  std::shared_ptr<TNodePresenter> CurrentNodePresenter;

 private:
  // Disposes of the presenter without OnNodeChanged, so destroying the map brings up no toast
  // about a node that has gone.
  void OnDestroy() override {
    if (auto presenter = std::exchange(CurrentNodePresenter, nullptr)) presenter->Dispose();
  }

  Wired<int> _nodeId{this, "nodeId"};
  std::shared_ptr<TNodeInfo> _currentNodeInfo;
};

class TownMapGameNodeSpotView final : public TownMapNodeSpotView<TownMapGameNodePresenter, TownNodeGameModeInfo> {};
class TownMapTradeNodeSpotView final : public TownMapNodeSpotView<TownMapTradeNodePresenter, TownNodeTradeInfo> {};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
