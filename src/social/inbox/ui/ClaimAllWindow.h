/*
 * Builds a confirmation dialog from a view, a controller and an empty model, and makes it known to
 * the window system. At Initialize the mapper registers a callback that asks the factory for the
 * view. A click then travels from the view's event to the controller's event of the same name,
 * where code outside the dialog can pick it up.
 */
#pragma once

// The question before the inbox claims every reward: one claim button, and the window's own close.

#include "engine/core/PtdFactory.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Core {
class IWindowRegistration;
}

namespace CV::Framework::Inbox {

class ClaimAllWindowModel final : public Core::WindowSystem::Windows::WindowModel {};

class ClaimAllWindowView final : public Core::WindowSystem::Windows::WindowView<ClaimAllWindowModel> {
 public:
  void ApplyRewardsAmount() {}

  Event<> OnClaimButtonClick;

 private:
  void OnStartEvent() override;

  Wired<Button> _claimButton{this, "claimButton", nullptr};
};

class ClaimAllWindowController final
    : public Core::WindowSystem::Windows::WindowController<ClaimAllWindowView, ClaimAllWindowModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }

  // Public so that outside code can act on the click; the controller claims nothing itself.
  Event<> OnClaimButtonClick;

 private:
  void OnApplyView(ClaimAllWindowView& view) override;
  // Drops the subscription to the view's event that OnApplyView put in this scope.
  void OnDispose() override { _viewEvents.Renew(); }

  Scope _viewEvents{this};
};

class IClaimAllWindowFactory {
 public:
  virtual ~IClaimAllWindowFactory() = default;

  // A virtual method cannot be a template, so CreateView returns the common view type and this
  // wrapper narrows it to T. The result is null if no view was made.
  template <class T>
  Task<Ref<T>> CreateClaimAllWindow(Ref<Node> parent) {
    const Ref<ClaimAllWindowView> view = co_await CreateView(std::move(parent));
    co_return dynamic_cast<T*>(view.Get());
  }

 protected:
  virtual Task<Ref<ClaimAllWindowView>> CreateView(Ref<Node> parent) = 0;
};

class ClaimAllWindowFactory final : public Plumtide::Engine::Core::PtdFactory, public IClaimAllWindowFactory {
 public:
  DESCRIBE_BASES(ClaimAllWindowFactory, PtdFactory, IClaimAllWindowFactory)
  static constexpr const char* InboxWindowPath = "Inbox/InboxClaimAllDialog.prefab";

 private:
  Task<Ref<ClaimAllWindowView>> CreateView(Ref<Node> parent) override;
};

class IClaimAllWindowMapper {
 public:
  virtual ~IClaimAllWindowMapper() = default;
};

class ClaimAllWindowMapper final : public Object, public IClaimAllWindowMapper, public IInitializable {
 public:
  DESCRIBE_BASES(ClaimAllWindowMapper, IClaimAllWindowMapper, IInitializable)

  void Initialize() override { Register(); }

 private:
  void Register();

  Inject<Core::IWindowRegistration> _windowRegistration;
  Inject<IClaimAllWindowFactory> Factory;
};

}  // namespace CV::Framework::Inbox
