#pragma once

namespace Platform {}

// The platform's vocabulary (Object, Task, Inject, Node, ...) is used unqualified by everything above it.
namespace CV {
using namespace Platform;
}
namespace Plumtide {
using namespace Platform;
}
