#pragma once

// One titled list of users in a tab of the friend list window, such as the incoming requests or the search results.
// Its rows are recycled: only those near the viewport have a view.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/assets/ComponentFactory.h"
#include "framework/core/factories/Factory.h"
#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Label.h"
#include "social/friendlist/KeptUntilWindowCloses.h"
#include "social/friends/domain/User.h"
#include "ui/lists/ListController.h"

namespace CV::Framework::FriendList {

using Friends::User;
using Friends::UserPtr;
using UserProperty = std::shared_ptr<ReactiveProperty<UserPtr>>;
using UserComparison = std::function<bool(const User&, const User&)>;

/// What a row of a user list shows: the user's current record, which the row follows.
struct UserListEntry final : UI::ItemListContainer::IItemModel {
  UserListEntry(int userId, UserProperty user) : UserId(userId), User(std::move(user)) {}
  std::string GetId() const override { return std::to_string(UserId); }

  const int UserId;
  UserProperty User;
  /// Left out by the filter that was set last.
  bool Hidden = false;
};

class UserListElement;

class IUserListContainerModel {
 public:
  virtual ~IUserListContainerModel() = default;

  virtual const ReactiveDictionary<int, UserProperty>& UserList() const = 0;
  virtual void Clear() = 0;
  virtual void AddToList(int userId, UserPtr user) = 0;
  virtual void UpdateListElement(int userId, UserPtr user) = 0;
  virtual void RemoveFromList(int userId) = 0;
  virtual void SortUsers(const UserComparison& comparison) = 0;
};

class UserListContainerModel final : public IUserListContainerModel {
 public:
  const ReactiveDictionary<int, UserProperty>& UserList() const override { return _userList; }
  /// Removes the users last added first, then raises one reset.
  void Clear() override;
  /// A user that is there already is set again, which redraws its row.
  void AddToList(int userId, UserPtr user) override;
  void UpdateListElement(int userId, UserPtr user) override;
  void RemoveFromList(int userId) override;
  /// Makes every row again, in the new order.
  void SortUsers(const UserComparison& comparison) override;

 private:
  ReactiveDictionary<int, UserProperty> _userList;
};

class IUserListContainerController {
 public:
  virtual ~IUserListContainerController() = default;

  virtual void SetActive(bool on) = 0;
  virtual void Clear() = 0;
  virtual void FilterUsers(const std::string& filter) = 0;
  virtual void ClearFilter() = 0;
  virtual void AddToList(int userId, UserPtr user) = 0;
  virtual void UpdateListElement(int userId, UserPtr user) = 0;
  virtual void RemoveFromList(int userId) = 0;
  /// Counts also the users whose rows are still being made.
  virtual int GetUsersCount() const = 0;
  virtual void SortUsers(const UserComparison& comparison) = 0;
};

class IUserListContainerView {
 public:
  virtual ~IUserListContainerView() = default;

  virtual void FilterUsers(const std::string& filter) = 0;
  virtual void ClearFilter() = 0;
  virtual void SortUser(const UserComparison& comparison) = 0;
};

class AbstractUserListContainerView : public UI::VirtualList::ListController<UserListEntry, UserListElement>,
                                      public IUserListContainerView {};

/// The title row of a user list.
class UserListTitle final : public Component {
 public:
  /// The key's text; an empty key leaves the title as it is.
  void SetTitle(const std::string& newTitle);

 private:
  Wired<Label> _titleText{this, "titleText", nullptr};
};

/// Shows a container's users, with a title and a spacer that come with the first user. Besides the list's own fields,
/// a template may give it `titleRoot` and `bottomRoot`, where those go; else they go under its own node.
class UserListContainerView final : public AbstractUserListContainerView {
 public:
  static constexpr const char* FriendListElementPath = "FriendList/FriendListElement.prefab";
  static constexpr const char* UserListTitlePrefabPath = "FriendList/ItemTitle.prefab";
  static constexpr const char* UserListEmptyPrefabPath = "FriendList/ItemEmpty.prefab";

  void Init(std::shared_ptr<IUserListContainerModel> model);

  /// Shows only the rows whose user's name holds the text, in any case. Rows added later are shown.
  void FilterUsers(const std::string& filter) override;
  void ClearFilter() override;
  void SortUser(const UserComparison& comparison) override;

  /// The rows that have a view now, for tests and benchmarks.
  int ShownRowCount() const;
  /// Lets go of every row at once, as the model's reset does.
  void Clear();

 private:
  void Awake() override;
  void OnEnable() override { DisableIfEmpty(); }
  void OnDestroy() override { _modelSubscriptions.End(); }

  Task<> AddUser(int key, UserProperty property);
  void RemoveUser(int key);
  void UpdateUser(int key, UserProperty property);
  void AddTitleAndEmptySpace();
  Task<> AddTitle();
  Task<> AddEmptySpace();
  void ReorderElements();
  void DisableIfEmpty();
  void ShowVisibleEntries();
  Task<> PrepareRows();
  Ref<UserListElement> MakeRow();

  Inject<AssetsManager::IComponentFactory> _componentFactory;
  Wired<bool> _autoDisableWhenEmpty{this, "autoDisableWhenEmpty", false};
  Wired<std::string> _containerName{this, "containerName", ""};
  Wired<bool> _autoAddTitle{this, "autoAddTitle", true};
  Wired<bool> _autoAddEmptySpace{this, "autoAddEmptySpace", true};
  Wired<Node> _titleRoot{this, "titleRoot", nullptr};
  Wired<Node> _bottomRoot{this, "bottomRoot", nullptr};

  /// In the order the users came.
  std::vector<std::shared_ptr<UserListEntry>> _users;
  std::vector<Ref<Node>> _bottomElements;
  Ref<UserListTitle> _title;
  std::shared_ptr<IUserListContainerModel> _model;
  Template _rowTemplate;
  bool _rowsReady = false;
  bool _hasTitle = false;
  Scope _modelSubscriptions{this};
};

class UserListContainerController final : public IUserListContainerController, public IDisposable {
 public:
  UserListContainerController(std::shared_ptr<IUserListContainerModel> model, Ref<UserListContainerView> view)
      : _model(std::move(model)), _view(std::move(view)) {}

  void SetActive(bool on) override;
  void Clear() override;
  void FilterUsers(const std::string& filter) override;
  void ClearFilter() override;
  void AddToList(int userId, UserPtr user) override { _model->AddToList(userId, std::move(user)); }
  void UpdateListElement(int userId, UserPtr user) override { _model->UpdateListElement(userId, std::move(user)); }
  void RemoveFromList(int userId) override { _model->RemoveFromList(userId); }
  int GetUsersCount() const override { return _model->UserList().Count(); }
  void SortUsers(const UserComparison& comparison) override { _model->SortUsers(comparison); }
  void Dispose() override { Clear(); }

 private:
  std::shared_ptr<IUserListContainerModel> _model;
  Ref<UserListContainerView> _view;
};

class IUserListContainerFactory {
 public:
  virtual ~IUserListContainerFactory() = default;

  /// None, after an error line, without a view.
  virtual std::shared_ptr<UserListContainerController> Create(Ref<UserListContainerView> view) = 0;
};

/// Makes the lists of each opening of a friend list window, and clears them when it closes.
class UserListContainerFactory final : public Core::Factory, public IUserListContainerFactory, public IDisposable {
 public:
  DESCRIBE_BASES(UserListContainerFactory, Factory, IUserListContainerFactory)

  std::shared_ptr<UserListContainerController> Create(Ref<UserListContainerView> view) override;
  void Dispose() override { _disposable.StopFollowing(); }
  void Clear() { _disposable.DisposeAll(); }

 private:
  void OnInjected() override { _disposable.Follow(*_signalSubscriber); }

  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  KeptUntilWindowCloses<UserListContainerController> _disposable{this};
};

}  // namespace CV::Framework::FriendList
