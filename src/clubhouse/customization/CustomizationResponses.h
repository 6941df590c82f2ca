/*
 * The base class fixes the order of work, and subclasses fill in private hooks: their name for
 * messages, their highest status code, the records they need and the change itself. Callers test
 * IsError, then call either ErrorMessage or TryToSyncData. A new reply has to supply at least Name
 * and SyncDataInternal.
 */
#pragma once

// The server's replies to changes, each of which knows how to apply itself to the player's records.

#include <optional>
#include <string>

#include "clubhouse/customization/CustomizationDtos.h"

namespace CV::Framework::Customization {

// Gives replies write access to the records without tying them to the manager that owns them.
class ICustomizationPlayerData {
 public:
  virtual ~ICustomizationPlayerData() = default;
  virtual CustomizationPlayerData& PlayerData() = 0;
};

class CustomizationResponse {
 public:
  // The values are the status numbers themselves, counted from 0 in this order, so a name put in
  // the middle would shift the meaning of those after it. A response need not use them all;
  // MaxPossibleStatusCode sets how far it goes.
  enum class StatusCodeValues {
    Success,
    InternalError,
    UnknownGroup,
    UnknownSlot,
    UnknownGameItem,
    GameItemLocked,
    WrongGameItemIdForCurrentSlot
  };
  DESCRIBE_NESTED_ENUM(StatusCodeValues, Success, InternalError, UnknownGroup, UnknownSlot, UnknownGameItem,
                       GameItemLocked, WrongGameItemIdForCurrentSlot)
  /// What went wrong, if anything did.
  using Error = std::optional<std::string>;

  CustomizationResponse() = default;
  CustomizationResponse(const CustomizationResponse&) = default;
  CustomizationResponse& operator=(const CustomizationResponse&) = default;
  virtual ~CustomizationResponse() = default;

  // Any value but 0 is an error, negative and unknown ones included.
  bool IsError() const { return StatusCode != 0; }
  std::string ErrorMessage() const;
  /// Changes nothing if the reply does not fit the records. Throws for a reply that is an error.
  Error TryToSyncData(ICustomizationPlayerData& data) const;

  std::int8_t StatusCode = 0;
  DESCRIBE(CustomizationResponse, (), (StatusCode))

 private:
  virtual std::string_view Name() const = 0;
  // The highest status that this reply can name; anything above is reported as unknown. The
  // default 2 is UnknownGroup.
  virtual std::int8_t MaxPossibleStatusCode() const { return 2; }
  // Own wording for a status whose enum name doesn't fit this reply; nullopt keeps the enum's
  // name.
  virtual Error GetCustomErrorMessage(std::int8_t /*status*/) const { return std::nullopt; }
  /// The group record, and the slot record in it, without which the reply cannot be applied.
  virtual std::optional<std::int64_t> GetRequiredId() const { return std::nullopt; }
  // Asked for only if GetRequiredId gives an id.
  virtual std::optional<std::int64_t> GetRequiredSlotId() const { return std::nullopt; }
  // Runs after the required records were found. An override that returns an error must leave the
  // records as they were, because TryToSyncData promises that.
  virtual Error SyncDataInternal(CustomizationPlayerData& playerData) const = 0;

  Error Apply(CustomizationPlayerData& playerData) const;
};

// Requires no record, since the one it brings must not be there yet.
class AddNewPlayerDataResponse final : public CustomizationResponse {
 public:
  // The same number as UnknownSlot in the shared enum, which is why this class words it itself.
  static constexpr std::int8_t GroupAlreadyExistCode = 3;

  // Null if the reply brought no data. Once applied, the same object sits in the player's records,
  // so later changes to the record show here as well.
  std::shared_ptr<CustomizationGroupPlayerDataDto> AddedPlayerData;
  DESCRIBE(AddNewPlayerDataResponse, (CustomizationResponse), (AddedPlayerData))

 private:
  std::string_view Name() const override { return "AddNewPlayerDataResponse"; }
  std::int8_t MaxPossibleStatusCode() const override { return GroupAlreadyExistCode; }
  Error GetCustomErrorMessage(std::int8_t status) const override;
  Error SyncDataInternal(CustomizationPlayerData& playerData) const override;
};

class RemovePlayerDataResponse final : public CustomizationResponse {
 public:
  // Id of the player's record, not of the configuration's group.
  std::int64_t Id = 0;
  DESCRIBE(RemovePlayerDataResponse, (CustomizationResponse), (Id))

 private:
  std::string_view Name() const override { return "RemovePlayerDataResponse"; }
  std::optional<std::int64_t> GetRequiredId() const override { return Id; }
  Error SyncDataInternal(CustomizationPlayerData& playerData) const override;
};

// Shared by setting and removing an item: both need the group's record, while the slot is left to
// the subclasses.
class GameItemResponse : public CustomizationResponse {
 public:
  CustomizationGameItemChangeDto ChangeDto;
  DESCRIBE(GameItemResponse, (CustomizationResponse), (ChangeDto))

 private:
  std::optional<std::int64_t> GetRequiredId() const override { return ChangeDto.GroupId; }
};

class SetGameItemResponse final : public GameItemResponse {
 public:
  DESCRIBE_BASES(SetGameItemResponse, GameItemResponse)

 private:
  std::string_view Name() const override { return "SetGameItemResponse"; }
  // Up to WrongGameItemIdForCurrentSlot, the last value of the enum.
  std::int8_t MaxPossibleStatusCode() const override { return 6; }
  Error SyncDataInternal(CustomizationPlayerData& playerData) const override;
};

class RemoveGameItemResponse final : public GameItemResponse {
 public:
  DESCRIBE_BASES(RemoveGameItemResponse, GameItemResponse)

 private:
  std::string_view Name() const override { return "RemoveGameItemResponse"; }
  std::int8_t MaxPossibleStatusCode() const override { return 3; }
  // An item can be taken only from a slot that has a record, whereas setting one creates the
  // record.
  std::optional<std::int64_t> GetRequiredSlotId() const override { return ChangeDto.SlotId; }
  Error SyncDataInternal(CustomizationPlayerData& playerData) const override;
};

// Keeps the default bound of 2, as no slot is involved.
class SetGroupParamResponse final : public CustomizationResponse {
 public:
  CustomizationParamChangeDto ChangeDto;
  DESCRIBE(SetGroupParamResponse, (CustomizationResponse), (ChangeDto))

 private:
  std::string_view Name() const override { return "SetGroupParamResponse"; }
  std::optional<std::int64_t> GetRequiredId() const override { return ChangeDto.GroupId; }
  Error SyncDataInternal(CustomizationPlayerData& playerData) const override;
};

class SetSlotParamResponse final : public CustomizationResponse {
 public:
  CustomizationSlotParamChangeDto ChangeDto;
  DESCRIBE(SetSlotParamResponse, (CustomizationResponse), (ChangeDto))

 private:
  std::string_view Name() const override { return "SetSlotParamResponse"; }
  // Allows UnknownSlot from the server, though a slot record missing locally is no error: applying
  // the reply creates it.
  std::int8_t MaxPossibleStatusCode() const override { return 3; }
  std::optional<std::int64_t> GetRequiredId() const override { return ChangeDto.GroupId; }
  Error SyncDataInternal(CustomizationPlayerData& playerData) const override;
};

}  // namespace CV::Framework::Customization
