#pragma once

#include <string>
#include <vector>

#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace CV::Framework::SplashScreen::Preloading::LoginProgress {

/// A step of the login, with its share of the bar.
struct LoginProgressStage {
  SharedModels::Login::LoginState LoginState = SharedModels::Login::LoginState::Entry;
  float ProgressWeight = 0;
  std::string Message;
  /// A text key, which wins over the message unless it is blank.
  std::string LocalizationMessage;
  DESCRIBE(LoginProgressStage, (), (LoginState, ProgressWeight, Message, LocalizationMessage))
};

struct LoginProgressConfig {
  std::vector<LoginProgressStage> Stages;
  DESCRIBE(LoginProgressConfig, (), (Stages))
};

}  // namespace CV::Framework::SplashScreen::Preloading::LoginProgress

namespace CV::Framework::SplashScreen::Preloading::UI {

class PreloadingScreenModel final : public WindowSystem::Windows::WindowModel {
 public:
  struct Param : IWindowParameters {
    std::string Copyright;
  };

  void SetParameters(const WindowParameters& parameters) override;

  ReactiveProperty<float> Progress;
  ReactiveProperty<std::string> ProgressText;
  std::string CopyrightText;
};

/// The bar and its text follow both the model and the steps of the login, whichever has changed last.
class PreloadingScreenView final : public WindowSystem::Windows::WindowView<PreloadingScreenModel> {
 private:
  void OnApplyModel(PreloadingScreenModel& model) override;
  void OnDestroyEvent() override;
  void FollowLogin();
  void ShowStage(SharedModels::Login::LoginState state);

  Wired<Slider> _scrollbar{this, "scrollbar"};
  Wired<Label> _loadingProgressMessage{this, "loadingProgressMessage"};
  Wired<Label> _copyrightText{this, "copyrightText"};
  Inject<SharedModels::Login::ISharedLoginModel> _sharedLoginModel;
  std::shared_ptr<LoginProgress::LoginProgressConfig> _loginProgressConfig;
  float _overallProgressWeight = 0;
};

}  // namespace CV::Framework::SplashScreen::Preloading::UI
