/*
 * Compares the bytes of outgoing customization messages with frames written out by hand or encoded
 * from a plain message. The fixture binds and starts the handlers first, and each test message is
 * then encoded through them.
 */
#include "clubhouse/customization/CustomizationInstaller.h"
#include "clubhouse/customization/CustomizationMessages.h"
#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "support/WireTest.h"

namespace Testing {
namespace {

using namespace CV::Framework::Customization;

struct CustomizationMessages : WireTest {
  CustomizationMessages() {
    BindCustomizationHandlers(*Services);
    Services->Start();
  }
};

TEST_F(CustomizationMessages, ChangesLeaveWithTheFieldsOfTheirRecords) {
  CustomizationSetGameItemNotify placed;
  placed.Data = {.GroupId = 1, .SlotId = 2, .GameItemInstanceId = 3};
  // After one leading byte the three ids follow as eight bytes each, highest byte first.
  EXPECT_EQ(FrameOf(placed), HexFrame(756, "00 0000000000000001 0000000000000002 0000000000000003"));

  CustomizationRemoveGameItemNotify removed;
  removed.Data = {.GroupId = 1, .SlotId = 2, .GameItemInstanceId = 3};
  // The item's instance id is set in the record but does not travel: group and slot are enough for
  // a removal.
  EXPECT_EQ(FrameOf(removed), HexFrame(757, "00 0000000000000001 0000000000000002"));

  // The parameter id takes four bytes. The text follows as a four-byte count of characters and two
  // bytes per character, so "a" is 00000001 0061.
  EXPECT_EQ(FrameOf(CustomizationSetGroupParamNotify{.ChangeDto = {.GroupId = 1, .ParamId = 4, .ParamValue = "a"}}),
            HexFrame(759, "00 0000000000000001 00000004 00000001 0061"));
  CustomizationSetSlotParamNotify slot;
  slot.ChangeDto.GroupId = 1;
  slot.ChangeDto.SlotId = 2;
  slot.ChangeDto.ParamId = 4;
  // A value that was not set is sent as a count of zero with no characters after it.
  EXPECT_EQ(FrameOf(slot), HexFrame(761, "00 0000000000000001 0000000000000002 00000004 00000000"));

  // Carries a single number, so the frame must equal that of a plain message with one long under
  // the same protocol id.
  Nio::Msg::LongM added(Nio::Protocol::C_CUSTOMIZATION_ADD_NEW_PLAYER_DATA, 5);
  EXPECT_EQ(FrameOf(CustomizationAddNewPlayerDataNotify{.GroupId = 5}), Nio::EncodeFrame(added));
  Nio::Msg::LongM dropped(Nio::Protocol::C_CUSTOMIZATION_REMOVE_PLAYER_DATA, 6);
  EXPECT_EQ(FrameOf(CustomizationRemovePlayerDataNotify{.Id = 6}), Nio::EncodeFrame(dropped));
}

}  // namespace
}  // namespace Testing
