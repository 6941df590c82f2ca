/*
 * Keeps the sections that a player has built and the items placed on their spots, and tells the
 * game about both. Two views go out: the layout, which is built from the world's data, and the
 * records, which hold what this player has built and placed. Commands name sections and spots by
 * record id, which PlaceOf turns back into the world's entries before Put or TakeOff changes
 * anything. Build, Grant, Furnish and PlaceDelivered change the same Sections map from the
 * server's side, and Visit reads a friend's.
 */
#include "server/clubhouse/Clubhouse.h"

#include "server/clubhouse/SectionRewards.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;
using namespace Nio::Protocol;

// The codes with which commands are refused. Two share the value 3 without a clash:
// GroupAlreadyExists answers only Build, and UnknownSlot only the commands that go through
// PlaceOf.
enum Status {
  CannotBuild = 1,
  UnknownGroup = 2,
  GroupAlreadyExists = 3,
  UnknownSlot = 3,
  UnknownGameItem = 4,
  WrongItemForSlot = 6
};
constexpr int NotAFriend = 1;
constexpr int PlaceholderAttribute = 1;

// The section must be built and each placed instance still among the player's items, since at()
// throws otherwise. A free spot still gets a slot, only without an item.
CustomizationGroupPlayerData RecordOf(const Account& player, const SectionInfo& section) {
  CustomizationGroupPlayerData record{.id = Clubhouse::SectionRecordId(section.Type), .groupId = section.Type};
  record.params.emplace();
  record.customizationSlots.emplace();
  for (const SpotInfo& spot : section.Spots) {
    auto& slot = (*record.customizationSlots)[Clubhouse::SpotRecordId(spot.Id)];
    slot = {.id = Clubhouse::SpotRecordId(spot.Id), .slotId = spot.Id};
    slot.params.emplace();
    if (const std::int64_t* instance = Find(player.Sections.at(section.Type).Placed, spot.Id)) {
      slot.gameItemInstanceId = *instance;
      slot.gameItemId = player.Items.at(*instance);
    }
  }
  return record;
}

CustomizationSlot SlotOf(const SectionInfo& section, const SpotInfo& spot) {
  CustomizationSlot slot{.id = spot.Id,
                         .groupId = section.Type,
                         .type = spot.Id,
                         .availableGameItemTypes = std::vector<std::int64_t>{spot.ItemType}};
  slot.availableGameItems.emplace();
  slot.attributes.emplace();
  // A spot whose placeholder is 0 sends an empty attribute map rather than an attribute of 0.
  if (spot.Placeholder) slot.attributes->emplace(PlaceholderAttribute, spot.Placeholder);
  return slot;
}

}  // namespace

void Clubhouse::Initialize() {
  _sockets->On(C_CUSTOMIZATION_GROUP_PLAYER_DATA, this, &Clubhouse::PushRecords);
  _sockets->On(C_CUSTOMIZATION_ADD_NEW_PLAYER_DATA, this, &Clubhouse::Build);
  _sockets->On(C_CUSTOMIZATION_SET_GAME_ITEM, this, &Clubhouse::Put);
  _sockets->On(C_CUSTOMIZATION_REMOVE_GAME_ITEM, this, &Clubhouse::TakeOff);
  _sockets->On(PlumtideProtocol::C_VISIT_CLUBHOUSE, this, &Clubhouse::Visit);
}

void Clubhouse::PushState(Account& player) {
  PushLayout(player);
  PushRecords(player, Msg(C_CUSTOMIZATION_GROUP_PLAYER_DATA));
}

// Climbs from the section through its parents until no section is found, so a section never stands
// without the ones above it. Granting a child of section 1 adds both the child and 1. Sections
// already built keep their furniture and reward time, because try_emplace leaves an existing entry
// alone. An unknown type grants nothing.
void Clubhouse::Grant(Account& player, int sectionType) {
  for (const SectionInfo* section = _world->FindSection(sectionType); section != nullptr;
       section = _world->FindSection(section->Parent)) {
    player.Sections.try_emplace(section->Type, BuiltSection{.RewardsCountedAt = Now()});
  }
}

// Gives the player a new instance of the item and shows it on the first spot of its type in each
// built section, in place of whatever stood there. Nothing is pushed to the game from here.
void Clubhouse::Furnish(Account& player, const ItemInfo& item) {
  const std::int64_t instance = player.NextId();
  player.Items[instance] = item.Id;
  for (const SectionInfo& section : _world->Sections) {
    const auto spot = std::ranges::find(section.Spots, item.Type, &SpotInfo::ItemType);
    if (spot != section.Spots.end() && player.Sections.contains(section.Type))
      player.Sections[section.Type].Placed[spot->Id] = instance;
  }
}

void Clubhouse::PlaceDelivered(Account& player, std::int64_t instance) {
  const ItemInfo& item = _world->Item(player.Items.at(instance));
  // The item that a spot shows, or 0 while it is free.
  const auto shownOn = [&](const BuiltSection& built, const SpotInfo& spot) {
    const auto placed = built.Placed.find(spot.Id);
    if (placed == built.Placed.end()) return 0;
    const auto owned = player.Items.find(placed->second);
    // An instance that is placed but no longer owned gives -1, which equals neither 0 nor the
    // delivered item's id here, so its spot counts as showing another piece and can be taken over.
    return owned == player.Items.end() ? -1 : owned->second;
  };
  // With freeOnly, only spots that show 0 match. Without it, a spot also matches if it shows a
  // different item: when item 7 arrives and the two fitting spots show 7 and 9, the first pass
  // finds nothing and the second picks the one with 9.
  const auto spotFor = [&](bool freeOnly) -> std::optional<Place> {
    for (const SectionInfo& section : _world->Sections) {
      const auto built = player.Sections.find(section.Type);
      if (built == player.Sections.end()) continue;
      for (const SpotInfo& spot : section.Spots) {
        const int shown = shownOn(built->second, spot);
        if (spot.ItemType == item.Type && (shown == 0 || (!freeOnly && shown != item.Id))) return Place{section, spot};
      }
    }
    return std::nullopt;
  };
  // A free spot first; else the first that shows another piece, which goes back to its section's box. The game's walk
  // through the delivery then offers the new piece beside the old one, as when it was chosen in build mode. A copy of
  // what already stands everywhere waits in the box.
  const auto chosen = [&] {
    auto free = spotFor(true);
    return free ? free : spotFor(false);
  }();
  if (!chosen) return;
  // Must come before the placing, as in Put, so that the time up to now is not counted with the
  // new piece.
  _rewards->CatchUp(player);
  player.Sections[chosen->Section.Type].Placed[chosen->Spot.Id] = instance;
  SCustomizationSetGameItemResponse placed;
  placed.groupId = SectionRecordId(chosen->Section.Type);
  placed.slotId = SpotRecordId(chosen->Spot.Id);
  placed.gameItemInstanceId = instance;
  // The same message that answers Put, sent here without a request, so its ids are record ids and
  // not the world's own.
  _sockets->Push(player.Id, placed);
}

void Clubhouse::PushLayout(const Account& player) {
  SCustomizationCfg layout;
  auto& groups = layout.customizationConfigs.emplace();
  for (const SectionInfo& section : _world->Sections) {
    // A parent must come before its children in the world's list: at() throws if the parent's
    // group has not been added yet, and its children list is only created when its own turn comes.
    if (section.Parent != 0) groups.at(section.Parent).children->push_back(section.Type);
    CustomizationGroup& group = groups[section.Type];
    group = {.id = section.Type,
             .parentId = section.Parent,
             .type = section.Type,
             .priceProductId = section.Price.empty() ? 0 : Products::SectionBundle(section.Type)};
    group.children.emplace();
    group.attributes.emplace();
    group.customizationSlots.emplace();
    for (const SpotInfo& spot : section.Spots) group.customizationSlots->emplace(spot.Id, SlotOf(section, spot));
  }
  _sockets->Push(player.Id, layout);
}

void Clubhouse::PushRecords(Account& player, const Msg&) {
  SCustomizationPlayerData records;
  records.data = RecordsOf(player);
  _sockets->Push(player.Id, records);
}

Clubhouse::Records Clubhouse::RecordsOf(const Account& player) const {
  // Starts with an empty map instead of no value, so a player without sections still gets a map.
  Records records(std::in_place);
  for (const SectionInfo& section : _world->Sections) {
    if (player.Sections.contains(section.Type))
      records->emplace(SectionRecordId(section.Type), RecordOf(player, section));
  }
  return records;
}

void Clubhouse::Build(Account& player, const Msg::LongM& group, SCustomizationAddNewPlayerDataGroupResponse& reply) {
  reply.groupId = group.value;
  const SectionInfo* section = _world->FindSection(group.value);
  RefuseUnless(section != nullptr, UnknownGroup);
  RefuseUnless(!player.Sections.contains(section->Type), GroupAlreadyExists);
  RefuseUnless(section->Parent == 0 || player.Sections.contains(section->Parent), CannotBuild);
  // The payment is the last check, so no refusal costs the player anything. The level is tested
  // first, and && then skips Take: at level 4, a section of level 5 is refused with the price
  // untouched.
  RefuseUnless(_wallet->LevelOf(player) >= section->Level && _wallet->Take(player, section->Price), CannotBuild);
  Grant(player, section->Type);
  reply.playerData = RecordOf(player, *section);
}

// Finds the section and spot by computing each candidate's record id and comparing it with the one
// sent. A section that exists in the world but is not built by this player is refused like an
// unknown one.
Clubhouse::Place Clubhouse::PlaceOf(const Account& player, std::int64_t sectionRecord, std::int64_t spotRecord) const {
  const auto section = std::ranges::find(_world->Sections, sectionRecord,
                                         [](const SectionInfo& info) { return SectionRecordId(info.Type); });
  RefuseUnless(section != _world->Sections.end() && player.Sections.contains(section->Type), UnknownGroup);
  const auto spot =
      std::ranges::find(section->Spots, spotRecord, [](const SpotInfo& info) { return SpotRecordId(info.Id); });
  RefuseUnless(spot != section->Spots.end(), UnknownSlot);
  return {*section, *spot};
}

void Clubhouse::Put(Account& player, const CCustomizationSetGameItem& request,
                    SCustomizationSetGameItemResponse& reply) {
  reply.groupId = request.groupId;
  reply.slotId = request.slotId;
  reply.gameItemInstanceId = request.gameItemInstanceId;
  const auto [section, spot] = PlaceOf(player, request.groupId, request.slotId);
  // The request names an instance, so this lookup proves that the player owns it and also gives
  // the item whose type must fit the spot.
  const int* item = Find(player.Items, request.gameItemInstanceId);
  RefuseUnless(item != nullptr, UnknownGameItem);
  RefuseUnless(_world->Item(*item).Type == spot.ItemType, WrongItemForSlot);
  // Time in which the room stood empty earns nothing.
  _rewards->CatchUp(player);
  player.Sections[section.Type].Placed[spot.Id] = request.gameItemInstanceId;
}

void Clubhouse::TakeOff(Account& player, const CCustomizationRemoveGameItem& request,
                        SCustomizationRemoveGameItemResponse& reply) {
  reply.groupId = request.groupId;
  reply.slotId = request.slotId;
  const auto [section, spot] = PlaceOf(player, request.groupId, request.slotId);
  // The piece stays among the player's items. Taking from a free spot succeeds and changes
  // nothing. PlaceOf has made sure that the section is built, so the brackets never add one.
  player.Sections[section.Type].Placed.erase(spot.Id);
}

void Clubhouse::Visit(Account& player, const CVisitClubhouse& request, SVisitClubHouse& reply) {
  reply.friendUID = request.friendUID;
  const BuddyState* state = Find(player.Buddies, request.friendUID);
  // A buddy in any state but Confirmed is refused just like a stranger.
  RefuseUnless(state != nullptr && *state == BuddyState::Confirmed, NotAFriend);
  const Account& host = *_store->Find(request.friendUID);
  reply.data = RecordsOf(host);
  // The records name the furniture by instance, so the host's items go along to resolve them,
  // including those not on show.
  reply.playerItems.emplace(host.Items.begin(), host.Items.end());
}

}  // namespace Plumtide::Server
