#pragma once

#include "platform/core/Namespaces.h"

namespace CV::Framework::Core {}
namespace CV::Framework::Core::Logger {}
namespace CV::Framework::Core::Signals::Domain {}
namespace CV::Framework::Core::WindowSystem {}
namespace CV::Framework::Network {}
namespace CV::Framework::SharedModels::User {}
namespace CV::Framework::SharedSignals::LoginSignals {}
namespace CV::Framework::SharedSignals::UserSignals {}
namespace CV::Framework::Network::Messages::Domain::Notify {}
namespace CV::Framework::Network::Messages::Domain::Sync {}
namespace CV::Framework::PlatformNetClient::Messaging::Messages {}

// Like the platform's, the vocabulary of the core, its log, the message bus and the window manager (CVLog, Signal,
// MessageSync, IWindowManager, WindowLayer, ...) is used unqualified by everything above it. It is listed
// once, and the list is nominated into both CV and Plumtide (a namespace nominated brings along what it nominates).
namespace CV::Framework::Vocabulary {
using namespace ::CV::Framework::Core;
using namespace ::CV::Framework::Core::Logger;
using namespace ::CV::Framework::Core::Signals;
using namespace ::CV::Framework::Core::Signals::Domain;
using namespace ::CV::Framework::Core::WindowSystem;
using namespace ::CV::Framework::Network;
using namespace ::CV::Framework::Network::Messages;
using namespace ::CV::Framework::Network::Messages::Domain;
using namespace ::CV::Framework::Network::Messages::Domain::Notify;
using namespace ::CV::Framework::Network::Messages::Domain::Sync;
using namespace ::CV::Framework::PlatformNetClient::Messaging::Messages;
using namespace ::CV::Framework::SharedModels::User;
using namespace ::CV::Framework::SharedSignals::LoginSignals;
using namespace ::CV::Framework::SharedSignals::UserSignals;
}  // namespace CV::Framework::Vocabulary

namespace CV {
using namespace Framework::Vocabulary;
}  // namespace CV
namespace Plumtide {
using namespace CV::Framework::Vocabulary;
}  // namespace Plumtide
