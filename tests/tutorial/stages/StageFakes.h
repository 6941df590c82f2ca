/*
 * Lets a stage script run without the real clubhouse and server, and keeps what it did for the
 * test to read. A script that ends its stage raises Manager::Reports, one that locks or frees the
 * clubhouse changes Hud::Features, and the steps it reports line up in Steps::Reported. The other
 * methods do nothing or give a fixed answer. A test binds the fakes in the scene before it creates
 * the script, and holds on to them to check the records afterwards.
 */
#pragma once

// Stand-ins for what the tutorial's stage scripts talk to: the stories, the manager, the step analytics, the
// connection, and a clubhouse whose HUD has not come.

#include <set>
#include <string>
#include <vector>

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "framework/core/windows/IWindowController.h"
#include "support/FakeConnection.h"
#include "support/FakeStories.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/IFtueService.h"

namespace Testing::StageFakes {

using CV::Framework::Core::WindowSystem::Windows::IWindowView;

using namespace Plumtide;
using namespace CV::Framework::Core;
using Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;

// Only counts the stage ends and starts no next stage, so a script that ends twice shows as 2 and
// is not hidden by a change of scene.
struct Manager final : Services::FTUE::IFtueManager {
  DESCRIBE_BASES(Manager, IFtueManager)
  void StartFtueOnCurrentState() override {}
  void NotifyCurrentStageCompleted() override { ++Reports; }
  void LoadResultScreen(Services::FTUE::FtueStage) override {}
  int Reports = 0;
};

/// A clubhouse whose HUD has not come yet, and whose missions pop-up is not open.
struct Hud final : Scenes::Clubhouse::IClubhouseHudPresenter, Scenes::Clubhouse::Mapper::IClubhouseUIMapper {
  DESCRIBE_BASES(Hud, IClubhouseHudPresenter, IClubhouseUIMapper)
  const ReactiveProperty<bool>& IsBuildModeActive() const override { return BuildMode; }
  // The same property that SetClubhouseInteractable writes, so a script that watches it sees its
  // own changes, and a test reads the last value set. It starts as All.
  const ReactiveProperty<ClubhouseFeatures>& EnabledClubhouseFeatures() const override { return Features; }
  // An empty Ref, as from the other getters for presenters and views: a script has to cope with,
  // or wait for, parts that are not there.
  Ref<Scenes::Clubhouse::CatalogPopUpPresenter> CatalogPresenter() const override { return {}; }
  Ref<Scenes::Generic::UI::TopBar::TopBarComponentPresenter> TopBarPresenter() const override { return {}; }
  Ref<Scenes::Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> MissionsPopUpController() const override {
    return {};
  }
  Ref<Scenes::Clubhouse::IItemSwapMenuPresenter> ItemSwapMenuPresenter() const override { return {}; }
  void SetClubhouseInteractable(ClubhouseFeatures features) override { Features = features; }
  Ref<IWindowView> ClubhouseHudView() const override { return {}; }
  Ref<IWindowView> SectionUnlockDialogView() const override { return {}; }
  Ref<IWindowView> CatalogPopUpView() const override { return {}; }
  Ref<IWindowView> TownTradePopUpView() const override { return {}; }
  ReactiveProperty<bool> BuildMode;
  ReactiveProperty<ClubhouseFeatures> Features{ClubhouseFeatures::All};
};

/// Remembers the steps reported, each once.
struct Steps final : IFtueService {
  DESCRIBE_BASES(Steps, IFtueService)
  Task<bool> NotifyCurrentFtueStageCompleted() override { return FromResult(true); }
  // The callback is dropped without being called, so a script that waits for the reward's status
  // would wait for good.
  void ClaimFtueReward(
      std::string, Callback<void(Plumtide::PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus)>) override {}
  // Fixed to the name selection, whichever stage the script under test belongs to.
  Services::FTUE::FtueStage GetCurrentStage() override { return Services::FTUE::FtueStage::NameSelection; }
  bool HasUnfinishedFtue() const override { return true; }
  void StartFtue() override {}
  void TriggeredLogin() override {}
  bool IsFirstRun() const override { return false; }
  std::vector<std::string> Reported;

 private:
  // Answers from the same list that ReportStep fills. ReportStep itself adds without looking, so a
  // step stays single only because this is asked first. Both are private here and are reached
  // through the base class.
  bool IsStepReported(const std::string& step) const override { return std::ranges::count(Reported, step) > 0; }
  void ReportStep(const std::string& step, const AnySignal&) override { Reported.push_back(step); }
};

}  // namespace Testing::StageFakes
