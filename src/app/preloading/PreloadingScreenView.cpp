/*
 * Shows loading progress on one bar and one label that have two writers: the model's reactive
 * properties and the login state. Applying the model subscribes to the first, then FollowLogin
 * loads the stage weights and subscribes to the second. ShowStage turns a login state into a
 * position on the bar by adding up the weights of the stages before it.
 */
#include "app/preloading/PreloadingScreenView.h"

#include "app/preloading/loadingtasks/ILoadingProgressElement.h"
#include "framework/config/localization/LocalizationManager.h"
#include "platform/json/ConfigAsset.h"
#include "platform/text/Strings.h"

using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SplashScreen::Preloading::LoginProgress::LoginProgressConfig;
using CV::Framework::SplashScreen::Preloading::LoginProgress::LoginProgressStage;

namespace CV::Framework::SplashScreen::Preloading::UI {
namespace {

constexpr std::string_view LoginProgressConfigPath = "Configs/CV Splash Screen/LoginProgressConfig";

std::string MessageOf(const LoginProgressStage& stage) {
  return IsBlank(stage.LocalizationMessage) ? stage.Message : Localization::Core::Localize(stage.LocalizationMessage);
}

}  // namespace

void PreloadingScreenModel::SetParameters(const WindowParameters& parameters) {
  if (parameters) CopyrightText = dynamic_cast<const Param&>(*parameters).Copyright;
}

void PreloadingScreenView::OnApplyModel(PreloadingScreenModel& model) {
  model.Progress.Subscribe(this, [this](float progress) { _scrollbar->SetValue(progress); });
  model.ProgressText.Subscribe(this, [this](const std::string& text) { _loadingProgressMessage->SetText(text); });
  // A plain string, read once: a change to it after this point does not reach the label.
  _copyrightText->SetText(model.CopyrightText);
  FollowLogin();
}

void PreloadingScreenView::OnDestroyEvent() {
  // The bar may be unset when the view goes, hence the check.
  if (_scrollbar) _scrollbar->SetValue(1);
}

void PreloadingScreenView::FollowLogin() {
  _scrollbar->SetValue(0);
  _loginProgressConfig = LoadConfigAsset<LoginProgressConfig>(LoginProgressConfigPath);
  // Returning before the subscription is what lets ShowStage use the config without a null check.
  // The bar then follows the model alone.
  if (!_loginProgressConfig) {
    return CVLog::LogError(SplashScreenLogType::SplashScreenLoading, "Unable to load login progress config");
  }
  // The total must be complete before the subscription below, because ShowStage divides by it.
  for (const LoginProgressStage& stage : _loginProgressConfig->Stages) _overallProgressWeight += stage.ProgressWeight;
  _sharedLoginModel->State().Subscribe(this, &PreloadingScreenView::ShowStage);
}

// The bar shows where a stage begins, not where it ends. With weights 1, 2 and 1 the total is 4,
// so the stages show 0, 0.25 and 0.75. A state that the config does not list leaves bar and text
// unchanged.
void PreloadingScreenView::ShowStage(LoginState state) {
  float weightBefore = 0;
  for (const LoginProgressStage& stage : _loginProgressConfig->Stages) {
    if (stage.LoginState == state) {
      _scrollbar->SetValue(_overallProgressWeight > 0 ? weightBefore / _overallProgressWeight : 0);
      _loadingProgressMessage->SetText(MessageOf(stage));
      return;
    }
    weightBefore += stage.ProgressWeight;
  }
}

}  // namespace CV::Framework::SplashScreen::Preloading::UI
