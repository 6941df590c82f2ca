/*
 * Builds the two kinds of friend and works out the translated name of an NPC.
 */
#include "social/friends/domain/Friend.h"

#include "framework/config/localization/LocalizationManager.h"
#include "platform/text/Strings.h"
#include "ui/bag/InventoryDtos.h"

namespace Plumtide::Services::Friends::Domain {

// The version is read through the member User, since the parameter has been moved from by then.
// That relies on User being declared before LastLoadedAvatarVersion, and on a user that is not
// null.
RealFriend::RealFriend(UserPtr user, std::shared_ptr<FriendshipLevel> friendship)
    : Friend(std::move(friendship)), User(std::move(user)), LastLoadedAvatarVersion(User->AvatarVersion) {}

NpcFriend::NpcFriend(const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto& definition,
                     const CV::Framework::Customization::GameItemUserDataDto& instance,
                     std::shared_ptr<FriendshipLevel> friendship, Platform::Color color)
    : Friend(std::move(friendship)),
      NpcId(definition.Id),
      TypeId(definition.TypeId),
      Color(color),
      _instanceId(instance.InstanceId),
      _assetName(definition.AssetName) {}

// The last part of the asset name makes the key: "npc_cookie" looks up "npc_name_cookie".
std::string NpcFriend::DisplayName() const { return Localize("npc_name_" + Split(_assetName, '_').back()); }

}  // namespace Plumtide::Services::Friends::Domain
