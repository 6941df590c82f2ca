/*
 * Registers the shared commands by type, grouped by subject, when the factory is constructed. A
 * command needs two things here: the include that makes its type complete, and its name in an Add
 * list. Types that are merely nested inside a message are not registered, since they travel as
 * part of it.
 */
#include "protocol/common/BasicPlayerMsgFactory.h"

#include "net/codec/Message.h"
#include "net/codec/SBatchMsg.h"
#include "net/codec/SCompressedMsg.h"
#include "protocol/common/AchievementCommands.h"
#include "protocol/common/BuddyCommands.h"
#include "protocol/common/CBugReport.h"
#include "protocol/common/CasinoGameMsg.h"
#include "protocol/common/ClanCommands.h"
#include "protocol/common/CustomizationCommands.h"
#include "protocol/common/GachaCommands.h"
#include "protocol/common/GiftCommands.h"
#include "protocol/common/GiftOfferCommands.h"
#include "protocol/common/InventoryCommands.h"
#include "protocol/common/LeagueCommands.h"
#include "protocol/common/LevelCommands.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/common/MailboxCommands.h"
#include "protocol/common/MiniGameCommands.h"
#include "protocol/common/MissionCommands.h"
#include "protocol/common/MissionEventCommands.h"
#include "protocol/common/ModerationCommands.h"
#include "protocol/common/PaymentCommands.h"
#include "protocol/common/PlayerCommands.h"
#include "protocol/common/RegistrationCommands.h"
#include "protocol/common/RoomCommands.h"
#include "protocol/common/SessionCommands.h"
#include "protocol/common/SharingCommands.h"
#include "protocol/common/ShopCommands.h"
#include "protocol/common/SlotsCommands.h"
#include "protocol/common/TableCommands.h"
#include "protocol/common/TutorialCommands.h"
#include "protocol/common/WheelOfFortuneCommands.h"

namespace Nio {

// A derived factory's constructor body runs after this one, so the shared commands are already
// registered when it adds its own.
BasicPlayerMsgFactory::BasicPlayerMsgFactory() {
  // The batch and compressed envelopes are messages themselves and need registering like the
  // commands they carry.
  Add<Message, SBatchMsg, SCompressedMsg, CBugReport, CCasinoGameMsg, SCasinoGameMsg>();
  Add<CLogin, SLoginOK, SLoginFailed, SSSOLoginResult, SSwitchServer, SVersion, SShutdownIn>();
  // Facebook, Apple, guest and single sign-on accounts each have message types of their own, so
  // support for another kind of account adds types here rather than reusing CLogin.
  Add<CIngameLogin, SIngameLoginResult, CFacebookLogin, CFacebookRegister, CAppleLogin, SSSORegisterResult,
      CGuestRegister, SGuestRegisterResult, CCreateGuest, CRequestCredentials, SRequestCredentialsResult, CForceLogout,
      CSetIPAddress, CApplinkData, SIngamecomCall, CSetUserData>();
  // CCompressedMsg is a different type from the SCompressedMsg registered above; neither entry
  // stands in for the other.
  Add<CQueryParams, SParam, SParams, SUserConfig, CSetUserValue, CUserSessionEvent, SWebCommand, SConnectionProblem,
      CReqJavaConsole, CGetPushActions, CGetSuggestedRoom, CCompressedMsg, SCallJS, SAnnouncement,
      CStickyChatAnnouncement, CFacebookApiError>();
  Add<STutorials>();
  // AckBan lacks the usual C or S prefix, so a search by prefix misses it.
  Add<CReqBan, AckBan, SPlayerBanned, SSilenced2, CPunish, SPunish, CReqCheatCommand, SReqCheatCommandResponse>();
  // Missions are spread over this call and the next: the basic list, reward and give-up commands
  // here, the event, team and surprise-point ones below.
  Add<SMissions, SMissionInfo, SMissionUpdate, SMissionRewardGained, CMissionClaimReward, SMissionClaimReward,
      CMissionGiveUp, SMissionGiveUp, CGiveAwayCollectableComponent, SGiveAwayCollectableComponent>();
  Add<CMissionRequest, SMissionRequest, SMissionStockInfo, SMissionStockUpdate, SMissionSurprisePoints,
      CMissionClaimSurprisePoints, CMissionAddGlobalEventPoints, CMissionTeamJoin, SMissionTeamJoin,
      SMissionTeamStandings, SMissionEvolvingRoadCfg>();
  // Claiming and deleting are registered as C and S pairs. CMailboxCreateMail has no S partner of
  // the same name, and SMailbox and SMailboxNewMail have no C partner.
  Add<SMailbox, SMailboxNewMail, CMailboxCreateMail, CMailboxClaimAttachment, SMailboxClaimAttachment,
      CMailboxDeleteMail, SMailboxDeleteMail>();
  // Gifts and gift requests have parallel commands with similar names: CGiftClaim and
  // CGiftRequestClaim are separate types, and each has its own S counterpart.
  Add<SGiftList, SGiftNotify, CGiftSend, SGiftSend, CGiftClaim, SGiftClaim, SGiftRequestList, CGiftRequest,
      SGiftRequest, CGiftRequestResponse, SGiftRequestResponse, CGiftRequestClaim, SGiftRequestClaim,
      SGiftRequestNotify, SGiftRequestExpired>();
  // SGifts is not SGiftList from the call above; both types are registered.
  Add<SGifts>();
  Add<CFBGiftRequest, SFBGiftRequest, CFBAcceptGiftRequest, CFBShare, SShareThatIWon, SSharePurchase>();
  Add<SCollectionInfoPack, SInventory, SAddGameItem, SAddCollectableComponent, SUpdateGameItem,
      SUpdatePlayerActiveGameItems, SGameItemClaimLevelUpGift, CActivateGameItem, CBuyCollectableComponent,
      CClaimCollection>();
  // In this group the answer to a C command bears the suffix Response, as with
  // CCustomizationSetGameItem and SCustomizationSetGameItemResponse, while most other groups
  // change only the prefix.
  Add<SCustomizationCfg, SCustomizationPlayerData, SCustomizationAddNewPlayerDataGroupResponse,
      SCustomizationRemovePlayerDataResponse, CCustomizationSetGameItem, SCustomizationSetGameItemResponse,
      CCustomizationRemoveGameItem, SCustomizationRemoveGameItemResponse, CCustomizationSetGroupParam,
      SCustomizationSetGroupParamResponse, CCustomizationSetSlotParam, SCustomizationSetSlotParamResponse>();
  // Covers the nine messages of BuddyCommands.h. The Add, Update and Ignore structs inside
  // SBuddyList are parts of it, not commands.
  Add<SBuddyList, SUpdateBuddy, SAddBuddy, SDeniedAddingBuddy, CAckAddBuddy, SChangeUserName, CIgnore, SIgnore,
      SIsPlayerOnline>();
  // The player updates are separate types for single aspects such as rating, avatar or status, so
  // a new aspect needs an entry of its own.
  Add<SPlayerList, SAddPlayer, SUpdatePlayers, SUpdatePlayerRating, SUpdatePlayerAvatar, SUpdatePlayerAvatarFrame,
      SUpdatePlayerGame, SUpdatePlayerShowcase, SUpdatePlayerShowcaseAcc, SUpdatePlayerStatus, SUpdatePlayerStatusMsg,
      SUpdatePlayerVIPStatus, SStatistics>();
  Add<SLpsData>();
  // An invitation involves several types: CGameInvitationReq, SGameInvitation,
  // SGameInvitationCanceled, and a Response in both a C and an S form.
  Add<CJoin, SUpdateGame, SAddGame, SRestoreGame, SRemoteGame, SJoinOffer, CAcceptJoinOffer, SJoinMakeApproval,
      CJoinAccept, CSwitchPlayers, SKickVote, CGesture, SGesture, SGrats, CGameInvitationReq, SGameInvitation,
      SGameInvitationCanceled, CGameInvitationResponse, SGameInvitationResponse, CCommunityGameMove, CEnqueue,
      SUnqueue>();
  Add<SUpdateRoomList, SBingoRoomRoundTime, SNextRound, SWinnings, SPersonalRoundResultMsg, SRoundResult,
      SGameFinishedNotify>();
  // Matches the six messages of AchievementCommands.h; Achievement::Progress travels inside
  // SAchievProgress and has no entry.
  Add<SAchievementInfo, SAchievementInfoPack, SAchievProgress, SAchievUnlocked, SAchievUnlockedAcc, SAddAchievs>();
  Add<SLeagueCfg, SLeaguePlayerDataUpdated, SLeagueTop>();
  // Hi-Lo and blackjack have only S types in this list, whereas video poker, the money wheel and
  // pyramid keno have a C move as well.
  Add<CCasinoStartGame, SNumberDrawMiniConfig, CKenoMiniMove, SNumberDrawMiniMove, SVideoPokerMiniConfig,
      SVideoPokerMiniDeal, CVideoPokerMiniMove, SVideoPokerMiniResult, SMoneyWheelMiniConfig, CMoneyWheelMiniMove,
      SMoneyWheelMiniMove, SHiLoMiniConfig, SHiLoMiniMove, SBlackjackMiniConfig, SBlackjackMiniDeal,
      SBlackjackMiniSplit, SBlackjackMiniHit, SBlackjackMiniResult, SBlackjackMiniRestore, SPyramidKenoMiniConfig,
      CPyramidKenoMiniMove, SPyramidKenoMiniMove>();
  Add<CSlotsSetStops, CSlotsMove09, CSlotsMoveMini>();
  // Most clan actions pair a C type with an S type of the same name. The exceptions are
  // CClanReqInfo with SClanInfo, and SUpdatePlayerClan, which has no C type.
  Add<CClanCreate, SClanCreate, CClanReqInfo, SClanInfo, CClanJoin, SClanJoin, CClanJoinApproval, SClanJoinApproval,
      CClanKick, SClanKick, CClanSetRank, SClanSetRank, CClanRename, SClanRename, CClanSetSettings, SClanSetSettings,
      CClanLeave, SClanLeave, CClanDisband, SClanDisband, SUpdatePlayerClan>();
  // The Legacy types stand beside SWOFSettings and SWOFSpins as commands of their own, so both
  // forms are known at once.
  Add<CWheelOfFortuneReqSettings, SWOFSettings, SWOFUpdate, CWOFSpin, SWOFSpin, CWOFSpinFinished, SWOFSpins,
      SWOFSettingsLegacy, SWOFSpinsLegacy>();
  Add<SGachaNewChest, SGachaChests, CGachaForceUnlockChest, SGachaUnlockChest, SGachaOpenChest, SGachaBuyTimeBooster,
      CGachaBuyComponent, SGachaBuyComponent, SGachaBuyUpgrade>();
  Add<SGameShopProducts, SGameShopUpdate, CGameShopBuy, SGameShopBuy>();
  // SPayTransaction and SRepayTransaction differ by two letters but are distinct commands, so both
  // must stay.
  Add<CPayTransaction, SPayTransaction, SRepayTransaction, SWaitingForBankAnswer, CBuyPerks, CMobilePaymentDebugData,
      SVouchers, SUpdateVouchers>();
}

}  // namespace Nio
