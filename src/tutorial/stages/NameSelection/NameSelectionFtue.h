#pragma once

#include <memory>
#include <string>

#include "tutorial/controller/FtueControllerPresenter.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}
namespace Plumtide::Scenes::Clubhouse {
class IClubhouseHudPresenter;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Clubhouse::Mapper {
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse::Mapper
namespace Plumtide::Services::FTUE {
class IFtueManager;
}
namespace Plumtide::Scenes::FTUE::NameSelection::UI::Letter {
class NameSelectionLetterPresenter;
}

namespace Plumtide::Scenes::FTUE::NameSelection::UI {

class NameSelectionFtueModel final : public FtueControllerModel {};

class NameSelectionFtueView final : public FtueControllerView<NameSelectionFtueModel> {};

/// The last stage: after Devade's word, the player signs the town's welcome letter with the name they choose.
class NameSelectionFtuePresenter final : public FtueControllerPresenter<NameSelectionFtueView, NameSelectionFtueModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  /// Lets the letter's window be opened in this scene, then plays.
  void StartSequence() override;

 private:
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;
  Routine PlaySequence() override;

  void OnRenameSuccess(const std::string&) { _hasChosenValidName = true; }
  void OnSignClicked();

  InjectOptional<Clubhouse::IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Clubhouse::Mapper::IClubhouseUIMapper> _clubhouseUiMapper;
  Inject<IFtueFactory> _ftueFactory;
  Inject<Services::FTUE::IFtueManager> _ftueManager;
  Inject<CV::Framework::Core::WindowSystem::IWindowManager> _windowManager;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;

  bool _hasChosenValidName = false;
  std::shared_ptr<Letter::NameSelectionLetterPresenter> _letter;
  /// The first tap on the letter's sign button.
  Scope _waitingForSign{this};
};

}  // namespace Plumtide::Scenes::FTUE::NameSelection::UI
