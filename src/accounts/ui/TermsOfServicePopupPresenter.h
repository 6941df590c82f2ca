#pragma once

// The pop-up of the terms of service and the privacy notice, each of which the player can fold open.

#include <string>
#include <string_view>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"

namespace Plumtide::Scenes::Login {

/// Turns the escapes that a text table may hold, such as a backslash and an n, into the characters they stand for.
std::string Unescape(std::string_view text);

struct TermsOfServicePopupParameters : IWindowParameters {
  std::string TermsOfServiceText;
  std::string PrivacyNoticeText;
};

class TermsOfServicePopupModel final : public WindowSystem::Windows::WindowModel {
 public:
  using Parameters = TermsOfServicePopupParameters;

  void SetParameters(const WindowParameters& parameters) override;

  std::string TermsOfServiceText;
  std::string PrivacyNoticeText;
};

class TermsOfServicePopupView final : public WindowSystem::Windows::WindowView<TermsOfServicePopupModel> {
 private:
  void Awake() override;
  void OnApplyModel(TermsOfServicePopupModel& model) override;
  void OnShowEndEvent() override { ScrollToTop(); }
  void ScrollToTop() { _scroll->SetNormalizedPosition({0, 1}); }

  Wired<Label> _termsOfServiceText{this, "termsOfServiceText"};
  Wired<Label> _privacyNoticeText{this, "privacyNoticeText"};
  Wired<Toggle> _termsOfServiceToggle{this, "termsOfServiceToggle"};
  Wired<Toggle> _privacyNoticeToggle{this, "privacyNoticeToggle"};
  Wired<ScrollView> _scroll{this, "scroll"};
};

class TermsOfServicePopupPresenter final
    : public WindowSystem::Windows::WindowController<TermsOfServicePopupView, TermsOfServicePopupModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
};

}  // namespace Plumtide::Scenes::Login
