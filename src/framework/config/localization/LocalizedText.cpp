/*
 * Refreshes label texts when the manager gets ready and on later changes of language.
 * LocalizedText does so for one key with arguments, LocalizeLabels for labels with a `textKey`,
 * both through FollowLanguage.
 */
#include "framework/config/localization/LocalizedText.h"

namespace CV::Framework::Localization::Core {
namespace {

/// Calls the action as soon as there are texts, and again whenever the language changes.
void FollowLanguage(const Action& action) {
  const ILocalizationManager& manager = *LocalizationManager::Instance();
  const auto whenReady = [&manager, action] {
    // The first language change is raised inside Initialize, before Initialized is true, so it is
    // skipped here and InitializeEvent brings the first texts.
    if (manager.Initialized()) action();
  };
  manager.InitializeEvent().Subscribe(action.Owner(), whenReady);
  manager.OnChangeLanguageEvent().Subscribe(action.Owner(), whenReady);
  // Covers a manager that was ready before the subscriptions.
  whenReady();
}

}  // namespace

void LocalizedText::Start() { FollowLanguage({this, &LocalizedText::Refresh}); }

void LocalizedText::UpdateValue(std::string key, TextArguments args) {
  *_localizedKey = std::move(key);
  _args = std::move(args);
  Refresh();
}

void LocalizedText::SetFollowing(bool active) {
  if (std::exchange(*_active, active) != active) Refresh();
}

void LocalizedText::Refresh() {
  const ILocalizationManager& manager = *LocalizationManager::Instance();
  const Ref<Label> label = TextComponent();
  if (Active() && label && manager.Initialized()) label->SetText(manager.GetTextOrKey(Key(), _args));
}

void LocalizeLabels(const Lifetime& owner) {
  const Label::Lookup lookup(owner,
                             [](std::string_view key) { return LocalizationManager::Instance()->GetTextOrKey(key); });
  // The lookup stays the same while the language changes, so the labels are notified by force.
  FollowLanguage({owner, [lookup] { Label::Localizer().SetAndForceNotify(lookup); }});
}

}  // namespace CV::Framework::Localization::Core
