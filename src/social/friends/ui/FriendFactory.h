/*
 * Lets callers make the friendship pop-up through an interface, while the class behind it knows
 * the prefab and the view type.
 */
#pragma once

#include "engine/core/PtdFactory.h"
#include "social/friends/ui/FriendLevelUpPopUp.h"

namespace Plumtide::Services::Friends {

/// Makes the friends' windows from their templates.
class IFriendFactory {
 public:
  virtual ~IFriendFactory() = default;

  virtual Task<Ref<FriendLevelUpPopUpView>> CreateFriendLevelUpPopUp(Ref<Node> parent) = 0;
};

class FriendFactory final : public Engine::Core::PtdFactory, public IFriendFactory {
 public:
  DESCRIBE_BASES(FriendFactory, PtdFactory, IFriendFactory)

  static constexpr const char* FriendLevelUpPopUp = "CommonUI/LevelUp/LevelUpFriendsOverlay.prefab";

  // Hands on the task of InstantiateObject without waiting for it, so the caller has to await the
  // view before using it.
  Task<Ref<FriendLevelUpPopUpView>> CreateFriendLevelUpPopUp(Ref<Node> parent) override {
    return InstantiateObject<FriendLevelUpPopUpView>(FriendLevelUpPopUp, parent);
  }
};

}  // namespace Plumtide::Services::Friends
