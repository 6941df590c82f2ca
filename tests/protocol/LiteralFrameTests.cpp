// Frames worked out by hand, since a round trip cannot see a mistake that reading and writing share.

#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/codec/DecodingException.h"
#include "net/codec/Frames.h"
#include "net/codec/NetBinaryWriter.h"
#include "net/codec/ProtocolConstResolver.h"
#include "net/codec/SBatchMsg.h"
#include "net/codec/ValueMsg.h"
#include "protocol/common/CBugReport.h"
#include "protocol/common/Card.h"
#include "protocol/common/CustomizationCommands.h"
#include "protocol/common/InventoryCommands.h"
#include "protocol/common/LevelCommands.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/game/GameModeMessages.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "protocol/game/PlumtideProtocol.h"
#include "protocol/game/RoundMessages.h"
#include "support/Hex.h"
#include "support/LogWatch.h"

namespace ProtocolConstResolver = CV::Framework::Core::ProtocolConstResolver;

namespace Nio {
namespace {

using testing::HasSubstr;
using Testing::Hex;
using Testing::HexFrame;

// Shared by Decode and by SBatchMsg, which needs a factory of its own for the messages inside it.
const auto GameFactory = std::make_shared<PlumtidePlayerMsgFactory>();

// Gives null when the frame holds a message of another type than T; errors of the decoding itself
// pass through to the caller.
template <class T = Msg>
std::shared_ptr<T> Decode(const Bytes& frame) {
  return std::dynamic_pointer_cast<T>(DecodeFrame(frame, *GameFactory));
}

// Counts bytes, not digits. Four of them may stand for a number as well as for the zero length of
// an empty string, so one run can cover several fields.
std::string Zeros(int count) { return " " + std::string(2 * count, '0') + " "; }

struct Case {
  int Id;
  // Hex digits after the id and length, which HexFrame supplies; the first byte is the version.
  // Blanks only separate, and text in single quotes stands for its characters.
  std::string Body;
  // What toString must give: the whole text in the first test, a part of it or of the error
  // message in the others. The number after the dot in an id is the version.
  std::string Text;
};

TEST(LiteralFrames, AreReadLoggedAndWrittenBackByteForByte) {
  // Text is counted in UTF-16 units, so é€🎉 has length 4, the last sign taking D83C and DF89; a
  // length of FFFFFFFF means no text. Message 847 sends its address in single signed bytes: E9 is
  // -23 and widens to U+FFE9. In message 9, 01F4 is 500, followed by three values, each behind a
  // type byte: 3 for an int and 7 for a string. The count of message 277 is one of longs, 8 for
  // each update.
  const Case cases[] = {
      {455, "00", "[id=455.0]"},
      {3, "00 012C 00000007", "[id=300.0,value=7]"},
      {5, "00 0001 3FC00000", "[id=1.0,value=1.5]"},
      {7, "00 0098 00000004 00E9 20AC D83C DF89", "[id=152.0,value=é€🎉]"},
      {9, "00 01F4 0003 03 00000005 07 00000002 0061 0062 07 FFFFFFFF", "500 i5 sab s"},
      {103, "00 00000007 0000002D 00000003 0041 006E 006E",
       "[id=103.0,uid=7,gameId=45,name=Ann,themeID=0,lang=null,playRoom=False,vip=False,admin=False,employee=False,"
       "svip=False,icon=null,guest=False,userNestedBuckets=null,currentServerTimeMillis=0]"},
      {103,
       "04 00000007 0000002D FFFFFFFF 00000009 00000002 'de' 01 00 01 00 01 00000000 01 00000001 0000000000000005 "
       "0000000000000100",
       "[id=103.4,uid=7,gameId=45,name=,themeID=9,lang=de,playRoom=True,vip=False,admin=True,employee=False,"
       "svip=True,icon=,guest=True,userNestedBuckets=1,currentServerTimeMillis=256]"},
      {847, "00 00000001 E9 000020FB FFFFFFFF", "[id=847.0,address=\uFFE9,port=8443,settingsJson=]"},
      // The log's order is not the wire's, and secrets are masked.
      {179, "02 00000009 0000000000000001 0000000000000002 0000000000000003 00000000 00000001 0055 00000001 0054",
       "[id=179.2,reason=9,productId=1,priceId=2,source=3,purchaseUUID=U,paymentToken=***,products=0]"},
      {376, "00 00000002 00000008 'password' 00000001 0078 00000004 'city' 00000001 0079",
       "[id=376.0,fields={password:***,city:y,}]"},
      {229, "01 00000001 0000000000000002 0000000000000003 04", "[id=229.1,statusCode=4,uid=1,clanId=2,clansmanId=3]"},
      {272, "00 FFFFFFFF 00000000 FFFFFFFF", "[id=272.0,all=null,auto=0,manual=null]"},
      {273, "00 00000001 '7' 0000000000000001 00000002", "[id=273.0,type=7,value=1,amount=2]"},
      {207, "00 FFFFFFFF FFFFFFFF FFFFFFFF 01" + Zeros(28) + "00000004 'NULL'" + Zeros(12) + "FFFFFFFF 00000002",
       "[id=207.0,genericGifts=null,dailyGift=null,dailyGiftError=null,timedGift=[playerBalance=0,credits=0,"
       "bonusCredits=0,"
       "bonusMultiplier=0,bonusReason=NULL,visitedDays=0,firstSlotDay=0,frequencyMultiplier=0,totalDayPercentage=null,"
       "dialogVersion=2]]"},
      // Presence bytes, and a subclass's fields behind its base's.
      {803,
       "00 00000002 00 01 0000000000000001 00000002 00000003 0000000000000004 00000005 0000000000000006 "
       "0000000000000007"
       "00000001 0000000000000008 09 000000000000000A",
       "[id=803.0,unclaimedGifts={null,[id=1,type=2,senderType=3,senderId=4,recipientType=5,recipientId=6,productId=7],"
       "},"
       "numberOfSentByUid={8:9,},nextResetInSeconds=10]"},
      {451, "00 00 0000000000000003 FFFFFFFF", "[id=451.0,gift=null,giftData=[spotId=3,message=null]]"},
      {807, "00",
       "[id=807.0,pendingRequests=null,requestResponses=null,nextResetInSeconds=0,requestsAllowed=False,"
       "clanJoinCooldown=False]"},
      // Later groups: by index, inside an inline record, with 16-bit counts, and behind repeated presence bytes.
      {291,
       "01 00000001 00000004 'gold' 0000000000000001 3FF8000000000000 0000000000000002 0000000000000003 00000001 "
       "0000000000000004",
       "[id=291.1,chests={[type=gold,unlockStartTime=1,booster=1.5,timeAdjustment=2,queuedAt=3,timeLeft=4],}]"},
      {292, "01 01 02 00000004 'wood'" + Zeros(32) + "0000000000000009",
       "[id=292.1,slotId=1,response=2,chest=[type=wood,unlockStartTime=0,booster=0,timeAdjustment=0,queuedAt=0,"
       "timeLeft=9]]"},
      {234, "02 0001" + Zeros(32) + "0001" + Zeros(44), "[id=234.2,users=1]"},
      {254, "01 00 FFFFFFFF 00000001 00 00000000 FFFFFFFF",
       "[id=254.1,group=null,groupPhaseData=null,groupData=null,missions=null,rewards={null,},missionData={}]"},
      {254,
       "05 01 0000000000000001" + Zeros(16) + "00000006 'player'" + Zeros(8) + "00000006 'random' 00000006 'global'" +
           Zeros(12) +
           "03 00000000 00000000 FFFFFFFF 00000000"  // the rest of version 0
           "00000000"                                // 1
           "01 0000000000000004 05 0000000000000006" +
           Zeros(34) +
           "00000000"     // 2
           "01 00000008"  // 3
           "00000000"     // 4
           "01 02 0000000000000009" +
           Zeros(24) + "000000000000000A",  // 5
       "[id=254.5,group=[id=1,name=0,description=0,icon=0,gameId=0,type=8,target=player,startDate=0,endDate=0,picker="
       "random,"
       "timer=global,joinGracePeriod=0,phaseDuration=0,cooldownPeriod=0,minActiveMissions=2,maxActiveMissions=3,"
       "accountRequirement=0,"
       "missionGiver=4,maxSkippedMissionsPerPhase=5],groupPhaseData=[id=9,groupId=0,startDate=0,endDate=0,"
       "missionsCompleted=0,"
       "missionsSkipped=0],groupData=[id=6,targetType=0,targetId=0,groupPhaseLogId=10,groupId=0,missionId=0,startDate="
       "0,endDate=0,"
       "skippedMissions=0],missions={},rewards=null,missionData={}]"},
      // Bodies of their own shape.
      {277,
       "00 00000008 0000000000000002 0000000000000003 0000000000000004 0000000000000005 0000000000000001 "
       "0000000000000006"
       "0000000000000007 FFFFFFFFFFFFFFFF",
       "[id=277.0,updates={[targetType=2,targetId=3,missionId=4,mainMissionLogId=5,action=1,value=6,valueChange=7,"
       "remainingTime=-1],}]"},
      {289, "00 0BC6 00000013 00 00000003 0000000E 00000000 00000000 15 01",
       "[id=289.0,msg=[id=3014.0,card=hA0,handValue=21,nextHand=True,exp=0]]"},
      {235, "00 00000001 03" + Zeros(32) + "02" + Zeros(20) + "8000000000000001 01 00000007" + Zeros(44) + "00000009",
       "[id=235.0,aid=1,event=ingameevent,name=0,description=0,objective=0,legendarySince=0,secret=0,utime=0,status="
       "testing,"
       "imageSmall=0,imageMedium=0,imageLarge=0,category=0,subcategory=0,games={0,63,},marketContentTyp=achievement,"
       "stock=7,sold=0,"
       "price=0,startTime=0,endTime=0,marketCategory=0,marketSubcategory=0,salePrice=0,saleStart=0,saleEnd=0,sortField="
       "9]"},
      {150, "00 0001" + Zeros(67), "[id=150.0,achievs=1]"},
  };
  for (const Case& literal : cases) {
    SCOPED_TRACE(literal.Text);
    const Bytes frame = HexFrame(literal.Id, literal.Body);
    const MsgPtr message = Decode(frame);
    EXPECT_EQ(message->toString(), literal.Text);
    // Writing back gives the same bytes only because a decoded message keeps the version it came
    // with: a frame of version 0 must not grow the later fields.
    EXPECT_EQ(EncodeFrame(*message), frame);
  }
}

TEST(LiteralFrames, WhatAWriterWouldNotSendIsReadAllTheSame) {
  // In message 277 the count is divided by 8: -7 gives 0, an empty list, while -8 gives -1, which
  // means null. A key sent twice keeps its last value, so {1:1} and then {1:2} leave {1:2}. The
  // byte 02 is true in message 8 but false in 131. Bytes behind the known fields and unknown
  // version numbers are ignored. Message 806 may hold 65536 entries, here all with key 0, and
  // message 271 even 65537.
  const Case cases[] = {
      {131, "00 FFFFFFFB 02 01", "name=,online=False,exist=True"},
      {8, "00 00BF 02", "value=True"},
      {7, "00 0001 00000002 D83C 0041", "value=\uFFFDA"},
      {9, "00 01F4 0002 63 08 01", "500 bTrue"},
      {400, "7F 05 AABBCC", "ball=5"},
      {400, "FF 05", "ball=5"},
      {456, "00 00000003 'NPC' 0000000000000002", "type=unknown,friendId=2"},
      {290, "00 01 FFFFFFFF 01", "type=empty,fromBonusSlot=True"},
      {482, "00 00 0000000000000001 02" + Zeros(32) + "FFFFFFFF", "reward=[exp=0"},
      {806, "00 00 00000002 0000000000000001 01 0000000000000001 02", "statusCodes={1:2,}"},
      {291, "01 00000001 00000004 'gold'" + Zeros(32) + "FFFFFFFF", "chests=null"},
      {291, "01 FFFFFFFF 00000000", "chests=null"},
      {271, "00 00010001" + Zeros(8 * 65537), "winnings=65537"},
      {806, "00 00 00010000" + Zeros(9 * 65536), "statusCodes={0:0,}"},
      {202, "00" + Zeros(4 * 14) + "00000003 0001 0002 0001 01", "deleted=2,full=True,maxPlayers=null"},
      {277, "00 FFFFFFF9", "updates={}"},
      {277, "00 FFFFFFF8", "updates=null"},
      {150, "00 FFFB", "achievs=0"},
      {472, "01 00 00000001 00000001 0000000000000005 00 00000000 00000001 0000000000000005 01 00000000", "data=1"},
  };
  for (const Case& literal : cases) {
    // Only part of the text is compared, and nothing is written back: the writer would choose
    // other bytes for these values.
    EXPECT_THAT(Decode(HexFrame(literal.Id, literal.Body))->toString(), HasSubstr(literal.Text)) << literal.Id;
  }
}

TEST(LiteralFrames, MalformedOnesFail) {
  // Message 806 stops at 65537 entries, one more than the table above lets through. "Does not
  // hold" is the answer when a later group refers to an entry that the first group left out or
  // sent as null. In the last case the inner message claims nine bytes that are not there, which
  // breaks the batch itself; an inner message that merely cannot be read is dropped instead, as
  // the Batch tests show.
  const Case cases[] = {
      {806, "00 00 00010001", "Size: 65537"},
      {261, "01 00010001", "Size: 65537"},
      {291, "01 00000000 00010001", "Size: 65537"},
      {271, "00 7FFFFFFF", "beyond the end"},
      {106, "00 7FFFFFFF", "beyond the end"},
      {273, "00 00000005 'stake'", "'stake' was not found"},
      {173, "00 FFFFFFFF FFFFFFFF FFFFFFFF 00000000 00000000 FFFFFFFF", "'' was not found"},
      {235, "00 00000001 FF", "No enum const Achievement.Event.-1"},
      {3014, "00 00000008 00000002 00000000 00000000", "No card has suit 8"},
      {291, "01 00000000 00000001 0000000000000004", "does not hold"},
      {291, "01 FFFFFFFF 00000001 0000000000000004", "does not hold"},
      {823, "01 00000000 00000001 0000000000000005 00000000", "does not hold"},
      {824, "01 00000001 0000000000000005 00 00000001 0000000000000005 01 00000000", "does not hold"},
      {472, "01 00 00000001 00000000 00000000 00000001 0000000000000005 00", "unknown group"},
      {472, "01 00 00000001 00000001 0000000000000005 00 00000000 00000001 0000000000000005 01 00000001", "is absent"},
      {287, "00 0001 0190 00000009 00 05 0000", "beyond the end"},
  };
  for (const Case& literal : cases) {
    // The message is checked along with the type, since a frame could otherwise fail at an earlier
    // field and still pass.
    EXPECT_THAT([&] { Decode(HexFrame(literal.Id, literal.Body)); },
                testing::ThrowsMessage<DecodingException>(HasSubstr(literal.Text)))
        << literal.Id;
  }
}

/// A frame of message `Id` with `Body`, and whether each of its values lies in its range.
struct RangeCase {
  int Id;
  // Hex in the notation of Case, starting with the version byte.
  std::string Body;
  bool IsInRange;
};

/// A frame in range decodes and encodes to itself; any other fails while it is decoded, naming the value outside.
void ExpectEachDecodesOrIsOutOfRange(std::span<const RangeCase> cases) {
  for (const RangeCase& literal : cases) {
    SCOPED_TRACE(literal.Id);
    // Several cases share an id, so the body is needed to tell which one failed.
    SCOPED_TRACE(literal.Body);
    const Bytes frame = HexFrame(literal.Id, literal.Body);
    if (literal.IsInRange) {
      // Being read is not enough: the writer applies its own range check, and it must accept the
      // same limits.
      EXPECT_EQ(EncodeFrame(*Decode(frame)), frame);
    } else {
      EXPECT_THAT([&] { Decode(frame); }, testing::ThrowsMessage<OutOfRangeException>(HasSubstr("is outside")));
    }
  }
}

/// A round of one card of `cardType`, with a collectible on `cell`, the balls 1 and `ball` called and the list of
/// `powerUps` to come.
std::string NewRound(const std::string& cell, const std::string& ball, const std::string& cardType = "01",
                     const std::string& powerUps = "FFFFFFFF") {
  // The arguments are pasted in as hex. Cell, ball and card type are one byte each, while the
  // power-ups are a whole list with its four-byte count: "00000002 00000001 00000008" holds 1 and
  // 8, and the default FFFFFFFF is a null list.
  return "00 01 00000001 " + cardType + " 00000001 00000000 00 FFFFFFFF FFFFFFFF 00000001 " + cell +
         " 00000063 FFFFFFFF 00000002 01 " + ball + " FFFFFFFF 00 00000000 00000000 0000 FFFFFFFF " + powerUps +
         " 00 00" + Zeros(16);
}

TEST(LiteralFrames, ACardCellOrBallOutsideItsRangeFailsToDecode) {
  // The cases stand on both sides of each limit. Balls run from 01 to 4B, which is 75, so 00 and
  // 4C fail. Cells run from 00 to 18, which is 24. A card index may go up to 7F; 80 and FF are
  // negative as signed bytes and fail, as does the cell E7, which is -25.
  const RangeCase cases[] = {
      {400, "00 01", true},
      {400, "00 4B", true},
      {400, "00 00", false},
      {400, "00 4C", false},
      {401, "00 00 00 18 00 00", true},
      {401, "00 7F 04 00 05 01", true},
      {401, "00 FF 00 00 00 00", false},
      {401, "00 00 00 19 00 00", false},
      {501, "00 02 0C", true},
      {501, "00 02 FF", false},
      {502, "00 80", false},
      {402, "01 03 FFFFFFFF 00 00 00000001", true},
      {402, "01 FE FFFFFFFF 00 00 00000001", false},
      {403, "00 F0 FFFFFFFF 00", false},
      {408, "00 00 01 00000005 18", true},
      {408, "00 00 01 00000005 E7", false},
      // A cell and card that the first version lacks are 0.
      {409, "00 00000004 00 00000000 00000000 00000000 FFFFFFFF", true},
      {409, "01 00000004 00 00000000 00000000 00000000 FFFFFFFF 01 19 00000000 00000000 00000000", false},
      {409, "01 00000004 00 00000000 00000000 00000000 FFFFFFFF 81 18 00000000 00000000 00000000", false},
      // A collectible's id is no index.
      {160, NewRound("18", "4B"), true},
      {160, NewRound("19", "4B"), false},
      {160, NewRound("00", "4C"), false},
  };
  ExpectEachDecodesOrIsOutOfRange(cases);
}

TEST(LiteralFrames, ACardTypeOrPowerUpThatTheGameDoesNotKnowFailsToDecode) {
  // Card types run from 1 to 4 and power-ups from 1 to 8, whatever width a message gives them: one
  // byte, two or four. Zero is therefore no valid type, except in a refused use of a power-up,
  // where the field has no meaning. 80000000 is negative as a signed int.
  const RangeCase cases[] = {
      // Bought cards: diamond is the last card type.
      {404, "00 00 00000002 01 04", true},
      {404, "00 00 00000002 01 05", false},
      {404, "00 02 00000001 00", false},
      // The lobby after a reconnect: its cards and power-ups, and a party member's invitation.
      {405, "00 0000000000000001 00000001 04 00000002 00000001 00000008 0000000000000000", true},
      {405, "00 0000000000000001 00000001 FF FFFFFFFF 0000000000000000", false},
      {405, "00 0000000000000001 FFFFFFFF 00000001 00000009 0000000000000000", false},
      {405, "01 0000000000000001 FFFFFFFF FFFFFFFF 0000000000000000 00000001 00000006 'player' 0000000000000007 02",
       true},
      {405, "01 0000000000000001 FFFFFFFF FFFFFFFF 0000000000000000 00000001 00000006 'player' 0000000000000007 03",
       false},
      // A re-roll.
      {406, "00 00 00000002 0001 0008", true},
      {406, "00 00 00000001 0000", false},
      {406, "00 00 00000001 0009", false},
      // A power-up used, and one refused, which names none.
      {408, "00 00 01 00000008 18", true},
      {408, "00 01 00 00000000 00", true},
      {408, "00 00 01 00000009 18", false},
      {409, "00 00000000 00 00000000 00000000 00000000 FFFFFFFF", false},
      {409, "00 00000009 00 00000000 00000000 00000000 FFFFFFFF", false},
      // A round's cards and its power-ups to come.
      {160, NewRound("18", "4B", "04", "00000002 00000001 00000008"), true},
      {160, NewRound("18", "4B", "00"), false},
      {160, NewRound("18", "4B", "05"), false},
      {160, NewRound("18", "4B", "01", "00000001 00000009"), false},
      {160, NewRound("18", "4B", "01", "00000001 80000000"), false},
  };
  ExpectEachDecodesOrIsOutOfRange(cases);
}

TEST(LiteralFrames, AGameModeWithACardTypeThatTheGameDoesNotKnowIsNeitherWrittenNorRead) {
  // Reading and writing report the same fault by different exceptions: EncodingException here,
  // OutOfRangeException for the altered frame at the end.
  SGameModes modes;
  auto& mode = modes.modes.emplace().emplace_back();
  mode.cardPackConfigs.emplace().emplace_back().cardConfigs.emplace().push_back({.name = "Violet", .id = 5});
  EXPECT_THAT([&] { EncodeFrame(modes); }, testing::ThrowsMessage<EncodingException>(HasSubstr("5 is outside 1 to 4")));

  // The same mode with the gold card and with the diamond card differ in the type's byte alone; raised once more, it
  // names no card type.
  auto& card = mode.cardPackConfigs->front().cardConfigs->front();
  card.id = 3;
  const Bytes gold = EncodeFrame(modes);
  card.id = 4;
  Bytes frame = EncodeFrame(modes);
  EXPECT_EQ(Decode<SGameModes>(frame)->modes->front().cardPackConfigs->front().cardConfigs->front().id, 4);
  // Equal sizes rule out that the two frames differ by a shift, which would make the first
  // mismatch meaningless.
  ASSERT_EQ(frame.size(), gold.size());
  const auto type = std::ranges::mismatch(frame, gold).in1;
  // Identical frames would give the end here, which must not be dereferenced.
  ASSERT_NE(type, frame.end());
  EXPECT_EQ(*type, 4);
  *type = 5;
  EXPECT_THAT([&] { Decode(frame); }, testing::ThrowsMessage<OutOfRangeException>(HasSubstr("5 is outside 1 to 4")));
}

TEST(LiteralFrames, ACardCellOrBallOutsideItsRangeIsNotWritten) {
  CDaub daub;
  daub.cardId = 1;
  // One past the last cell. The check runs while encoding, so a message can hold such a value
  // until it is sent.
  daub.index = 25;
  EXPECT_THAT([&] { EncodeFrame(daub); },
              testing::ThrowsMessage<EncodingException>(HasSubstr("25 is outside 0 to 24")));
  daub.index = 24;
  EXPECT_EQ(EncodeFrame(daub), HexFrame(501, "00 01 18"));

  SNewRound round;
  // 12 is a valid ball and 76 is not; one bad value in the list is enough to stop the whole
  // message.
  round.balls = {{12, 76}};
  EXPECT_THROW(EncodeFrame(round), EncodingException);
}

TEST(LiteralFrames, HaveTheirLengthFilledInWhereverTheyStandInABuffer) {
  Bytes bytes;
  NetBinaryWriter writer(bytes);
  // The length 0B counts what follows it: one version byte, two for the inner id and eight for the
  // long. The next frame begins at offset 17, so the length has to be filled in relative to where
  // its own frame starts, not at the front of the buffer.
  Msg::LongM(Protocol::C_PING, 5).write(writer);
  Msg(9999).write(writer);
  Msg::Int(10000, 1).write(writer);
  // Message 9999 has length 1, its version byte alone. Message 10000 takes six bytes in all, the
  // id and four more, with no version byte among them.
  EXPECT_EQ(bytes, Hex("0004 0000000B 00 0152 0000000000000005  270F 00000001 00  2710 00000001"));
}

TEST(LiteralFrames, TheLoginEndsWithTheDeviceTypeAndHidesItsPassword) {
  CLogin login;
  login.user = "A";
  login.password = "Q";
  login.gameId = 45;
  login.force = true;
  login.clientDeviceType = 4;
  login.protocolVersionGame = 1;
  // Each absent field is a length of -1, four bytes of FF.
  const auto absent = [](int count) { return std::string(8 * count, 'F'); };
  EXPECT_EQ(EncodeFrame(login),
            HexFrame(301, "08 00000001 0041 00000001 0051 0000002D" + absent(15) + "01 00" + absent(1) + "00000000" +
                              absent(6) + "00000000 0001000300000000 00000004"));
  // The password is on the wire as sent and masked only in the text. An absent clientVersion
  // prints as nothing.
  EXPECT_THAT(login.toString(), HasSubstr("user=A,password=***,gameId=45,clientVersion=,"));
}

TEST(LiteralFrames, TheItemCatalogCarriesLaterFieldsAsColumns) {
  // Fields added in versions 1 to 9 do not stand inside the items. Each follows as a column, with
  // a count of its own and one value per item or component, and is joined to the entry at the same
  // index. So 000B ends up as the item's bundleId 11 and 002D as its gameId 45, while 000C is the
  // component's productId 12.
  const auto pack = Decode<SCollectionInfoPack>(HexFrame(
      264,
      "09 00000001 00000068" + Zeros(9) +
          "FFFFFFFF"                                                                 // one component
          "00000001 00000007 00000001 'x' 00000000 00000000 00000003"                // one item
          "00000000 00000001 00000000 00000002 00000009 00000001 00000002 00000001"  // a theme's collections, unsorted
          "00000001 00000001  00000000  00000001 00000006 'secret'  00000000  00000000  00000001 000B"  // 1 to 6
          "FFFFFFFF FFFFFFFF"                                                                           // 7
          "00000001 000000000000000C 00000001 0001 002D 000000000000000D FFFFFFFF"                      // 8
          "00000001 00000001 0063 0002 00000001 0000000E 00000001 0069 00000001 00000000"));            // 9
  const GameItem& item = pack->gameItemsAll->at(0);
  EXPECT_EQ(std::tuple(item.id, item.reqLvl, item.accountRequirement, item.bundleId, item.gameId, item.productId,
                       item.typeId),
            std::tuple(7, 3, 1, 11, 45, 13, 14));
  EXPECT_EQ(item.status, GameItem::Status::secret);
  EXPECT_EQ(item.assetName, "i");
  EXPECT_EQ(pack->componentsAll->at(0).productId, 12);
  EXPECT_EQ(pack->componentsAll->at(0).assetName, "c");
  // The wire has collection 9 before 2, but the map is ordered by key, so 2 comes first.
  EXPECT_EQ(pack->collectionBundlesAll->at(0).collections->begin()->first, 2);
}

TEST(LiteralFrames, PlacedItemsAreContinuedByKey) {
  // Two groups: 1 is sent as absent by its presence byte 00, and 2 holds the slots 3 and 4.
  const std::string groups =
      "00000002 0000000000000001 00"
      "0000000000000002 01 0000000000000002 0000000000000014 FFFFFFFF 00000002"
      "0000000000000003" +
      Zeros(24) + "FFFFFFFF 0000000000000004" + Zeros(24) + "FFFFFFFF";
  // The later part names group 2 before group 1 and only slot 4, with item 63, which is 99. Joined
  // by position, the item would land in the wrong group or slot; joined by key, slot 3 keeps 0.
  const std::string itemIds =
      "00000002 0000000000000002 01 00000001 0000000000000004 0000000000000063 0000000000000001 00";
  const auto own = Decode<SCustomizationPlayerData>(HexFrame(824, "01" + groups + itemIds));
  EXPECT_FALSE(own->data->at(1));
  EXPECT_EQ(own->data->at(2)->customizationSlots->at(3).gameItemId, 0);
  EXPECT_EQ(own->data->at(2)->customizationSlots->at(4).gameItemId, 99);
}

TEST(LiteralFrames, ALevelsExperienceIsAsWideAsTheVersionSays) {
  // Version 0 sends four bytes and version 1 eight. Both must give -2, so the narrow form has to
  // be widened with its sign.
  for (const auto& [version, exp] : {std::pair("00", "FFFFFFFE"), std::pair("01", "FFFFFFFFFFFFFFFE")}) {
    const auto body =
        fmt::format("{} 00000001 07 07 FFFFFFFF 00000001 0001 {} FFFFFFFF 00000002 FFFFFFFF 00000000", version, exp);
    const Level level = Decode<SLpsData>(HexFrame(110, body))->segments->at(7).levels->at(0);
    EXPECT_EQ(level.exp, -2);
    EXPECT_EQ(level.hourlyGifts->size(), 2u);
    // The list keeps its length when an entry is null: two gifts were sent, and the first is
    // empty.
    EXPECT_FALSE(level.hourlyGifts->at(0));
  }
}

TEST(Batch, LeavesOutWhatFailsAndWhatNestsTooDeep) {
  // The factory is static and shared by all batches, so it must be set before the first one is
  // decoded.
  SBatchMsg::SetMsgFactory(GameFactory);
  // Message 0191 has a body too short for its fields and is dropped. Its declared length still
  // leads to the next message, so the second 400 is read, surplus byte and all, and so is the
  // parameter k=v.
  auto batch = Decode<SBatchMsg>(HexFrame(287,
                                          "00 0003 0190 00000002 00 05  0191 00000002 00 01  0190 00000003 00 06 FF"
                                          "0001 00000001 006B 00000001 0076"));
  EXPECT_EQ(batch->toString(), "[id=287.0,msgs2,params1]");
  EXPECT_EQ(batch->msgs.at(1)->toString(), "[id=400.0,ball=6]");
  EXPECT_EQ(batch->parameters.at("k"), "v");

  for (int i = 0; i < 100; ++i) {
    // Wraps the batch built so far in a new one, a hundred levels deep in the end.
    const MsgPtr inner = std::exchange(batch, std::make_shared<SBatchMsg>());
    batch->msgs = {inner};
  }
  int depth = 0;
  // Each pass goes one level in. Where the decoder refuses to go deeper, the inner batch is left
  // out, so its parent has no messages and the loop ends there, long before the innermost batch.
  for (batch = Decode<SBatchMsg>(EncodeFrame(*batch)); !batch->msgs.empty(); ++depth) {
    batch = std::dynamic_pointer_cast<SBatchMsg>(batch->msgs[0]);
  }
  EXPECT_THAT(depth, testing::AllOf(testing::Gt(1), testing::Lt(10)));
}

/// Reads as nothing a message could hold.
struct Exploding final : Msg {
  Exploding() : Msg(0x0666) {}
  // This is a standard exception and no DecodingException, so a batch that catches only its own
  // kind of error would fail as a whole.
  void readImpl(NetBinaryReader&) override { throw std::out_of_range("no such field"); }
};

struct ExplodingFactory final : IMsgFactory {
  // Adds two ids to those of the game: 0x0666 gives a message that throws while it is read, and
  // 0x7BAD gives none at all.
  MsgPtr create(std::int16_t id) const override {
    if (id == 0x7BAD) return nullptr;
    return id == 0x0666 ? std::make_shared<Exploding>() : GameFactory->create(id);
  }
};

TEST(Batch, AnyErrorOfAnInnerMessageDropsItAloneAndIdsThatCannotBeBuiltAreTold) {
  SBatchMsg::SetMsgFactory(std::make_shared<ExplodingFactory>());
  // Four inner messages: a ball 5, one that throws, one that cannot be built, and a ball 6. The
  // two balls remain.
  const auto batch = Decode<SBatchMsg>(
      HexFrame(287, "00 0004 0190 00000002 00 05  0666 00000002 00 01  7BAD 00000001 00  0190 00000002 00 06  0000"));
  // Put back before the first assertion, since ASSERT_EQ leaves the test on failure and the static
  // factory would stay in place for later tests.
  SBatchMsg::SetMsgFactory(GameFactory);
  ASSERT_EQ(batch->msgs.size(), 2u);
  EXPECT_EQ(batch->msgs.at(1)->toString(), "[id=400.0,ball=6]");
  // 31661 is 0x7BAD. Only the message without a class is counted here, not the one that threw.
  EXPECT_TRUE(Testing::WasLogged("A batch holds 1 message(s) that cannot be built, such as 31661"));
}

TEST(BugReport, MovesOnToItsNextChunkEachTimeItIsWritten) {
  CBugReport report(Bytes(150000, 1), 10, 20, 5, "a@b");
  for (const auto& chunk :
       {std::tuple(0, 60000u, false), {60000, 60000u, false}, {120000, 30000u, true}, {150000, 0u, true}}) {
    // Writing changes the report: it sends up to 60000 bytes from the current position and moves
    // on, so it must be encoded exactly once per pass. Of 150000 bytes the third chunk holds the
    // last 30000 and is marked complete. A fourth write sends an empty chunk at 150000 that is
    // complete as well.
    const auto read = Decode<CBugReport>(EncodeFrame(report));
    EXPECT_EQ(std::tuple(read->pos, read->report->size(), read->complete), chunk);
    EXPECT_EQ(report.complete, read->complete);
    EXPECT_EQ(read->totalLength, 150000);
    EXPECT_EQ(read->email, "a@b");
  }
}

TEST(PlayingCard, IgnoresItsWorthAndOrdersBySuitFirst) {
  const Card ace(Card::HEARTS, 14, 11, 0);
  // The worth is 11 in one card and 1 in the other, and they are still equal.
  EXPECT_TRUE(ace == Card(Card::HEARTS, 14, 1, 0));
  EXPECT_TRUE(ace == "hA0");
  // 3317 equals (3 * 31 + 14) * 31 + 0, from the suit, the rank and the last number. The worth
  // must stay out of it, because equal cards need equal hashes.
  EXPECT_EQ(ace.GetHashCode(), 3317);
  // Negative although 14 is greater than 2: the suit decides before the rank is looked at.
  EXPECT_EQ(Card(Card::SPADES, 14, 0, 0).CompareTo(Card(Card::CLUBS, 2, 0, 0)), -4);
  // A card back prints without its rank, so 99 does no harm here.
  EXPECT_EQ(Card(Card::BACK, 99, 0, 3).ToString(), "back3");
}

TEST(Constants, AreFoundByIdAndByValue) {
  // The exact sizes change with each constant added or removed, so these numbers have to be
  // adjusted along with the lists.
  EXPECT_EQ(Protocol::consts().size(), 411u);
  EXPECT_EQ(Protocol::consts()[244].Name, "C_PONG");
  EXPECT_EQ(PlumtideProtocol::consts().size(), 64u);
  EXPECT_EQ(ProtocolConstResolver::GetConstName("LOGIN_FAILED_", 4), "LOGIN_FAILED_BANNED");
  EXPECT_EQ(ProtocolConstResolver::GetConstName("LOGIN_FAILED_", 11), std::nullopt);
  // The type of the value is part of the match: 4 as an int is found, the same 4 as an 8-bit
  // number is not.
  EXPECT_EQ(ProtocolConstResolver::GetConstName("LOGIN_FAILED_", std::int8_t{4}), std::nullopt);
}

}  // namespace
}  // namespace Nio
