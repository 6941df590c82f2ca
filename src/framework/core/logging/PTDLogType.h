/*
 * Declares the game's log subjects as a described enum, which is what lets a member be passed
 * wherever CVLog expects a CustomLogType.
 */
#pragma once

#include "framework/core/logging/CVLog.h"

namespace Plumtide {

/// The subjects of the game's own log lines.
enum class PTDLogType {
  AppStateMachine,
  FTUE,
  Clubhouse,
  Friends,
  Inventory,
  Game,
  Factory,
  Mail,
  Lobby,
  Generic,
  Profile,
  Town,
  Results,
  Gift,
  Customization,
  Notifications,
  AssetManager,
  Shop,
  SceneLoader,
  PersonalPromotion,
  ShopView,
  Catalog,
  Connection,
  PtdDebug,
  FriendList,
};
// The names in the prefix come from the enum's description, so a new member belongs in this list
// as well as in the enum.
DESCRIBE_ENUM(PTDLogType, AppStateMachine, FTUE, Clubhouse, Friends, Inventory, Game, Factory, Mail, Lobby, Generic,
              Profile, Town, Results, Gift, Customization, Notifications, AssetManager, Shop, SceneLoader,
              PersonalPromotion, ShopView, Catalog, Connection, PtdDebug, FriendList)

}  // namespace Plumtide
