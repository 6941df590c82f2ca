#pragma once

#include "net/codec/BitSet.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// The definition of an achievement. Its enums travel as one byte, not by name.
struct Achievement {
  enum class Event { afterround, ingamelogin, payment, ingameevent };
  DESCRIBE_NESTED_ENUM(Event, afterround, ingamelogin, payment, ingameevent)

  enum class Status { active, inactive, testing, deleted };
  DESCRIBE_NESTED_ENUM(Status, active, inactive, testing, deleted)

  enum class MarketContentType { none, achievement, smileypack, ingamefeature };
  DESCRIBE_NESTED_ENUM(MarketContentType, none, achievement, smileypack, ingamefeature)

  struct Progress {
    std::int32_t statId = 0;
    std::int32_t value = 0;
    std::int32_t endValue = 0;
    bool equalTo = false;

    WIRE_FIELDS(statId, value, endValue, equalTo)
  };

  std::int32_t id = 0;
  Event event{};
  std::int32_t name = 0;
  std::int32_t description = 0;
  std::int32_t objective = 0;
  std::int32_t visibleFrom = 0;
  std::int32_t visibleUntil = 0;
  std::int32_t secret = 0;
  std::int64_t utime = 0;
  Status status{};
  std::int32_t imageSmall = 0;
  std::int32_t imageMedium = 0;
  std::int32_t imageLarge = 0;
  std::int32_t category = 0;
  std::int32_t subcategory = 0;
  BitSet games;
  MarketContentType marketContentTyp{};

  // These travel only if the achievement is for sale.
  std::int32_t stock = 0;
  std::int32_t sold = 0;
  std::int64_t price = 0;
  std::int32_t startTime = 0;
  std::int32_t endTime = 0;
  std::int32_t marketCategory = 0;
  std::int32_t marketSubcategory = 0;
  std::int64_t salePrice = 0;
  std::int32_t saleStart = 0;
  std::int32_t saleEnd = 0;
  std::int32_t sortField = 0;

  void Fields(Archive& archive);
  /// Appends the fields under the labels that the log has for them.
  void Print(std::string& text);

 private:
  void MarketFields(Archive& archive);
};

}  // namespace Nio
