/*
 * Carries the game's login scene from its bindings to the signals sent after a sign-in, with the
 * terms pop-up in between. The provider puts two localized texts into the pop-up's parameters, the
 * model turns their escapes into real characters, and the view shows each text according to its
 * toggle. The mapper links presenters to the factory methods that build their views.
 */
#include "accounts/ui/PtdLoginScene.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/ui/SignedInSignal.h"
#include "engine/core/Bootstrap.h"
#include "engine/windows/WindowCloser.h"
#include "framework/assets/IResourceManager.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "game/round/RoundSignals.h"
#include "platform/scene/ViewTypes.h"
#include "platform/widgets/Canvas.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/IAnalyticsSignalSender.h"
#include "tutorial/IFtueService.h"

namespace Plumtide::Scenes::Login {

using namespace Engine::Tracking;
using CV::Framework::Login::LoginMethod;

namespace {

// Returns -1 for a character that is no hex digit, which Unescape takes as the end of the number.
// Both cases of a letter count the same: 'b' and 'B' give 11.
int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// Writes one to three bytes, depending on the size of the code point. Unescape passes at most four
// hex digits, so the value never exceeds 0xFFFF and fits the 4 + 6 + 6 bits of the last branch.
void AppendUtf8(std::string& text, char32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    // For 0xE9 the upper bits are 3 and the lower six 0x29, which gives the bytes 0xC3 0xA9.
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

// Goes through the text once and never reads its own output again. Two backslashes and an n
// therefore become one backslash and an n, not a line break.
std::string Unescape(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is copied as it is. This test also
    // keeps the read of the next character inside the text.
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    const char escaped = text[++i];
    switch (escaped) {
      case 'n':
        result += '\n';
        break;
      case 't':
        result += '\t';
        break;
      case 'r':
        result += '\r';
        break;
      case 'f':
        result += '\f';
        break;
      case 'v':
        result += '\v';
        break;
      case 'a':
        result += '\a';
        break;
      case 'e':
        // Standard C++ has no escape for this character, so it is written by its code.
        result += '\x1B';
        break;
      case 'u': {
        char32_t point = 0;
        std::size_t digits = 0;
        // Looks ahead without moving i, and checks the bounds before each read. For the digits
        // 00e9 the value runs 0, 0, 14, 233.
        while (digits < 4 && i + 1 + digits < text.size() && HexValue(text[i + 1 + digits]) >= 0) {
          point = point * 16 + static_cast<char32_t>(HexValue(text[i + 1 + digits]));
          ++digits;
        }
        if (digits == 4) {
          AppendUtf8(result, point);
          // i stands on the u, so this moves it to the last digit, and the loop's own step goes
          // past it.
          i += 4;
        } else {
          // With fewer than four digits just the backslash is lost. As i has not moved, the loop
          // copies the digits as plain text: a backslash and u12 give u12.
          result += escaped;
        }
        break;
      }
      default:
        result += escaped;  // \\, \", \. and the like stand for themselves.
    }
  }
  return result;
}

void TermsOfServicePopupModel::SetParameters(const WindowParameters& parameters) {
  const auto* given = dynamic_cast<const Parameters*>(parameters.get());
  // Null parameters, or ones of another type, leave both texts unchanged.
  if (!given) return;
  TermsOfServiceText = Unescape(given->TermsOfServiceText);
  PrivacyNoticeText = Unescape(given->PrivacyNoticeText);
}

void TermsOfServicePopupView::Awake() {
  // Each handler switches its own text and leaves the other alone, so whether both can show at
  // once depends on the toggles. The jump to the top is needed because a scroll position in one
  // text means nothing in the other.
  _termsOfServiceToggle->ValueChanged.Subscribe(this, [this](bool on) {
    _termsOfServiceText->SetActive(on);
    ScrollToTop();
  });
  _privacyNoticeToggle->ValueChanged.Subscribe(this, [this](bool on) {
    _privacyNoticeText->SetActive(on);
    ScrollToTop();
  });
}

void TermsOfServicePopupView::OnApplyModel(TermsOfServicePopupModel& model) {
  _termsOfServiceText->SetText(model.TermsOfServiceText);
  _privacyNoticeText->SetText(model.PrivacyNoticeText);
  // The handlers in Awake run on a change, so the toggles' starting state has to be read here.
  _termsOfServiceText->SetActive(_termsOfServiceToggle->IsOn());
  _privacyNoticeText->SetActive(_privacyNoticeToggle->IsOn());
  ScrollToTop();
}

void PTDPrivacyAndTermsProvider::ShowPrivacyAndTerms() {
  const Ref<Container> scene = CurrentContainer::DiContainer;
  if (!scene) return;
  const auto windowManager = scene->TryResolve<IWindowManager>();
  if (!windowManager) return;
  const auto parameters = std::make_shared<TermsOfServicePopupParameters>();
  // The texts go in with their escapes, and SetParameters unescapes them once. Doing it here as
  // well would turn a doubled backslash followed by n into a line break.
  parameters->PrivacyNoticeText = Localize("lbl_privacynotice_desc");
  parameters->TermsOfServiceText = Localize("lbl_tos_desc");
  windowManager->Open<TermsOfServicePopupPresenter>(parameters);
}

void PasswordRevealComponent::OnReveal() {
  if (!_passwordInputField->IsInteractable()) return;
  // Read before the mask changes: a masked field gives true, so the mask comes off and the visible
  // icon shows.
  const bool readable = _passwordInputField->IsMasked();
  _passwordInputField->SetMasked(!readable);
  ShowIcons(readable);
}

void PasswordRevealComponent::ShowIcons(bool readable) {
  _visibleIcon->SetActive(readable);
  _invisibleIcon->SetActive(!readable);
}

void PTDLoginUIFactory::Initialize() { WarmUp(); }

Task<> PTDLoginUIFactory::WarmUp() {
  co_await ResourceManager->LoadAssetAsync<Template>(std::string(TermsOfServicePath));
}

Task<Ref<TermsOfServicePopupView>> PTDLoginUIFactory::CreateTermsOfServicePopupView(Ref<Node> parent) {
  return CreateHolderElement<TermsOfServicePopupView>(parent, std::string(TermsOfServicePath));
}

void PTDLoginUIMapper::RegisterLoginMainPresenter() {
  WindowRegistration->Register<PTDLoginMainPresenter>(LoginUIFactory.Get(), &LoginUIFactory::CreateLoginMainView);
  // Uses the mapper's own factory reference, because the method that creates the pop-up is
  // declared in IPTDLoginUIFactory.
  WindowRegistration->Register<TermsOfServicePopupPresenter>(_loginUIFactory.Get(),
                                                             &IPTDLoginUIFactory::CreateTermsOfServicePopupView);
}

void PTDLoginMainPresenter::ViewOnButtonGuestLoginEvent() {
  SendLoginTypeSelectedAnalyticsEvent(LoginMethod::Guest, false);
  LoginManager->CreateGuestUser({});
}

void PTDLoginUIController::OnLoginStateChangedToSignedInIdle(LoginState) {
  // Asked at each change to this state, so a player whose FTUE is finished by then goes on to the
  // clubhouse.
  if (_ftueService->HasUnfinishedFtue()) {
    _ftueService->StartFtue();
  } else {
    _signalSender->SendEmpty<Game::EnterToClubhouseSignal>();
  }
}

void PTDLoginUIController::OnSignedIn() {
  _signalSender->SendEmpty<SignedInSignal>();
  _analyticsManager->Send<AppLoadingLoggedInSignal>();
}

void LoginInitializer::Initialize() {
  _windowManagerFactory->GetMainCanvas()->SetMatchWidthOrHeight(Engine::Bootstrap::GetCanvasWidthHeightMatch());
  _analyticsManager->Send<AppLoadingLoginScreenSignal>();
}

void PtdLoginInstaller::InstallBindings(Container& container) {
  // Has to run first, since the Unbind calls below work on bindings that are already in the
  // container.
  LoginInstaller::InstallBindings(container);
  container.Bind<LoginInitializer>().ExecutionOrder(1000);
  Shared::InstallWindowCloser(container);
  container.Unbind<LoginUIFactory>();
  container.Unbind<ILoginUIFactory>();
  container.Bind<PTDLoginUIFactory>().NonLazy();
}

void RegisterLoginViews() {
  // A new component that a login template names has to join this list.
  ViewTypes::Register<PtdLoginInstaller, LoginHolderView, LoginMainView, LoginCVView, CreateCorvaneUserView,
                      CreateGuestUserView, ForgotPasswordView, RegisterGuestView, TermsOfServicePopupView,
                      PasswordRevealComponent>();
}

}  // namespace Plumtide::Scenes::Login
