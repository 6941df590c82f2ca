/*
 * Turns a tap on a reward bubble into a request to the server and then into currencies flying to
 * the top bar. Claim checks the feature, the connection and the pending flag, takes a manual
 * operation handle from the bar and sends the request. The answer clears the flag and starts
 * OnClaimed, a coroutine that shows an error toast or waits for the new balances and starts the
 * flights. The handle taken in Claim goes back to the bar at each exit of OnClaimed, so a new exit
 * there has to return it too.
 */
#include "clubhouse/hud/SectionRewardClaim.h"

#include <algorithm>
#include <vector>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/tasks/Waits.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Services::Clubhouse::ClaimClubhouseRewardStatusCode;

constexpr Seconds FlyInTime = 1.5s;
constexpr int FlyInSortingOrder = 50;

std::string StatusName(ClaimClubhouseRewardStatusCode status) { return EnumName(status); }

}  // namespace

void SectionRewardClaim::Attach(std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar,
                                Ref<Node> screen) {
  _topBar = std::move(topBar);
  _screen = screen;
}

void SectionRewardClaim::Claim(std::shared_ptr<Services::Clubhouse::SectionRewardData> reward,
                               Callback<Vector2()> origin, Action onParticleEmit) {
  if (!HasFeature(*_model->EnabledClubhouseFeatures, ClubhouseFeatures::ClubhouseRewards)) return;
  if (!*_connectionMonitor->IsConnectedAndLoggedIn()) {
    CVLog::Log(PTDLogType::Clubhouse, LogLevel::Debug, "Tried claiming clubhouse reward without connection");
    _toastManager->OpenToast(ErrorToastData("error_noconnection_title", true));
    return;
  }
  // A second tap while an answer is awaited is dropped without a toast. The check comes before the
  // handle is taken, because a return after that line would leave the handle out.
  if (_pending || !_topBar) return;
  const std::uint32_t handle = _topBar->GetManualOperationHandle();
  // Set before the request goes out: if the service answered within the call, setting it
  // afterwards would leave the claim pending for good.
  _pending = true;
  _sectionRewardService->ClaimSectionReward(
      std::move(reward),
      {this, [this, handle, origin, onParticleEmit](ClaimClubhouseRewardStatusCode status, std::int64_t,
                                                    const std::optional<Services::Clubhouse::SectionReward>& paid) {
         // Cleared before the flight, so the next bubble can be claimed while this one still waits
         // for its balance.
         _pending = false;
         OnClaimed(status, paid, handle, origin, onParticleEmit);
       }});
}

// The parameters are taken by value because the coroutine goes on after the callback that started
// it has returned.
Task<> SectionRewardClaim::OnClaimed(ClaimClubhouseRewardStatusCode status,
                                     std::optional<Services::Clubhouse::SectionReward> reward, std::uint32_t handle,
                                     Callback<Vector2()> origin, Action onParticleEmit) {
  // The local copy keeps the same bar through the wait, even if Attach sets another one meanwhile.
  const std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar = _topBar;
  if (status != ClaimClubhouseRewardStatusCode::Success) {
    topBar->ReturnManualOperationHandle(handle);
    CVLog::LogError(PTDLogType::Clubhouse, "Error claiming clubhouse reward with status code: " + StatusName(status));
    _toastManager->OpenToast(ErrorToastData("Error claiming reward:\n" + StatusName(status)));
    co_return;
  }
  if (!reward) {
    topBar->ReturnManualOperationHandle(handle);
    CVLog::LogError(PTDLogType::Clubhouse, "Reward from claiming clubhouse reward is null");
    _toastManager->OpenToast(ErrorToastData("error_no_reward_toast", true));
    co_return;
  }

  _signalSender->SendEmpty<Signals::ClubhouseSectionRewardCollected>();
  // The origin is asked anew at each call, so the particles follow a bubble that moves on the
  // screen.
  const Callback<Vector2()> from{this, [this, origin] { return ToUiWorld(origin ? origin() : Vector2()); }};
  // A currency whose balance does not change would hold the bar for ever, so only amounts are awaited, and not long.
  std::vector<TopBarCurrencyType> gained;
  // With amounts of 50 and 0, and 10 for None, only the 50 is awaited and flown.
  for (const auto& [currency, amount] : reward->Currencies) {
    if (currency != CurrencyType::None && amount > 0)
      gained.push_back(Generic::UI::TopBar::Domain::ToTopBarCurrency(currency));
  }
  if (reward->Exp >= 1) gained.push_back(TopBarCurrencyType::Experience);
  // Ends when the bar is disposed, when each gained currency has changed, or at the limit. With
  // nothing gained the condition holds at once.
  co_await WaitUntil(
      [topBar, gained] {
        return topBar->IsDisposed() || std::ranges::all_of(gained, [&](TopBarCurrencyType currency) {
                 return topBar->HasChangedValue(currency);
               });
      },
      BalanceWaitLimit);

  // Experience flies without onParticleEmit, so only the other currencies punch the item under the
  // bubble.
  if (reward->Exp > 0) {
    topBar->AnimateCurrency(TopBarCurrencyType::Experience, from, WindowLayer::Screen, {}, FlyInSortingOrder,
                            FlyInTime);
  }
  for (const TopBarCurrencyType currency : gained) {
    if (currency == TopBarCurrencyType::Experience) continue;
    topBar->AnimateCurrency(currency, from, WindowLayer::Screen, onParticleEmit, FlyInSortingOrder, FlyInTime);
  }
  topBar->ReturnManualOperationHandle(handle);
}

Vector2 SectionRewardClaim::ToUiWorld(Vector2 screen) const {
  return _screen ? _screen->ScreenToWorld(screen) : Vector2();
}

}  // namespace Plumtide::Scenes::Clubhouse
