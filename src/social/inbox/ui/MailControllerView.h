#pragma once

// A row of the inbox window, and the pooled factories that make the rows of each kind from their templates.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/pools/ComponentExpandablePool.h"
#include "platform/assets/Template.h"
#include "platform/container/Inject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/inbox/IInboxService.h"
#include "ui/layout/CustomVerticalLayout.h"
#include "ui/lists/ListItemView.h"
#include "ui/timers/RichTimerText.h"

namespace CV::Framework::Inbox {

enum class MailPrefabType : std::int32_t { Default = 0, Reward = 1 };
DESCRIBE_ENUM(MailPrefabType, Default, Reward)

/// Shows one mail: its headline, a body that expands to its full height, the countdown to its expiry and the claim
/// and delete buttons. A row is used for one mail after another, so applying a mail first clears the last one.
class MailControllerView : public UI::VirtualList::ListItemView<InboxMail, MailControllerView> {
 public:
  virtual void ApplyMail(InboxMailPtr mail);
  virtual void Collapse();
  virtual void Expand();
  /// Measures the row again, in the state it is in.
  void Reset();
  virtual void Clear();
  /// Only replaces the mail.
  void ApplyMailData(InboxMailPtr mail) { _model = std::move(mail); }

  const InboxMailPtr& Mail() const { return _model; }
  bool IsExpanded() const { return _expanded; }

  MailPrefabType PrefabType = MailPrefabType::Default;
  /// The row's layout, found when a mail is applied.
  Ref<UI::CustomVerticalLayout> VerticalLayout;

 protected:
  void OnInit(InboxMail&) override { ApplyMail(Model); }
  void OnDestroy() override { Clear(); }

  virtual void OnExpand();
  virtual void OnCollapse();
  virtual void OnHasClaimedChanged(bool claimed);
  virtual void ClaimReward();
  virtual void DeleteMessageButtonClick() { DeleteMail(); }
  virtual void DeleteMail();
  virtual void OnMailRead();
  virtual void SetExpirationText(const InboxMail& mail);
  virtual void SetBodyCollapsedHeight() { SetBodyCollapsedHeight(1); }
  virtual void SetBodyCollapsedHeight(int lines);
  virtual void GreyOutIfNeeded() { SetGreyedOut(ShouldGreyOut()); }
  virtual bool ShouldGreyOut() const { return _model && *_model->Read; }
  virtual void SetGreyedOut(bool greyedOut);
  /// The format of the countdown for the time left.
  virtual UI::Timers::TimerTextBase::TemplateSelector GetTimerFormat() const { return &DefaultTimerFormat; }
  /// The text around the countdown, whose "{0}" takes the time; none for the time alone.
  virtual std::optional<std::string> GetTimerText() const { return std::nullopt; }

  static std::string DefaultTimerFormat(Seconds timeLeft);

  void RebuildLayout();
  Image* IconImage() const { return _iconImage.Get(); }
  Button* ClaimRewardButton() const { return _claimRewardButton.Get(); }
  void ShowDeleteButton(bool shown);

  Wired<Button> HideButton{this, "hideButton", nullptr};
  Wired<Button> ReadButton{this, "readButton", nullptr};
  Wired<Button> DeleteButton{this, "deleteButton", nullptr};
  Wired<Label> HeadLineText{this, "headLineText", nullptr};
  Wired<Label> BodyText{this, "bodyText", nullptr};
  Wired<Label> ExpirationDateText{this, "expirationDateText", nullptr};

  Inject<IInboxService> InboxService;
  /// The listeners of the claim button, which a derived row may end on its own.
  Scope ClaimListeners{this};

 private:
  void SetTextOf(Wired<Label>& text, const char* name, const std::string& value);
  void ShowTexts();
  void ReturnTimerText();

  Wired<Image> _iconImage{this, "iconImage", nullptr};
  Wired<Node> _greyPanel{this, "greyPanel", nullptr};
  Wired<Button> _claimRewardButton{this, "claimRewardButton", nullptr};
  Inject<UI::Timers::RichTimerTextPool> _timerTextPool;

  Ref<Node> _bodyRectTransform;
  bool _expanded = false;
  bool _needsToBeExpanded = false;
  float _initialBodyHeight = 0;
  std::shared_ptr<UI::Timers::RichTimerText> _tmpTimerText;
  InboxMailPtr _model;
  Scope _buttonListeners{this};
  Scope _disposables{this};
};

class IMailFactory {
 public:
  virtual ~IMailFactory() = default;

  virtual void Put(Ref<MailControllerView> row) = 0;
  /// The template's root; none if the template could not be loaded.
  virtual Ref<Node> GetItemRectTransform() = 0;
  virtual Ref<MailControllerView> Create(const InboxMail& mail, Ref<Node> parent) = 0;
};

/// Where the rows of one factory wait while no mail needs them.
class MailControllerViewPool final : public Core::Pool::ComponentExpandablePool<MailControllerView> {
 public:
  MailControllerViewPool(ComponentCreatorDelegate creator, Ref<Node> container)
      : ComponentExpandablePool(std::move(creator), nullptr), _container(std::move(container)) {}

  void SetParent(Ref<Node> parent) {
    ComponentExpandablePool::SetParent(parent);
    _parent = std::move(parent);
  }

 protected:
  void OnGet(const Ref<MailControllerView>& row) override;
  void OnPut(const Ref<MailControllerView>& row) override;

 private:
  Ref<Node> _container;
  Ref<Node> _parent;
};

/// Makes the rows of one kind from its template.
class MailFactory final : public Object, public IMailFactory {
 public:
  MailFactory(MailPrefabType type, std::string path);
  ~MailFactory() override;

  void Put(Ref<MailControllerView> row) override;
  Ref<Node> GetItemRectTransform() override;
  Ref<MailControllerView> Create(const InboxMail& mail, Ref<Node> parent) override;

 private:
  void LoadPrefab();
  Ref<MailControllerView> Instantiate(Ref<Node> parent);

  MailPrefabType _type;
  std::string _path;
  Template _prefab;
  std::shared_ptr<MailControllerViewPool> _pool;
  Ref<Node> _poolContainer;
  Ref<MailControllerView> _sample;
  /// Where new rows are made: the list's content, so that they take its width from the start.
  Ref<Node> _rowParent;
};

class IMailFactoryManager {
 public:
  virtual ~IMailFactoryManager() = default;
  virtual void Init(Ref<Node> container) = 0;
};

/// The rows of a list of mails, a factory for each kind.
template <class TPrefabType>
class MailFactoryManager : public Object,
                           public IMailFactoryManager,
                           public UI::VirtualList::IDynamicStorage<MailControllerView, InboxMail> {
 public:
  void Init(Ref<Node> container) override { _container = std::move(container); }

  Ref<MailControllerView> Get(const InboxMail& mail) override {
    return Factory(GetPrefabTypeForMail(mail)).Create(mail, _container);
  }

  void Put(Ref<MailControllerView> row) override {
    if (row) Factory(static_cast<TPrefabType>(row->PrefabType)).Put(row);
  }

  /// Every row starts at the height of the first kind's template, and tells the list of its own as it changes.
  UI::VirtualList::ItemTemplates GetItemsTransforms() override {
    IMailFactory& first = Factory(Enumerators<TPrefabType>.front().Value);
    // The sample row is made under the container, so that it has the width of the rows that it stands for.
    first.Put(first.Create(InboxMail(), _container));
    const Ref<Node> sample = first.GetItemRectTransform();
    if (!sample) return {};
    return {{typeid(InboxMail), sample}};
  }

  void PutItemsTransforms(const UI::VirtualList::ItemTemplates&) override {}

 protected:
  virtual TPrefabType GetPrefabTypeForMail(const InboxMail& mail) const = 0;
  virtual std::string GetPrefabPathForType(TPrefabType type) const = 0;

  /// From the constructor of the derived class, whose paths are known only then.
  void MakeFactories() {
    for (const auto& [type, name] : Enumerators<TPrefabType>) {
      _factories[type] = Make<MailFactory>(static_cast<MailPrefabType>(type), GetPrefabPathForType(type));
    }
  }

 private:
  IMailFactory& Factory(TPrefabType type) { return *_factories.at(type); }

  std::map<TPrefabType, std::shared_ptr<IMailFactory>> _factories;
  Ref<Node> _container;
  Ref<Node> _parent;
};

class DefaultMailFactoryManager : public MailFactoryManager<MailPrefabType> {
 public:
  DESCRIBE_BASES(DefaultMailFactoryManager, IMailFactoryManager)

  DefaultMailFactoryManager() { MakeFactories(); }

 protected:
  MailPrefabType GetPrefabTypeForMail(const InboxMail& mail) const override {
    return mail.Type == MailType::reward ? MailPrefabType::Reward : MailPrefabType::Default;
  }
  std::string GetPrefabPathForType(MailPrefabType type) const override {
    return type == MailPrefabType::Reward ? "Inbox/ItemRewardMessage.prefab" : "Inbox/ItemMessage.prefab";
  }
};

}  // namespace CV::Framework::Inbox
