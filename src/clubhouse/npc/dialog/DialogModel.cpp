#include "clubhouse/npc/dialog/DialogModel.h"

namespace Plumtide::Services::Npc {

void DialogModel::SetParameters(const Parameters& parameters) {
  SetSide(&NpcDialogInfoLeft, parameters.Left);
  IsRight = parameters.IsRight;
  SetSide(&NpcDialogInfoRight, parameters.Right);
}

Task<> DialogModel::SetSide(Side* side, std::optional<Speaker> speaker) {
  const auto info = speaker ? std::make_shared<NpcDialogInfo>(speaker->HeartAmount, speaker->NpcName) : nullptr;
  side->SetAndForceNotify(info);
  if (info) info->NpcImage.SetAndForceNotify(co_await speaker->NpcImage);
}

}  // namespace Plumtide::Services::Npc
