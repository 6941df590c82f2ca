/*
 * Registers the mini-game and slots commands in one shared factory, from which
 * CasinoGameMsg::readImpl creates the inner command by its number. A new inner command has to join
 * one of these lists.
 */
#include "protocol/common/CasinoMsgFactory.h"

#include "protocol/common/MiniGameCommands.h"
#include "protocol/common/SlotsCommands.h"

namespace Nio {

const CasinoMsgFactory& CasinoMsgFactory::INSTANCE() {
  // Built on the first call, and only once even if threads race for it.
  static const CasinoMsgFactory instance;
  return instance;
}

CasinoMsgFactory::CasinoMsgFactory() {
  Add<SNumberDrawMiniConfig, CKenoMiniMove, SNumberDrawMiniMove, SVideoPokerMiniConfig, SVideoPokerMiniDeal,
      CVideoPokerMiniMove, SVideoPokerMiniResult, SMoneyWheelMiniConfig, CMoneyWheelMiniMove, SMoneyWheelMiniMove,
      SHiLoMiniConfig, SHiLoMiniMove, SBlackjackMiniConfig, SBlackjackMiniDeal, SBlackjackMiniSplit, SBlackjackMiniHit,
      SBlackjackMiniResult, SBlackjackMiniRestore>();
  Add<SSlotsMove, SSlotsMove02, SSlotsRestoreMove02, SSlotsMove04, SSlotsMove07, SSlotsMove08, SSlotsMove10,
      SSlotsRestoreMove10, SSlotsBonus, SSlotsConfig, SSlotsSettings, CSlotsSetStops, CSlotsMove09, CSlotsMoveMini>();
}

}  // namespace Nio
