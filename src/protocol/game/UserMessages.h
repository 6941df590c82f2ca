/*
 * Plain messages without versions or range checks. The tutorial and user id answers repeat the
 * text of their request, so a reader can match them to it.
 */
#pragma once

// The tutorial's rewards, the profile, and finding a user by name.

#include "net/codec/Msg.h"
#include "net/codec/WireTypes.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

struct CClaimTutorialReward : Msg {
  CClaimTutorialReward() : Msg(PlumtideProtocol::C_CLAIM_TUTORIAL_REWARD) {}

  String tutorialStep;

  WIRE_BODY(Msg, OrNull(tutorialStep))
};

struct SClaimTutorialReward : Msg {
  SClaimTutorialReward() : Msg(PlumtideProtocol::S_CLAIM_TUTORIAL_REWARD) {}

  std::int8_t status = 0;
  String tutorialStep;

  WIRE_BODY(Msg, status, OrNull(tutorialStep))
};

struct CReqUserId : Msg {
  CReqUserId() : Msg(PlumtideProtocol::C_REQ_USER_ID) {}

  String name;

  WIRE_BODY(Msg, OrNull(name))
};

// Holds the name beside the id, so the answer can be matched when several names have been asked
// for.
struct SAckUserId : Msg {
  SAckUserId() : Msg(PlumtideProtocol::S_ACK_USER_ID) {}

  std::int64_t userId = 0;
  String name;

  WIRE_BODY(Msg, userId, OrNull(name))
};

// Carries all three texts and no mark of which one was edited, so the sender fills in the
// unchanged ones too.
struct CEditProfileScreenInfo : Msg {
  CEditProfileScreenInfo() : Msg(PlumtideProtocol::C_EDIT_PROFILE_SCREEN_INFO) {}

  String aboutMe;
  String clubhouseName;
  String cupName;

  WIRE_BODY(Msg, OrNull(aboutMe), OrNull(clubhouseName), OrNull(cupName))
};

}  // namespace Nio
