/*
 * Calls one binding function per group of handlers, all on the same container, and holds no state
 * of its own. The order of the calls is the behaviour here: a handler bound higher up sees a
 * shared message before one bound lower down. Moving a line can therefore change what a later
 * handler finds already done, although the code compiles in any order.
 */
#include "bootstrap/MessageHandlers.h"

#include "accounts/messages/LoginHandlers.h"
#include "app/messages/ServerHandlers.h"
#include "app/session/SessionInfoProvider.h"
#include "clubhouse/customization/CustomizationInstaller.h"
#include "clubhouse/rewards/messages/ClubhouseRewardHandlers.h"
#include "clubhouse/town/messages/TownMapHandlers.h"
#include "game/lobby/messages/LobbyHandlers.h"
#include "game/modes/messages/GameModeHandlers.h"
#include "game/round/messages/RoundHandlers.h"
#include "missions/service/MissionHandlers.h"
#include "profile/player/ProfileMessages.h"
#include "protocol/handlers/ConfigHandlers.h"
#include "services/analytics/NetworkMessageTransmitter.h"
#include "services/crashlytics/CrashlyticsManager.h"
#include "services/notifications/NotificationsInstaller.h"
#include "services/support/LogReportHandlers.h"
#include "shop/ShopInstaller.h"
#include "social/friends/FriendListHandlers.h"
#include "social/gifts/GiftHandlers.h"
#include "social/inbox/InboxHandlers.h"
#include "social/messages/FriendshipHandlers.h"
#include "social/messages/PartyHandlers.h"
#include "tutorial/messages/FtueHandlers.h"

namespace Plumtide {

// The handlers subscribe in the order of this table, and so the handlers of one message run in it: the login's answer
// and the loaded message have three each, and the login's own come last.
void BindMessageHandlers(Container& container) {
  // If the shop, session info and login handlers all listened to one message, they would run in
  // just that sequence, since their calls stand first, fourth and last.
  CV::Framework::Shop::BindShopHandlers(container);
  // The inventory goes before the customization, so on a message that both hear, the inventory's
  // handlers are done first.
  CV::Framework::Customization::BindInventoryHandlers(container);
  CV::Framework::Customization::BindCustomizationHandlers(container);
  CV::Framework::SessionInfoProvider::BindSessionInfoHandlers(container);
  CV::Framework::Gifts::BindGiftHandlers(container);
  CV::Framework::Inbox::BindInboxHandlers(container);
  CV::Framework::Missions::Core::BindMissionHandlers(container);
  CV::Framework::Profile::BindProfileHandlers(container);
  CV::Framework::Friends::BindFriendListHandlers(container);
  CV::Framework::Configs::BindConfigHandlers(container);
  CV::Framework::Support::BindLogReportHandlers(container);
  CV::Framework::Notifications::Installers::BindNotificationsHandlers(container);
  CV::Framework::Crashlytics::BindCrashlyticsHandlers(container);
  CV::Framework::Analytics::UserSession::BindUserSessionHandlers(container);
  PlatformClient::BindServerHandlers(container);
  Services::Lobby::BindLobbyHandlers(container);
  Services::Game::BindRoundHandlers(container);
  Services::Friends::BindPartyHandlers(container);
  Services::Friends::BindFriendshipHandlers(container);
  Plumtide::Clubhouse::Town::BindTownMapHandlers(container);
  Services::FTUE::BindFtueHandlers(container);
  Services::GameModes::BindGameModeHandlers(container);
  Services::Clubhouse::BindClubhouseRewardHandlers(container);
  // A new feature's call belongs above this one; put below, its handlers would run after the
  // login's own and find the login already handled.
  CV::Framework::Login::BindLoginHandlers(container);
}

}  // namespace Plumtide
