#pragma once

namespace Plumtide::Social::Inbox {

/// Opens the game's inbox window, which the social feature binds in the scenes that have one.
class IInboxWindowOpener {
 public:
  virtual ~IInboxWindowOpener() = default;

  virtual void OpenInbox() = 0;
};

}  // namespace Plumtide::Social::Inbox
