/*
 * Pairs a small window with the manager that decides when it opens. The window has fixed content
 * and needs no data from its opener, so the plain WindowModel serves as its model. The manager
 * listens from Initialize on, and Dispose ends the listening or the delay that follows it.
 */
#pragma once

// The game's announcement: a pop-up that the clubhouse shows a few seconds after it has loaded, as often as the
// announcement service allows.

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Services::GameAnnouncement {
class IGameAnnouncementService;
}

namespace Plumtide::Scenes::Clubhouse {

using GameAnnouncementModel = WindowSystem::Windows::WindowModel;

class GameAnnouncementView final : public WindowSystem::Windows::WindowView<GameAnnouncementModel> {
 public:
  // These are text keys handed to SetTextKey, not the words the player reads.
  static constexpr const char* AnnouncementTitleKey = "announcement_rework_title";
  static constexpr const char* AnnouncementMessageKey = "announcement_rework_desc";

  Event<> CloseButtonClicked;

 private:
  void OnStartEvent() override;
  void OnApplyModel(GameAnnouncementModel&) override;

  Wired<Label> _titleText{this, "titleText"};
  Wired<Label> _descriptionText{this, "descriptionText"};
  Wired<Button> _closeButton{this, "closeButton"};
};

class GameAnnouncementPresenter final
    : public WindowSystem::Windows::WindowController<GameAnnouncementView, GameAnnouncementModel> {
 public:
  // HudCatalog closes the windows of this layer after a purchase, which includes this one if it is
  // open then.
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  // The view merely reports the tap; closing is decided here, through the controller's own Close.
  void OnApplyView(GameAnnouncementView& view) override {
    view.CloseButtonClicked.Subscribe(this, [this] { Close(); });
  }
};

// Has no operations to call; the virtual destructor lets an implementation be destroyed through
// this type.
class IGameAnnouncementManager {
 public:
  virtual ~IGameAnnouncementManager() = default;
};

/// Waits for the scene's first ClubhouseLoadedSignal, and then opens the announcement if it is due.
class GameAnnouncementManager final : public Object,
                                      public IGameAnnouncementManager,
                                      public IInitializable,
                                      public IDisposable {
 public:
  DESCRIBE_BASES(GameAnnouncementManager, IGameAnnouncementManager)

  static constexpr Seconds AnnouncementDelay = 3s;

  void Initialize() override;
  void Dispose() override;

 private:
  // A coroutine that the signal handler starts without awaiting, so nothing receives its result.
  Task<> OnClubhouseLoaded();

  Inject<IWindowManager> _windowManager;
  Inject<Services::GameAnnouncement::IGameAnnouncementService> _gameAnnouncementService;
  Inject<ISignalSubscriber> _signalSubscriber;
  // Serves two purposes in turn: first it holds the signal subscription, then its token lets
  // Dispose cancel the delay.
  Scope _loadedSubscription{this};
  // Set when the window opens; while it is set, no second announcement is opened.
  Ref<GameAnnouncementPresenter> _announcement;
};

}  // namespace Plumtide::Scenes::Clubhouse
