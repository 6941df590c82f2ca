/*
 * Provides the templates on which town pop-ups are built. Parameters carry the node and the
 * connection state into the model, checked against the kind of node the pop-up expects, and the
 * view reads the node back through an interface that does not depend on that kind. From it the
 * view runs a countdown with a timer and a text binding borrowed from pools. Both go back when the
 * countdown ends, when another model is applied or when the view is destroyed.
 */
#pragma once

// What every pop-up of a town node shares: the node, whether the client is online, and how long the node stays.

#include <memory>
#include <string>
#include <typeinfo>

#include "clubhouse/townmap/TownNodeInfo.h"
#include "framework/core/time/TimerPool.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/timers/RichTimerText.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using WindowSystem::Windows::WindowModel;

// Lets TownPopUpView reach the node of a model without knowing its TInfo.
class ITownPopUpModel {
 public:
  virtual ~ITownPopUpModel() = default;
  virtual const ITownNodeInfo* GetNodeInfo() const = 0;
};

// Lets code that opens pop-ups fill in the parameters without naming the concrete model type.
class ITownPopUpModelParameters {
 public:
  virtual ~ITownPopUpModelParameters() = default;
  /// Throws std::bad_cast for an info of another kind than the pop-up's.
  virtual void SetNodeInfo(std::shared_ptr<ITownNodeInfo> info) = 0;
  virtual void SetConnectedAndLoggedIn(const ReactiveProperty<bool>* connected) = 0;
};

template <std::derived_from<ITownNodeInfo> TInfo>
class TownPopUpModel : public WindowModel, public ITownPopUpModel {
 public:
  struct Parameters : IWindowParameters, ITownPopUpModelParameters {
    void SetNodeInfo(std::shared_ptr<ITownNodeInfo> info) override {
      // A null info passes and leaves the pop-up without a node. For others this check is what
      // makes the static cast below valid.
      if (info && !dynamic_cast<TInfo*>(info.get())) throw std::bad_cast();
      NodeInfo = std::static_pointer_cast<TInfo>(std::move(info));
    }
    void SetConnectedAndLoggedIn(const ReactiveProperty<bool>* connected) override { ConnectedAndLoggedIn = connected; }

    std::shared_ptr<TInfo> NodeInfo;
    // Not owned: the property has to outlive the parameters and the model that copies the pointer.
    const ReactiveProperty<bool>* ConnectedAndLoggedIn = nullptr;
  };

  void SetParameters(const WindowParameters& parameters) override {
    WindowModel::SetParameters(parameters);
    // Missing parameters, or those of another window, fail the cast. The fields are then cleared,
    // so a model used again does not keep its previous node.
    if (const auto* own = dynamic_cast<const Parameters*>(parameters.get())) {
      NodeInfo = own->NodeInfo;
      ConnectedAndLoggedIn = own->ConnectedAndLoggedIn;
    } else {
      NodeInfo = nullptr;
      ConnectedAndLoggedIn = nullptr;
    }
  }

  const ITownNodeInfo* GetNodeInfo() const override { return NodeInfo.get(); }

  std::shared_ptr<TInfo> NodeInfo;
  /// The connection monitor's; null without parameters.
  const ReactiveProperty<bool>* ConnectedAndLoggedIn = nullptr;
};

template <class TView, class TModel>
class TownPopUpPresenter : public WindowSystem::Windows::WindowController<TView, TModel> {};

/// The format of a node's time left: days and hours, hours and minutes, or minutes and seconds.
std::string GetTimerFormat(Seconds timeLeft);

/// Counts down to the end of the node, in a text and a fill that shrinks.
template <class TModel>
class TownPopUpView : public WindowSystem::Windows::WindowView<TModel> {
 protected:
  void OnApplyModel(TModel& model) override {
    // Comes before the check for a node, so that a model without one also stops the countdown of
    // the model before it.
    ReturnTimer();
    const auto* info = model.GetNodeInfo();
    if (!info) return;
    const Plumtide::Clubhouse::Town::TownNodeData& data = info->Entity().Data();
    _nodeTimer = _timerPool->Get();
    // The node's data is captured by value, so the updates do not depend on the model keeping its
    // info.
    _nodeTimer->TimeLeftUpdatedEvent.Subscribe(_timerSubscription, [this, data](std::int64_t secondsLeft) {
      const std::int64_t life = data.FinishAt - data.StartedAt;
      // The image is optional, and a node that ends when it starts would divide by zero. With a
      // life of 7200 and 1800 seconds left, the fill is 0.25.
      if (_timerFillImage && life > 0) {
        _timerFillImage->SetFillAmount(static_cast<float>(secondsLeft) / static_cast<float>(life));
      }
    });
    _timerTextBinding = _timerTextPool->Get();
    _timerTextBinding->SetCustomTimerTemplate(&GetTimerFormat);
    _timerTextBinding->Init(*_nodeTimer, _timerText.Get());
    // Started last, when the fill and the text are already listening. At the end of the countdown
    // the timer and the binding are returned at once.
    _nodeTimer->StartTimer(data.FinishAt, {this, [this] { ReturnTimer(); }});
  }

  // A derived view that overrides this has to call it, or the pooled objects are not given back.
  void OnDestroyEvent() override { ReturnTimer(); }

  /// Harmless when nothing is held.
  void ReturnTimer() {
    // The field is emptied before the object goes back, so a second call finds nothing to return.
    // The binding goes first because it was set up on the timer.
    if (auto binding = std::exchange(_timerTextBinding, nullptr)) _timerTextPool->Put(binding);
    if (auto timer = std::exchange(_nodeTimer, nullptr)) {
      // Drops the fill handler before the timer returns to the pool; otherwise the timer's next
      // user would move this pop-up's fill.
      _timerSubscription.Renew();
      _timerPool->Put(timer);
    }
  }

  Wired<Label> _timerText{this, "timerText"};
  Wired<Image> _timerFillImage{this, "timerFillImage"};

 private:
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  Inject<CV::Framework::UI::Timers::RichTimerTextPool> _timerTextPool;
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _nodeTimer;
  std::shared_ptr<CV::Framework::UI::Timers::RichTimerText> _timerTextBinding;
  Scope _timerSubscription{this};
};

// Pop-ups that the scene knows of but that nothing opens yet.
using TownReportPopUpModel = TownPopUpModel<TownNodeGameModeInfo>;
// Adds nothing to the shared view, so it shows no more than the countdown.
class TownReportPopUpView final : public TownPopUpView<TownReportPopUpModel> {};
class TownReportPopUpPresenter final : public TownPopUpPresenter<TownReportPopUpView, TownReportPopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
};
using TownMissionPopUpModel = TownPopUpModel<TownNodeGameModeInfo>;
class TownMissionPopUpView final : public TownPopUpView<TownMissionPopUpModel> {};
class TownMissionPopUpPresenter final : public TownPopUpPresenter<TownMissionPopUpView, TownMissionPopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
