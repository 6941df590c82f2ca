#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Core::WindowSystem::Animation {

/// A view, as its transition reports to it.
class ITransitionHandler {
 public:
  virtual ~ITransitionHandler() = default;

  virtual void OnShowBegin() = 0;
  virtual void OnShowEnd() = 0;
  virtual void OnHideBegin() = 0;
  virtual void OnHideEnd() = 0;
};

/// Animates a view in and out. A hide must report its end whatever happens, as the window manager waits for it.
class ITransitionController : public virtual IDisposable {
 public:
  virtual void Init(ITransitionHandler& transitionHandler) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace CV::Framework::Core::WindowSystem::Animation
