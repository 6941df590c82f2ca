/*
 * Numbers four card types from 1, so zero names none of them.
 */
#pragma once

#include "platform/reflection/Describe.h"

namespace Plumtide::Services::Lobby::Domain {

enum class CardType { Basic = 1, Silver, Gold, Diamond };
DESCRIBE_ENUM(CardType, Basic, Silver, Gold, Diamond)

}  // namespace Plumtide::Services::Lobby::Domain
