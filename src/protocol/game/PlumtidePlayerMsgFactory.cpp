/*
 * Registers the game's message types with the factory, in one Add call for each group of related
 * messages. A new message has to be added here as well as declared in its header.
 */
#include "protocol/game/PlumtidePlayerMsgFactory.h"

#include "protocol/game/ClubhouseRewardMessages.h"
#include "protocol/game/FriendshipMessages.h"
#include "protocol/game/GameModeMessages.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/PartyMessages.h"
#include "protocol/game/PlumtideGiftMessages.h"
#include "protocol/game/RoundMessages.h"
#include "protocol/game/TownMapMessages.h"
#include "protocol/game/UserMessages.h"

namespace Nio {

PlumtidePlayerMsgFactory::PlumtidePlayerMsgFactory() {
  Add<SGameModes>();
  Add<CEnterLobby, SEnterLobby, CLeftLobby, CEnterCardSelection, CBuyCardPack, SBuyCardPack, SPowerUpRoll, SPrizePool,
      SUnfinishedGame>();
  // SNewRound and SPlumtideRoundResult carry ids from the shared Protocol namespace, so for these
  // two the game's own type has to win over a shared one. SPatternMsg is left out because it has
  // no id of its own and serves as the base of SBingo and SCombo.
  Add<SNewRound, SBall, CDaub, SDaub, CClaimBingo, SBingo, SCombo, SBingoRank, SPowerUp, SPowerUpReward,
      SPlumtideRoundResult>();
  Add<CGameInviteSend, SGameInviteSend, SGameInvite, CGameInviteAccept, CGameInviteDecline, SGameInviteError,
      CGameInviteKick, CGameInviteLeftParty, STeamMembers, SAddTeamMember, SUpdateTeamMember, SRemoveTeamMember>();
  Add<SFriendship, SFriendshipUpdate, CFriendshipClaimLevelUpGift, SFriendshipClaimLevelUpGift, CVisitClubhouse,
      SVisitClubHouse>();
  Add<SClubhouseRewards, SClubhouseNewRewardNotify, CClaimClubhouseReward, SClaimClubhouseReward, SClubhouseReport,
      CClaimClubhouseRatingReward>();
  Add<STownMapNodes, STownMapNewModeNotify, STownMapNewTradeNotify, CTownMapTrade, STownMapTrade>();
  Add<SPlumtideGiftList, SPlumtideGiftNotify, CPlumtideGiftSend, SPlumtideGiftSend>();
  Add<CClaimTutorialReward, SClaimTutorialReward, CReqUserId, SAckUserId, CEditProfileScreenInfo>();
}

}  // namespace Nio
