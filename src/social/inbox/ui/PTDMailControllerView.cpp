/*
 * Adds avatars, reward items, a delete question and a localized countdown to the framework's mail
 * row. ApplyMail lets the base class bind the mail first, then sets what is visible and starts
 * SetRewards, which makes the item views one by one while the row is already in use. The token
 * from _applied ties that work to one mail: ReleaseRewards renews it, so a view that arrives late
 * is released and not shown. Expanding, collapsing and claiming all settle the rewards' visibility
 * through ShowRewardsOverview.
 */
#include "social/inbox/ui/PTDMailControllerView.h"

#include <charconv>
#include <vector>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/text/Strings.h"
#include "platform/widgets/RichText.h"
#include "shop/catalog/IShopModel.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "social/friends/FriendAvatarComponentView.h"
#include "social/friends/IFriendServiceModel.h"
#include "ui/dialogs/DialogController.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::RewardData;

namespace Plumtide::Social::Inbox {

using CV::Framework::Inbox::InboxLogType;
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

Task<Ref<Engine::Components::UI::RewardComponents::RewardComponentView>> PtdInboxRewardFactory::Create(
    Ref<Node> parent) {
  return InstantiateObject<Engine::Components::UI::RewardComponents::RewardComponentView>(PrefabPath,
                                                                                          std::move(parent));
}

// Views are destroyed and not pooled, so the caller must drop its reference. Null is accepted.
void PtdInboxRewardFactory::Release(const Ref<Engine::Components::UI::RewardComponents::RewardComponentView>& view) {
  if (view) view->GetNode().Destroy();
}

// Shows an avatar if the icon text is a whole number that belongs to a known NPC, and the plain
// image otherwise.
void PTDMailControllerViewExtension::SetIcon(const std::string& icon, Image* iconImage) {
  if (!_npcAvatar) CVLog::LogWarning(InboxLogType::Inbox, fmt::format("{0} is null", "_npcAvatar"));
  if (!iconImage) CVLog::LogWarning(InboxLogType::Inbox, fmt::format("{0} is null", "iconImage"));
  int typeId = 0;
  const auto [end, error] = std::from_chars(icon.data(), icon.data() + icon.size(), typeId);
  // The entire text must be a number: "12" passes, while "12a" stops after the 12 and fails, as do
  // an empty text and a number too large for int.
  const bool whole = !icon.empty() && error == std::errc() && end == icon.data() + icon.size();
  const Services::Friends::Domain::NpcFriendPtr npc =
      _npcAvatar && whole ? _friendServiceModel->GetNpcByTypeId(typeId) : nullptr;
  if (npc) {
    _npcAvatar->ApplyModel(npc);
    _npcAvatar->Show();
    if (iconImage) iconImage->SetActive(false);
    return;
  }
  // Both widgets are set on this path too, because a reused row may still show the avatar of its
  // last mail.
  if (_npcAvatar) _npcAvatar->Hide();
  if (iconImage) iconImage->SetActive(true);
}

void PTDMailControllerViewExtension::SetBodyIcon(const std::string& url) {
  if (!_bodyIcon) {
    CVLog::LogWarning(InboxLogType::Inbox, fmt::format("{0} is null", "_bodyIcon"));
    return;
  }
  // A blank address hides the icon and starts no download.
  if (IsBlank(url)) {
    _bodyIcon->SetActive(false);
    return;
  }
  _bodyIcon->SetActive(true);
  _textureDownloader->Download(url, {this, [this, url](const auto& picture) {
                                       if (picture.Success) {
                                         _bodyIcon->SetSprite(picture.Data);
                                         return;
                                       }
                                       CVLog::LogWarning(
                                           InboxLogType::Inbox,
                                           fmt::format("Failed to load image '{0}': {1}", url, picture.ErrorMessage));
                                     }});
}

void PTDMailControllerView::Awake() {
  MailControllerView::Awake();
  // Stays null on a template without the extension, so ApplyMail checks it before setting the
  // icon.
  _extension = GetNode().GetComponent<PTDMailControllerViewExtension>();
}

void PTDMailControllerView::ApplyMail(InboxMailPtr mail) {
  // The pointer is copied and not moved, as it is needed below. The base goes first because it
  // clears the row and makes this mail the one that Mail() returns.
  MailControllerView::ApplyMail(mail);
  if (!mail) return;
  const bool unclaimed = mail->HasUnclaimedReward();
  if (ClaimRewardButton()) ClaimRewardButton()->SetActive(unclaimed);
  if (_rewardsOverview) _rewardsOverview->SetActive(_config->ShowRewardsOnCollapsedMail && unclaimed);
  // The items of the last mail never stay on a row that shows another.
  ReleaseRewards();
  // Not awaited: ApplyMail returns while the items are still being made, and SetRewards rebuilds
  // the layout once they are in place.
  if (mail->HasReward()) SetRewards(mail->RewardProductId);
  if (_extension) _extension->SetIcon(mail->Icon, IconImage());
  // The base does this on applying only for mails without a reward; here it covers those with one
  // too.
  GreyOutIfNeeded();
}

void PTDMailControllerView::ReleaseRewards() {
  // Cancelled before the views are released, so that a SetRewards still waiting gives up its next
  // view and doesn't add it to the emptied map.
  _applied.Renew();
  for (const auto& [id, view] : std::exchange(_rewards, {})) _rewardFactory->Release(view);
}

Task<> PTDMailControllerView::SetRewards(std::int64_t rewardProductId) {
  // Taken before the first wait, while it still belongs to this mail. Taken later, it could be the
  // token of the next one.
  const CancellationToken applied = _applied.Token();
  const auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(rewardProductId);
  if (!bundle) {
    CVLog::LogError(PTDLogType::Mail, fmt::format("Cant unable to find shop entity with id {0}", rewardProductId));
    co_return;
  }
  // Keeps the bundle's order with one entry per item id. A repeated id stays in its place and
  // takes the later amount: (7, 10), (8, 1), (7, 25) becomes (7, 25), (8, 1).
  std::vector<std::pair<std::int64_t, std::int64_t>> amounts;
  for (const auto& item : bundle->Items()) {
    const auto known = std::ranges::find(amounts, item->ExternalItemId, &std::pair<std::int64_t, std::int64_t>::first);
    if (known != amounts.end()) {
      known->second = item->Amount;
    } else {
      amounts.emplace_back(item->ExternalItemId, item->Amount);
    }
  }
  // Each view is awaited before the next is requested, so they are created in the order of the
  // bundle.
  for (const auto& [id, amount] : amounts) {
    const Ref<Engine::Components::UI::RewardComponents::RewardComponentView> view =
        co_await _rewardFactory->Create(_rewardsParent.Get());
    // An item whose view could not be made is left out, and the rest still appear.
    if (!view) continue;
    // A newer mail took the row while the view was being made.
    if (applied.IsCancellationRequested()) {
      _rewardFactory->Release(view);
      co_return;
    }
    view->ApplyModel(RewardData{.Reward = id, .Amount = static_cast<int>(amount)});
    _rewards[id] = view;
  }
  RebuildLayout();
}

// A claimed reward is hidden in either state. An unclaimed one shows on an expanded row, and on a
// collapsed row only if the config says so.
void PTDMailControllerView::ShowRewardsOverview(bool expanded) {
  const InboxMailPtr& mail = Mail();
  if (!_rewardsOverview || !mail) return;
  const bool unclaimed = !*mail->RewardClaimed;
  _rewardsOverview->SetActive(unclaimed && (expanded || _config->ShowRewardsOnCollapsedMail));
  RebuildLayout();
}

void PTDMailControllerView::OnExpand() {
  MailControllerView::OnExpand();
  if (!Mail() || !Mail()->HasReward()) return;
  ShowRewardsOverview(true);
  // The base shows this button only when the body had to grow. Rewards can be folded away even
  // under a short body: Collapse then skips the resizing but still runs OnCollapse, which updates
  // the overview.
  if (HideButton) HideButton->SetActive(true);
}

void PTDMailControllerView::OnCollapse() {
  MailControllerView::OnCollapse();
  ShowRewardsOverview(false);
}

void PTDMailControllerView::OnHasClaimedChanged(bool claimed) {
  MailControllerView::OnHasClaimedChanged(claimed);
  ShowRewardsOverview(false);
}

void PTDMailControllerView::ClaimReward() {
  MailControllerView::ClaimReward();
  // The inbox window answers this by queuing a top bar handle for the claim.
  _signalSender->SendEmpty<ClaimSingleMailClicked>();
}

// The answer may come after the row has been given to another mail: the mail of the tap is the one deleted.
void PTDMailControllerView::DeleteMail() {
  // The callback keeps this pointer, so the mail stays alive until the dialog is answered.
  const InboxMailPtr mail = Mail();
  if (!mail) return;
  _windowManager
      ->Open<DialogController>(DialogParameters()
                                   .WithTitle("Removing mail confirm")
                                   .WithMessage("Confirm removing mail")
                                   .WithButton("Confirm")
                                   .WithButton("Cancel"),
                               true)
      ->WithResultCallback({this, [this, mail](DialogButton result) {
                              // First is the confirm button, as it is added first.
                              if (result != DialogButton::First) return;
                              CVLog::Log(InboxLogType::Inbox, LogLevel::Debug,
                                         fmt::format("Delete mail {0}", mail->Id));
                              InboxService->DeleteIfPossible(mail);
                            }});
}

void PTDMailControllerView::SetBodyCollapsedHeight() {
  // The configured count is an upper limit: a shorter body keeps its own height.
  MailControllerView::SetBodyCollapsedHeight(_config->BodyLinesInCollapsedState);
}

void PTDMailControllerView::Clear() {
  MailControllerView::Clear();
  ClaimListeners.Renew();
}

// Gives the time without any words, as GetTimerText supplies those. 25 h 30 min becomes "1d 01h
// 30m" and 90 min becomes "01h 30m".
std::string PTDMailControllerView::TimerEnding(Seconds timeLeft) {
  if (timeLeft >= 24h) return "%d'd 'hh'h 'mm'm'";
  if (timeLeft >= 1h) return "hh'h 'mm'm'";
  return "mm'm'";
}

// The localized words stand beside the time and never inside its format, where a quote in them would end the
// literal.
std::optional<std::string> PTDMailControllerView::GetTimerText() const {
  // Only the localized words are escaped. The placeholder is added afterwards, so that escaping
  // cannot alter it.
  return EscapeRichText(Localize("lbl_expires")) + "{0}";
}

}  // namespace Plumtide::Social::Inbox
