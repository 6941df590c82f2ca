/*
 * Adapts the daily missions framework to this game. The converters turn server missions into
 * PTDMissionData with a giver, a component and rewards; the filler and the shop manager look up
 * bundles for rewards and skip prices; the service lets its base handle each server answer and
 * then sends signals or shows error toasts. BindMissionService puts these parts into the
 * container.
 */
#include "missions/daily/DailyMissions.h"

#include <fmt/format.h>

#include "engine/core/DynamicInjection.h"
#include "missions/daily/GiveAwayClickHandler.h"
#include "missions/daily/MissionConstants.h"
#include "missions/daily/MissionToastSignals.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"
#include "shop/catalog/IShopModel.h"
#include "ui/toasts/ErrorToastData.h"

namespace Plumtide::Services::Missions {
namespace {

using Core::MissionClaimRewardResult;
using Scenes::Generic::Missions::MissionConstants;

using CV::Framework::Missions::Daily::UI::LogType;

// For this reward type the mission's rewardValue is the id of a shop bundle; for the others it is
// the amount.
constexpr std::int32_t GameShopProductReward = 17;

// Only codes with a translated text are listed. OnMissionClaimReward shows a plain message with
// the code's name for a failure that is not found here.
const std::map<MissionClaimRewardResult, std::string>& ClaimResultToErrorMap() {
  static const std::map<MissionClaimRewardResult, std::string> keys{
      {MissionClaimRewardResult::UnknownReward, "error_toaster_unknownreward"},
      {MissionClaimRewardResult::UnknownRewardType, "error_toaster_unknownrewardtype"},
      {MissionClaimRewardResult::RewardExpired, "error_toaster_expired"},
      {MissionClaimRewardResult::RewardNotAvailable, "error_toaster_notavailable"},
      {MissionClaimRewardResult::InternalError, "error_toaster_internalerror"},
      {MissionClaimRewardResult::OutOfStock, "error_toaster_outofstock"},
  };
  return keys;
}

bool NamesComponent(std::int32_t type) {
  return type == MissionConstants::ConsumableCollectMissionType ||
         type == MissionConstants::ConsumableGiveAwayMissionType;
}

}  // namespace

// The type is ignored: each mission becomes a PTDMissionData, which is what the casts in this file
// look for.
Core::MissionPtr PTDMissionConverter::GetMissionDataByMissionType(std::int32_t) {
  return std::make_shared<PTDMissionData>();
}

void PTDMissionConverter::OnSetMissionFields(const Core::MissionPtr& missionDataClient,
                                             Core::MissionDataConverterModel& model) {
  const auto mission = std::dynamic_pointer_cast<PTDMissionData>(missionDataClient);
  if (!mission) return;
  // The source comes from the first sub-mission if there is one, but the icon used as giver below
  // is the main mission's.
  const Nio::Mission& first = model.SubMissions.empty() ? *model.Mission : *model.SubMissions.front();
  const auto& keys = Nio::OrEmpty(first.sourceKeys);
  // A template without source keys has none.
  mission->SourceKey = keys.empty() ? 0 : *keys.begin();
  if (NamesComponent(first.sourceType)) {
    // These missions pack two ids into one key, giver * NumbersInUint + component, so the quotient
    // is the giver and the remainder the component.
    mission->MissionGiver = mission->SourceKey / NumbersInUint;
    mission->ComponentId = mission->SourceKey % NumbersInUint;
  } else {
    mission->MissionGiver = model.Mission->icon;
  }
}

void PTDRewardConverter::FillMissionRewardFields(const Core::MissionPtr& missionDataClient,
                                                 Core::MissionDataConverterModel& model) {
  // The base fills the list that the loop then rewrites. MissionGiver must already be set, as the
  // loop compares with it.
  RewardConverter::FillMissionRewardFields(missionDataClient, model);
  const auto mission = std::dynamic_pointer_cast<PTDMissionData>(missionDataClient);
  if (!mission) return;
  for (Core::MissionRewardPtr& line : mission->RewardList()) {
    // A reward in the giver's own id stands for experience with that character and is replaced in
    // place by the general id, at a hundredth of the amount: 500 becomes 5.
    if (line->Currency() == mission->MissionGiver)
      line = std::make_shared<Core::MissionRewardData>(MissionConstants::NpcExpMissionRewardId, line->Amount() / 100);
  }
}

// Appends to the reward list and never clears it. No reward, or a bundle that the shop does not
// know, adds nothing; a known bundle adds one line for each of its items.
void MissionRewardsFiller::FillRewards(const Core::MissionPtr& missionData, const Nio::Mission& mission,
                                       const Nio::MissionReward* reward) {
  if (reward == nullptr) return;
  if (static_cast<std::int32_t>(reward->type) != GameShopProductReward) {
    missionData->RewardList().push_back(
        std::make_shared<Core::MissionRewardData>(static_cast<std::int32_t>(reward->type), reward->description,
                                                  reward->icon, mission.rewardValue, Nio::OrEmpty(reward->settings)));
    return;
  }
  // The shop model may be absent, and only bundle rewards need it, so the check comes after the
  // plain rewards have returned.
  if (!_shopModel) return CVLog::LogError(LogType::MissionsDailyUI, "{0} injection is required", "_shopModel");
  const auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(mission.rewardValue);
  if (!bundle) return;
  for (const auto& item : bundle->Items())
    missionData->RewardList().push_back(std::make_shared<Core::MissionRewardData>(item->ExternalItemId, item->Amount));
}

// The price depends on how many missions of the group were skipped already. With three listed
// prices, a count of 1 takes the second, and a count of 3 or a missing group takes the default.
// Both outputs are zeroed first, so they are 0 when the result is false.
bool MissionsShopManager::TryGetSkipMissionPrice(const Core::MissionGroupPtr& missionsGroup,
                                                 std::int64_t& currencySubtype, std::int64_t& priceAmount) const {
  currencySubtype = 0;
  priceAmount = 0;
  const std::vector<std::int64_t> prices = _missionsConfig->MissionGiveUpPriceList();
  const std::int32_t skipped = missionsGroup ? missionsGroup->MissionAlreadySkippedCount() : -1;
  const std::int64_t bundleId = missionsGroup && skipped >= 0 && skipped < std::ssize(prices)
                                    ? prices[skipped]
                                    : _missionsConfig->MissionGiveUpDefaultPrice;
  const auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(bundleId);
  if (!bundle) return false;
  for (const auto& price : bundle->Prices()) {
    const auto items = price->Items();
    // A price without items is passed over. Of the first one that has some, only the first item is
    // reported.
    if (items.empty()) continue;
    currencySubtype = items.front()->ExternalItemId;
    priceAmount = items.front()->Amount;
    return true;
  }
  return false;
}

// Gives a mission without a giver a random character and stores the choice under the mission's id,
// so later calls return the same one. Give-away missions keep their giver even if it is 0.
std::int64_t MissionServiceUtility::CheckAndFillMissionGiver(
    std::int32_t missionType, std::int64_t missionIdentifier, std::int64_t missionGiver,
    const ReactiveDictionary<std::int64_t, Friends::Domain::NpcFriendPtr>& npcDictionary) {
  if (missionType == MissionConstants::ConsumableGiveAwayMissionType || missionGiver != 0) return missionGiver;
  const std::string key = fmt::format(RandomNpcKeyTemplate, missionIdentifier);
  // A stored text that is not a number gives 0 and is not replaced by a new choice.
  if (Preferences::HasKey(key)) return TryParse<std::int64_t>(Preferences::GetString(key)).value_or(0);
  // Nothing is stored here, so a later call can still choose once characters are there; it also
  // keeps the pick below from indexing an empty list.
  if (npcDictionary.Count() == 0) return 0;
  const std::int64_t chosen = npcDictionary.Keys().at(Random::Range(0, static_cast<int>(npcDictionary.Count())));
  Preferences::SetString(key, std::to_string(chosen));
  return chosen;
}

void PTDMissionsService::ShowError(std::string text, bool isLocalized) {
  // Looked up at the time of the error, and without a toast manager the message is dropped. The
  // flag tells the toast whether the text is a translation key or is shown as it stands.
  const auto toasts =
      Engine::Core::DynamicInjection::TryResolve<CV::Framework::ToastNotifications::Managers::IToastManager>();
  if (toasts) toasts->OpenToast(ErrorToastData(std::move(text), isLocalized));
}

void PTDMissionsService::OnMissionClaimReward(const Core::MissionClaimRewardSync& sync) {
  // The base handles the answer first, whether it succeeded or not; only the toast is added here.
  DailyMissionService::OnMissionClaimReward(sync);
  if (sync.StatusCode == MissionClaimRewardResult::Success) return;
  const auto& keys = ClaimResultToErrorMap();
  if (const auto key = keys.find(sync.StatusCode); key != keys.end()) return ShowError(key->second, true);
  ShowError("Error claiming mission reward with code: " + EnumName(sync.StatusCode), false);
}

void PTDMissionsService::OnMissionUpdateProgress(const Core::UpdatedMission& updatedMission,
                                                 std::int64_t previousProgress) {
  DailyMissionService::OnMissionUpdateProgress(updatedMission, previousProgress);
  const Core::MissionPtr mission = Core::MissionExtensions::GetMissionDataByPredicate(
      ServiceModel().MissionGroupDataList(), MatchesUpdate(updatedMission));
  // A mission that was not found, or is of another class, gives a null cast, and then no signal is
  // sent.
  if (const auto game = std::dynamic_pointer_cast<PTDMissionData>(mission)) {
    SignalSender->Send(Scenes::Generic::Missions::Signals::MissionProgressUpdatedSignal{
        .PtdMissionData = game, .PreviousProgress = previousProgress});
  }
}

void PTDMissionsService::OnRewardExpired(const Core::MissionPtr& missionData) {
  // The base runs before the signal, so listeners hear of the expiry after its own handling.
  DailyMissionService::OnRewardExpired(missionData);
  if (const auto game = std::dynamic_pointer_cast<PTDMissionData>(missionData))
    SignalSender->Send(Scenes::Generic::Missions::Signals::MissionExpiredSignal{.PtdMissionData = game});
}

void PTDMissionsService::OnMissionGiveUpSynced(const Core::MissionGiveUpSync& sync) {
  DailyMissionService::OnMissionGiveUpSynced(sync);
  if (sync.StatusCode != Core::MissionGiveUpResult::Success)
    ShowError("Re-roll mission error occured with error code " + EnumName(sync.StatusCode), false);
}

// Binds most of these classes only by the interfaces named in Only, so users must ask for the
// interface and not for the class.
void BindMissionService(Container& container) {
  container.Bind<GiveAwayClickHandler>().NonLazy();
  Core::MissionDataConverterInstaller::InstallBindings(container);
  container.Bind<PTDMissionConverter>().Only<Core::IMissionConverter>().NonLazy();
  container.Bind<PTDRewardConverter>().Only<Core::IRewardConverter>().NonLazy();
  // Not clearable: the next full list replaces its groups.
  container.Bind<Core::DailyMissionServiceModel>()
      .Only<Core::DailyMissionServiceModel, Core::IDailyMissionServiceModel, IDisposable>()
      .NonLazy();
  // Only leaves out what it does not name, so the two lifecycle interfaces are listed beside the
  // service's own.
  container.Bind<PTDMissionsService>().Only<Core::IDailyMissionService, IInitializable, IDisposable>().NonLazy();
  container.Bind<MissionRewardsFiller>().Only<Core::IMissionRewardsFiller>().NonLazy();
  container.Bind<MissionsShopManager>().Only<Core::UI::IMissionsShopManager>().NonLazy();
  container.Bind<Core::MissionsConfig>();
}

}  // namespace Plumtide::Services::Missions
