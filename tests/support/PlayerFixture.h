/*
 * Binds the real profile, shop and friend services into the container that WireTest has set up,
 * and gives the player an id and a table of three levels. Tests then fill those models in two
 * ways: Deliver puts a server's sync on the message bus, while Befriend, MeetNpc and Stock go
 * straight to the friend model and the shop converter. Everything goes through the one container,
 * where a derived fixture adds its own bindings.
 */
#pragma once

#include "framework/core/features/FeaturesConfig.h"
#include "profile/player/PTDProfileModel.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "social/friends/FriendServiceModel.h"
#include "social/friends/UserParser.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/ShopCatalog.h"
#include "support/WireTest.h"
#include "ui/bag/InventoryDtos.h"

namespace Testing {

/// A signed-in player with a profile, a shop catalog and friends, in front of a server that the test plays. The
/// fixture binds the services that it tests, and starts the container.
struct PlayerFixture : WireTest {
  using FriendModel = Plumtide::Services::Friends::FriendServiceModel;
  using Profile = Plumtide::Profile::PTDProfileModel;

  static constexpr int OwnId = 7;
  /// The one table of levels. A level takes 1000 more experience than the one before.
  static constexpr std::int8_t SegmentId = 0;
  static constexpr int Confirmed = 1;

  PlayerFixture() {
    CV::Framework::FeaturesConfig::Init({}, CV::Framework::NonExistentFeatureHandling::Enabled);
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Profile>();
    Services->Bind<CV::Framework::Shop::ShopConfig>();
    Services->Bind<CV::Framework::Shop::ShopModel>();
    Services->Bind<CV::Framework::Shop::Data::Conversion::ShopModelConverter>();
    Services->Bind<CV::Framework::Shop::Data::Conversion::EntityFactory>();
    Services->Bind<CV::Framework::FriendList::Config::FriendsConfig>();
    Services->Bind<Plumtide::Services::Friends::FriendLpsConfig>();
    Services->Bind<FriendModel>();

    // The bindings above must come first, as Get resolves from them here, before a derived fixture
    // has added its own.
    Get<Profile>().SetUserId(OwnId);
    const std::vector<Nio::Level> levels{{.num = 1, .exp = 0}, {.num = 2, .exp = 10}, {.num = 3, .exp = 20}};
    Get<Profile>().SetLevelSegments({{SegmentId, {.id = SegmentId, .levels = levels}}});
  }

  template <class T>
  T& Get() {
    return *Services->Resolve<T>();
  }

  template <class Sync>
  void Deliver(const Sync& sync) {
    // Messages can send notifies too, which WireTest reaches by a cast of the same kind; this cast
    // picks the sending of syncs.
    static_cast<IMessageSyncSender&>(*Messages).Send(sync);
  }

  void Befriend(int id, std::string name) {
    Get<FriendModel>().AddFriend(CV::Framework::Friends::UserParser::ParseToUser(id, std::move(name), Confirmed));
  }

  void MeetNpc(std::int64_t instanceId, std::string assetName) {
    // The sprite is handed over as a finished result, so no image has to load. The level segment
    // is the one that the constructor sets.
    Get<FriendModel>().AddNpc({.AssetName = std::move(assetName)}, {.InstanceId = instanceId}, FromResult(Sprite()),
                              Get<Profile>().GetLevelSegment(SegmentId));
  }

  void Stock(const ShopCatalog& catalog) {
    // Both lists must exist here. ShopCatalog creates them empty at its start, so even an
    // untouched catalog has them.
    Get<CV::Framework::Shop::Data::Conversion::ShopModelConverter>().Convert(*catalog.Message.rootCategories,
                                                                             *catalog.Message.products);
  }

  DataFolder Data;
};

}  // namespace Testing
