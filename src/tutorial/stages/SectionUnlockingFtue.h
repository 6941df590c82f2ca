/*
 * Declares the presenter of the section unlocking stage, with a view and a model that add nothing
 * to their bases: the presenter reads the player's progress from the clubhouse itself.
 */
#pragma once

// The stage after the first round: the player fixes up the bingo hall with what the round paid, and goes to play.

#include <string>

#include "tutorial/controller/FtueControllerPresenter.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories
namespace Plumtide::Scenes::Clubhouse {
class CustomizableSectionView;
class IClubhouseHudPresenter;
class IWorldMapPresenter;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Clubhouse::Mapper {
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse::Mapper
namespace Plumtide::Services::FTUE {
class IFtueManager;
}

namespace Plumtide::Scenes::FTUE::SectionUnlocking::UI {

class SectionUnlockingFtueModel final : public FtueControllerModel {};

class SectionUnlockingFtueView final : public FtueControllerView<SectionUnlockingFtueModel> {};

class SectionUnlockingFtuePresenter final
    : public FtueControllerPresenter<SectionUnlockingFtueView, SectionUnlockingFtueModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  void StartSequence() override;
  // Subscribed to the play button at the end of PlaySequence; reports the click, then completes
  // the stage.
  void OnPlayButtonClicked();

 protected:
  // Empty until StartSequence has found the main canvas.
  Ref<Node> HandParent() const override { return _canvasRect; }
  Routine PlaySequence() override;
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;

 private:
  Ref<Clubhouse::CustomizableSectionView> FindBingoHall() const;
  // Polled by PlaySequence until the build is done.
  bool IsBingoHallUnlocked() const;
  // Called through the hand's target function; gives canvas coordinates, or zero when there is
  // nothing to point at.
  Vector2 LockPositionOnCanvas() const;
  Vector2 PlayButtonPosition() const;

  InjectOptional<Clubhouse::IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Clubhouse::Mapper::IClubhouseUIMapper> _clubhouseUiMapper;
  Inject<Services::FTUE::IFtueManager> _ftueManager;
  Inject<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
  Inject<Clubhouse::IWorldMapPresenter> _worldMap;

  // The node of the main canvas, under which the hands are made.
  Ref<Node> _canvasRect;
};

}  // namespace Plumtide::Scenes::FTUE::SectionUnlocking::UI
