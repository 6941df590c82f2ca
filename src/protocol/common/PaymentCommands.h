/*
 * Declares the messages for paying stakes, buying perks and keeping a player's vouchers up to
 * date. SVouchers carries whole tables of vouchers, and SUpdateVouchers then names one of those
 * tables and one entry in it. A receiver therefore needs the tables before an update to them makes
 * sense.
 */
#pragma once

// Stakes, perks and vouchers of the table games.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// The enumerators parallel the three maps of SVouchers. There is no value for unknown: a
// value-initialized VoucherType is stake_all, so an unset type looks like a real one. A new
// enumerator has to be added to DESCRIBE_ENUM too.
enum class VoucherType { stake_all, stake_auto, stake_manual };
DESCRIBE_ENUM(VoucherType, stake_all, stake_auto, stake_manual)

struct CPayTransaction : Msg {
  CPayTransaction() : Msg(Protocol::C_PAY_TRANSACTION) {}

  std::int32_t gameId = 0;
  // One integer holds a set of perks as bits, so several perks fit in one request: bits 0 and 2
  // together give 5.
  std::int32_t perkMask = 0;

  WIRE_BODY(Msg, gameId, perkMask)
};

struct SPayTransaction : Msg {
  SPayTransaction() : Msg(Protocol::S_PAY_TRANSACTION) {}

  std::int32_t reason = 0;
  std::int64_t balance = 0;
  String technicalMsg;

  WIRE_BODY(Msg, reason, balance, technicalMsg)
};

struct SRepayTransaction : Msg {
  SRepayTransaction() : Msg(Protocol::S_REPAY_TRANSACTION) {}

  bool timeout = false;
  String creatorName;

  WIRE_BODY(Msg, timeout, creatorName)
};

struct SWaitingForBankAnswer : Msg {
  SWaitingForBankAnswer() : Msg(Protocol::S_WAITING_FOR_BANK_ANSWER) {}

  std::int32_t uid = 0;
  std::int32_t gameId = 0;
  String name;

  WIRE_BODY(Msg, uid, gameId, name)
};

struct CBuyPerks : Msg {
  CBuyPerks() : Msg(Protocol::C_BUY_PERKS) {}

  std::int32_t gameId = 0;
  std::int32_t perkMask = 0;

  WIRE_BODY(Msg, gameId, perkMask)
};

struct CMobilePaymentDebugData : Msg {
  CMobilePaymentDebugData() : Msg(Protocol::C_MOBILE_PAYMENT_DEBUG_DATA) {}

  String transactionId;
  String message;

  WIRE_BODY(Msg, transactionId, message)
};

struct SVouchers : Msg {
  SVouchers() : Msg(Protocol::S_VOUCHERS) {}

  Map<std::int64_t, std::int32_t> all;
  // The trailing underscore is needed because auto is a C++ keyword.
  Map<std::int64_t, std::int32_t> auto_;
  Map<std::int64_t, std::int32_t> manual;

  WIRE_BODY(Msg, all, auto_, manual)
};

// The value and amount have the key and value types of the maps in SVouchers. With type
// stake_auto, value 100 and amount 3, the entry concerned is the one for 100 in auto_.
struct SUpdateVouchers : Msg {
  SUpdateVouchers() : Msg(Protocol::S_UPDATE_VOUCHERS) {}

  VoucherType type{};
  std::int64_t value = 0;
  std::int32_t amount = 0;

  WIRE_BODY(Msg, type, value, amount)
};

}  // namespace Nio
