/*
 * Reads, writes and prints achievement records. Fields drives both directions of the wire format
 * through one field list, sending the enums through a one-byte codec, while Print walks a list of
 * its own with log labels. The sale fields form a second block shared by both.
 */
#include "protocol/common/Achievement.h"

#include "net/codec/DecodingException.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"

namespace Nio {
namespace {

// These overloads only supply the enum's name for the error text; the argument's type selects one
// and its value is ignored.
constexpr std::string_view NameOfEnum(Achievement::Event) { return "Event"; }
constexpr std::string_view NameOfEnum(Achievement::Status) { return "Status"; }
constexpr std::string_view NameOfEnum(Achievement::MarketContentType) { return "MarketContentType"; }

template <class Enum>
class EnumCodeType final : public WireType {
 public:
  void Read(void* value, NetBinaryReader& reader, const Pass&) const override {
    const int code = reader.Read<std::int8_t>();  // NOLINT(bugprone-signed-char-misuse): a signed byte
    // Checked before the value is stored, so an unknown code leaves the field as it was. For
    // Status, 3 gives deleted, while 4 throws.
    if (!IsEnumMember(static_cast<Enum>(code))) {
      throw UnknownEnumMemberException(fmt::format("No enum const Achievement.{}.{}", NameOfEnum(Enum()), code));
    }
    *static_cast<Enum*>(value) = static_cast<Enum>(code);
  }

  void Write(void* value, NetBinaryWriter& writer, const Pass&) const override {
    const Enum member = *static_cast<Enum*>(value);
    // A value outside the enum goes out as -1, which Read rejects because the members count up
    // from 0.
    writer.Write<std::int8_t>(IsEnumMember(member) ? static_cast<std::int8_t>(member) : -1);
  }

  void Print(void* value, std::string& text, const FieldStyle&) const override {
    text += EnumName(*static_cast<Enum*>(value));
  }
};

template <class Enum>
Field Code(Enum& value) {
  // Static because the field keeps a pointer to it, which must stay valid after this function
  // returns.
  static constexpr EnumCodeType<Enum> AsCode;
  Field field(value);
  field.Type = &AsCode;
  return field;
}

}  // namespace

void Achievement::Fields(Archive& archive) {
  // The order of this list is the wire order, so moving a name changes the format.
  VISIT_FIELDS(archive, id, Code(event), name, description, objective, visibleFrom, visibleUntil, secret, utime,
               Code(status), imageSmall, imageMedium, imageLarge, category, subcategory, games, Code(marketContentTyp));
  // When reading, marketContentTyp has just been filled by the list above, so it must come before
  // this test. With none the sale fields keep their present values.
  if (marketContentTyp != MarketContentType::none) MarketFields(archive);
}

void Achievement::Print(std::string& text) {
  FieldPrinter printer(text);
  // VISIT_FIELDS labels a value by the variable's name, so these references print id as "aid" and
  // visibleFrom as "legendarySince".
  std::int32_t& aid = id;
  std::int32_t& legendarySince = visibleFrom;
  VISIT_FIELDS(printer, aid, event, name, description, objective, legendarySince, secret, utime, status, imageSmall,
               imageMedium, imageLarge, category, subcategory, games, marketContentTyp);
  // Unlike on the wire, the sale fields are printed even if the type is none.
  MarketFields(printer);
}

void Achievement::MarketFields(Archive& archive) {
  VISIT_FIELDS(archive, stock, sold, price, startTime, endTime, marketCategory, marketSubcategory, salePrice, saleStart,
               saleEnd, sortField);
}

}  // namespace Nio
