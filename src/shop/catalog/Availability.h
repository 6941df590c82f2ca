#pragma once

// Who may see or buy a node of the catalog, and how often.

#include <optional>
#include <utility>

#include "platform/core/Time.h"
#include "shop/catalog/domain/ShopEntities.h"

namespace CV::Framework::Shop {

enum class Membership { None = 0, Guest = 100, Normal = 200, Vip = 300, SVip = 400, Admin = 500, Employee = 600 };
DESCRIBE_ENUM(Membership, None, Guest, Normal, Vip, SVip, Admin, Employee)

}  // namespace CV::Framework::Shop

namespace CV::Framework::Shop::Data::Constraints {

using Entities::Bundle;
using Entities::ConstrainableEntity;

bool IsMeetLevelConstraints(const ConstrainableEntity& entity, std::int64_t userLevel);
bool IsMeetMembershipConstraints(const ConstrainableEntity& entity, Membership userMembership);
bool IsMeetAllConstraints(const ConstrainableEntity& entity, std::int64_t userLevel, Membership userMembership);

/// The lowest and the highest that all constraints of the kind allow. None if there is no such constraint.
std::optional<std::pair<std::int64_t, std::int64_t>> GetRequiredLevelRange(const ConstrainableEntity& entity);
std::pair<Membership, Membership> GetRequiredMembershipRange(const ConstrainableEntity& entity);

inline bool IsLimited(const Bundle& bundle) { return bundle.PurchaseLimit.has_value(); }
inline bool IsLimitReached(const Bundle& bundle) { return IsLimited(bundle) && bundle.PurchaseLimit->value < 1; }
/// The Unix epoch for a bundle without a limit.
UtcTime GetLimitResetDateTime(const Bundle& bundle);

}  // namespace CV::Framework::Shop::Data::Constraints
