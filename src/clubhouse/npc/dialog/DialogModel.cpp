/*
 * Turns the parameters of one stage into the two sides that the dialog window shows. A side that
 * is in use is published with its name and hearts first, and its portrait follows when the loader
 * delivers it.
 */
#include "clubhouse/npc/dialog/DialogModel.h"

namespace Plumtide::Services::NPC::UI::Dialogs {

void DialogModel::SetParameters(const Parameters& parameters) {
  SetSide(&NpcDialogInfoLeft, parameters.NpcLeftId, parameters.NpcLeftPose, parameters.HeartAmountLeft,
          parameters.NpcNameLeft, parameters.NpcImageLeft);
  IsRight = parameters.IsRight;
  SetSide(&NpcDialogInfoRight, parameters.NpcRightId, parameters.NpcRightPose, parameters.HeartAmountRight,
          parameters.NpcNameRight, parameters.NpcImageRight);
}

// A portrait that comes late goes to whoever holds the side by then.
Task<> DialogModel::SetSide(Side* side, std::optional<int> npcId, int pose, int heartAmount, std::string npcName,
                            PortraitLoader npcImage) {
  // The notification is forced, so subscribers also run when an unused side stays null.
  side->SetAndForceNotify(npcId ? std::make_shared<Domain::NpcDialogInfo>(heartAmount, std::move(npcName)) : nullptr);
  if (!npcId || !npcImage) co_return;
  const Sprite portrait = co_await npcImage(*npcId, pose);
  // The side is read afresh after the wait, as it may have become null meanwhile.
  if (const auto& holder = **side) holder->NpcImage.SetAndForceNotify(portrait);
}

}  // namespace Plumtide::Services::NPC::UI::Dialogs
