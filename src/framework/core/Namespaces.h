#pragma once

#include "platform/core/Namespaces.h"

namespace CV::Framework::Core {}
namespace CV::Framework::Core::Logger {}
namespace CV::Framework::Network {}

// Like the platform's, the vocabulary of the core, its log and the message bus (CVLog, Signal, MessageSync,
// IClearable, ...) is used unqualified by everything above it.
namespace CV {
using namespace Framework::Core;
using namespace Framework::Core::Logger;
using namespace Framework::Network;
}  // namespace CV
namespace Plumtide {
using namespace CV::Framework::Core;
using namespace CV::Framework::Core::Logger;
using namespace CV::Framework::Network;
}  // namespace Plumtide
