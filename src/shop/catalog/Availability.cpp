/*
 * Decides whether a player's level and membership meet a node's constraints, and reports the
 * ranges behind that decision. Everything rests on RangeOf, which narrows all constraints of one
 * kind to a single range; Allows then tests a value against it.
 */
#include "shop/catalog/Availability.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::ConstrainableEntity;

namespace CV::Framework::Shop::Data::Constraints {
namespace {

using Range = std::pair<std::int64_t, std::int64_t>;

// Intersects the constraints of one kind: 5 to 20 and 10 to 30 give 10 to 20. Ranges that do not
// meet, such as 1 to 5 and 10 to 20, give 10 to 5, which no value can satisfy.
std::optional<Range> RangeOf(const ConstrainableEntity& entity, Nio::ConstraintType type) {
  std::optional<Range> range;
  for (const Constraint& constraint : entity.Constraints) {
    if (constraint.type != type) continue;
    // The first match is intersected with itself, so no artificial widest range is needed to start
    // from.
    const auto [min, max] = range.value_or(Range(constraint.min, constraint.max));
    range = {std::max(min, constraint.min), std::min(max, constraint.max)};
  }
  return range;
}

// Both ends count as inside, and no range means no restriction.
bool Allows(const std::optional<Range>& range, std::int64_t value) {
  return !range || (range->first <= value && value <= range->second);
}

// Rounds a bound down to a named membership, and never below Guest: 250 gives Normal, and 0 gives
// Guest.
Membership MembershipAt(std::int64_t bound) {
  Membership highest = Membership::Guest;
  for (const auto& [membership, name] : Enumerators<Membership>) {
    if (static_cast<int>(membership) <= bound) highest = std::max(highest, membership);
  }
  return highest;
}

}  // namespace

bool IsMeetLevelConstraints(const ConstrainableEntity& entity, std::int64_t userLevel) {
  return Allows(GetRequiredLevelRange(entity), userLevel);
}

bool IsMeetMembershipConstraints(const ConstrainableEntity& entity, Membership userMembership) {
  return Allows(RangeOf(entity, Nio::ConstraintType::membership), static_cast<int>(userMembership));
}

bool IsMeetAllConstraints(const ConstrainableEntity& entity, std::int64_t userLevel, Membership userMembership) {
  return IsMeetLevelConstraints(entity, userLevel) && IsMeetMembershipConstraints(entity, userMembership);
}

std::optional<Range> GetRequiredLevelRange(const ConstrainableEntity& entity) {
  return RangeOf(entity, Nio::ConstraintType::level);
}

std::pair<Membership, Membership> GetRequiredMembershipRange(const ConstrainableEntity& entity) {
  const std::optional<Range> range = RangeOf(entity, Nio::ConstraintType::membership);
  // None stands for "no constraint" here. It cannot be mistaken for a real bound, since
  // MembershipAt returns at least Guest.
  if (!range) return {Membership::None, Membership::None};
  return {MembershipAt(range->first), MembershipAt(range->second)};
}

UtcTime GetLimitResetDateTime(const Bundle& bundle) {
  return UtcTime(std::chrono::seconds(IsLimited(bundle) ? bundle.PurchaseLimit->resetDate : 0));
}

}  // namespace CV::Framework::Shop::Data::Constraints
