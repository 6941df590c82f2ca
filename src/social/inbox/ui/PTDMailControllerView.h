#pragma once

// The game's inbox row: the reward's items, the townsperson who sent the mail, a question before deleting, and a
// countdown in the player's language.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/PtdFactory.h"
#include "framework/core/downloads/AssetDownloader.h"
#include "social/friends/FriendAvatarComponentView.h"
#include "social/inbox/ui/MailControllerView.h"
#include "ui/currency/RewardComponentView.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}  // namespace CV::Framework::Core::WindowSystem
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Services::Friends {
class IFriendServiceModel;
class FriendAvatarComponentView;
}  // namespace Plumtide::Services::Friends

namespace Plumtide::Social::Inbox {

using CV::Framework::Inbox::InboxMail;
using CV::Framework::Inbox::InboxMailPtr;
using CV::Framework::Inbox::MailControllerView;

/// The player claimed one mail from its row.
struct ClaimSingleMailClicked : Signal {
  DESCRIBE_BASES(ClaimSingleMailClicked, Signal)
};

struct InboxViewConfig {
  static constexpr const char* Path = "Framework/Configs/Inbox/InboxViewConfig";

  bool ShowRewardsOnCollapsedMail = false;
  std::int32_t BodyLinesInCollapsedState = 2;
  DESCRIBE(InboxViewConfig, (), (ShowRewardsOnCollapsedMail, BodyLinesInCollapsedState))
};

class PtdInboxRewardFactory final : public Engine::Core::PtdFactory {
 public:
  DESCRIBE_BASES(PtdInboxRewardFactory, PtdFactory)
  static constexpr const char* PrefabPath = "Inbox/InboxRewardMessageCurrencyItem.prefab";

  Task<Ref<Engine::Components::UI::RewardComponents::RewardComponentView>> Create(Ref<Node> parent);
  void Release(const Ref<Engine::Components::UI::RewardComponents::RewardComponentView>& view);
};

/// On a row of the game's: the sender's portrait, or the mail's own icon.
class PTDMailControllerViewExtension final : public Component {
 public:
  void SetIcon(const std::string& icon, Image* iconImage);
  /// The picture at the address beside the body, once downloaded; none for a blank address.
  void SetBodyIcon(const std::string& url);

 private:
  Wired<Services::Friends::FriendAvatarComponentView> _npcAvatar{this, "npcAvatar", nullptr};
  Wired<Image> _bodyIcon{this, "bodyIcon", nullptr};
  Inject<Services::Friends::IFriendServiceModel> _friendServiceModel;
  Inject<CV::Framework::Core::AssetDownloading::IAssetDownloader<Sprite>> _textureDownloader;
};

class PTDMailControllerView : public MailControllerView {
 public:
  void ApplyMail(InboxMailPtr mail) override;
  void Clear() override;
  /// The reward's items that are shown, for tests.
  std::size_t RewardCount() const { return _rewards.size(); }

 protected:
  void Awake() override;
  void OnExpand() override;
  void OnCollapse() override;
  void OnHasClaimedChanged(bool claimed) override;
  void ClaimReward() override;
  void DeleteMail() override;
  void SetBodyCollapsedHeight() override;
  CV::Framework::UI::Timers::TimerTextBase::TemplateSelector GetTimerFormat() const override { return &TimerEnding; }
  std::optional<std::string> GetTimerText() const override;

  Task<> SetRewards(std::int64_t rewardProductId);

 private:
  static std::string TimerEnding(Seconds timeLeft);
  void ShowRewardsOverview(bool expanded);
  void ReleaseRewards();

  Wired<Node> _rewardsParent{this, "rewardsParent", nullptr};
  Wired<Node> _rewardsOverview{this, "rewardsOverview", nullptr};
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<PtdInboxRewardFactory> _rewardFactory;
  Inject<InboxViewConfig> _config;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<CV::Framework::Core::WindowSystem::IWindowManager> _windowManager;

  Ref<PTDMailControllerViewExtension> _extension;
  std::map<std::int64_t, Ref<Engine::Components::UI::RewardComponents::RewardComponentView>> _rewards;
  /// Ends the rewards of the mail that was shown before, which may still be coming.
  Scope _applied{this};
};

}  // namespace Plumtide::Social::Inbox
