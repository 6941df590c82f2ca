/*
 * Splits the window into a model of two flags, a view with the buttons and the list, and a
 * controller that joins them to the inbox service. Data comes in through the controller, which
 * fills the list and sets the flags; the view watches the flags and enables its buttons by them.
 * Clicks go the other way, as view events that the controller answers. At Initialize the mapper
 * registers a callback through which the factory creates the view.
 */
#pragma once

// The inbox window: the player's mails, newest first, with claim-all and delete-all. It follows the inbox service's
// signals while it is open.

#include <memory>
#include <vector>

#include "engine/core/PtdFactory.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/container/Lifecycle.h"
#include "social/inbox/ui/MailControllerView.h"
#include "ui/lists/ListController.h"

namespace CV::Framework::Core {
class IWindowRegistration;
}  // namespace CV::Framework::Core
namespace CV::Framework::Core::Signals {
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::Inbox {

class InboxWindowModel : public Core::WindowSystem::Windows::WindowModel {
 public:
  // Both flags are written by the controller's UpdateButtons and decide whether the matching
  // button can be pressed.
  ReactiveProperty<bool> HasClaimableMails;
  ReactiveProperty<bool> HasDeletableMails;
};

/// The mails shown, newest first; mails of the same date in the order they came.
class InboxVirtualList : public UI::VirtualList::ListController<InboxMail, MailControllerView> {
 public:
  void Add(InboxMailPtr mail);
  /// An id that the list lacks changes nothing.
  void Remove(std::int64_t id);
  // Refers to the live list, so iterators into it must not be kept across Add or Remove.
  const std::vector<InboxMailPtr>& Mails() const { return _mails; }

  // Raised once the row has its final width and scale, so a subscriber can rely on its size.
  Event<Ref<MailControllerView>> OnItemAppeared;
  Event<Ref<MailControllerView>> OnItemDisappeared;

 protected:
  void OnItemBecomeVisible(MailControllerView& row) override;
  void OnItemBecomeInvisible(MailControllerView& row) override { OnItemDisappeared.Raise(&row); }
  virtual void SortMails();

 private:
  std::vector<InboxMailPtr> _mails;
};

class InboxWindowView : public Core::WindowSystem::Windows::WindowView<InboxWindowModel> {
 public:
  // The list and the container are dereferenced without a test, so the template must supply both.
  InboxVirtualList& MailList() const { return *_mailList; }
  Node& Container() const { return *_container; }
  // The buttons are handed out as pointers because they may be absent; the view tests each one
  // before use.
  Button* CloseButton() const { return _closeButton.Get(); }
  Button* ClaimAllButton() const { return _claimAllButton.Get(); }
  Button* DeleteAllButton() const { return _deleteAllButton.Get(); }

  Event<> OnCloseButtonClick;
  Event<> OnClaimAllButtonClick;
  Event<> OnDeleteAllButtonClick;

 protected:
  void Awake() override;
  void OnApplyModel(InboxWindowModel& model) override;
  virtual void UpdateClaimAllButton(bool claimable);
  virtual void UpdateDeleteAllButton(bool deletable);

 private:
  Wired<Button> _closeButton{this, "closeButton", nullptr};
  Wired<Button> _claimAllButton{this, "claimAllButton", nullptr};
  Wired<Button> _deleteAllButton{this, "deleteAllButton", nullptr};
  Wired<InboxVirtualList> _mailList{this, "mailList"};
  Wired<Node> _container{this, "container"};
  // Holds the flag subscriptions that OnApplyModel makes.
  Scope _modelSubscriptions{this};
};

class InboxWindowController : public Core::WindowSystem::Windows::WindowController<InboxWindowView, InboxWindowModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 protected:
  void OnApplyView(InboxWindowView& view) override;
  void OnCloseView(InboxWindowView& view) override;
  void OnDispose() override;

  virtual void OnDeleteAllButtonClick();
  virtual void OnClaimAllButtonClick();
  // Asked only when a mail is about to be added. A mail marked as deleted while it is listed stays
  // there until a RemovedMailSignal names it.
  virtual bool IsMailDisplayable(const InboxMail& mail) const { return !*mail.HasBeenDeleted; }

  void UpdateButtons();

  Inject<IInboxService> InboxService;
  Inject<IInboxServiceModel> InboxServiceModel;
  Inject<Core::Signals::ISignalSubscriber> SignalSubscriber;
  Inject<IMailFactoryManager> MailFactoryManager;
  // Lasts until OnDispose, while _opened is renewed at each close; a subscription that must
  // survive closing belongs here.
  Scope Subscriptions{this};

 private:
  void AddMail(const InboxMailPtr& mail);

  Scope _opened{this};
};

class IInboxWindowFactory {
 public:
  virtual ~IInboxWindowFactory() = default;

  /// None, after an error line, when the template is missing.
  template <class T>
  Task<Ref<T>> CreateInboxWindowView(Ref<Node> parent) {
    const Ref<InboxWindowView> view = co_await CreateView(std::move(parent));
    // A view that exists but is not a T also comes back as null, in that case without a log line.
    co_return dynamic_cast<T*>(view.Get());
  }

 protected:
  // The step that a concrete factory supplies; the public template awaits it and narrows the type.
  virtual Task<Ref<InboxWindowView>> CreateView(Ref<Node> parent) = 0;
};

class InboxWindowFactory : public Plumtide::Engine::Core::PtdFactory, public IInboxWindowFactory {
 public:
  DESCRIBE_BASES(InboxWindowFactory, PtdFactory, IInboxWindowFactory)

  virtual std::string InboxWindowPath() const { return "Inbox/PopupInbox.prefab"; }

 protected:
  Task<Ref<InboxWindowView>> CreateView(Ref<Node> parent) override;
};

// Does its work once, at Initialize, and must stay alive afterwards because the registered
// callback uses its Factory.
class InboxWindowMapper : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(InboxWindowMapper, IInitializable)

  void Initialize() override { Register(); }

 protected:
  virtual void Register();

  Inject<Core::IWindowRegistration> WindowRegistration;
  Inject<IInboxWindowFactory> Factory;
};

}  // namespace CV::Framework::Inbox
