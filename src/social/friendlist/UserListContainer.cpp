/*
 * Keeps a list of users in a reactive dictionary and mirrors it as recycled rows under a title and
 * a spacer. Calls on the controller change the model, whose dictionary tells the view which rows
 * to add or take away; filtering goes straight to the view and leaves the model alone. Rows need a
 * template that loads in the background, so an added user waits for it and is looked up in the
 * model again before getting a row. The factory ties the three together and keeps the controller
 * until the window closes.
 */
#include "social/friendlist/UserListContainer.h"

#include <algorithm>
#include <ranges>

#include "framework/assets/ComponentFactory.h"
#include "framework/core/pools/ComponentExpandablePool.h"
#include "platform/core/EngineLog.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Strings.h"
#include "social/friendlist/FriendListElement.h"

namespace CV::Framework::FriendList {

// The model.

void UserListContainerModel::Clear() {
  // Works on a copy of the keys, since the removals change the dictionary that is being emptied.
  std::vector<int> keys = _userList.Keys();
  for (const int key : keys | std::views::reverse) RemoveFromList(key);
  _userList.Clear();
}

void UserListContainerModel::AddToList(int userId, UserPtr user) {
  // The property stays and takes the new record, so a row that holds it need not be made again.
  // The notice is forced because the same User object may come back with changed fields, which
  // comparing pointers would miss.
  if (const UserProperty* property = _userList.Find(userId); property && *property) {
    (*property)->SetAndForceNotify(std::move(user));
    return;
  }
  _userList.Set(userId, std::make_shared<ReactiveProperty<UserPtr>>(std::move(user)));
}

void UserListContainerModel::UpdateListElement(int userId, UserPtr user) {
  // An unknown id is ignored, unlike in AddToList, so a late update does not bring back a user who
  // was removed.
  if (const UserProperty* property = _userList.Find(userId); property && *property) {
    (*property)->SetAndForceNotify(std::move(user));
  }
}

void UserListContainerModel::RemoveFromList(int userId) { _userList.Remove(userId); }

void UserListContainerModel::SortUsers(const UserComparison& comparison) {
  std::vector<UserPtr> users;
  for (const auto& [id, property] : _userList) {
    if (property && **property) users.push_back(**property);
  }
  // The comparison must be strict, false for two equal users. The sort is not stable, so the order
  // among equals may change.
  std::ranges::sort(users, [&](const UserPtr& a, const UserPtr& b) { return comparison(*a, *b); });
  // The view appends rows as users are added, so emptying the list and adding them again is what
  // gives the new order.
  Clear();
  for (const UserPtr& user : users) AddToList(user->UserId, user);
}

// The title.

void UserListTitle::SetTitle(const std::string& newTitle) {
  if (!_titleText) return EngineLog::Error("UserListTitle: _titleText ref is missing!");
  if (newTitle.empty()) return;
  // The key, so that the title follows a change of language.
  _titleText->SetTextKey(newTitle);
}

// The view.

void UserListContainerView::Awake() {
  AbstractUserListContainerView::Awake();
  DisableIfEmpty();
}

// Users already in the model get no row here, so it has to come empty, as the factory hands it
// over.
void UserListContainerView::Init(std::shared_ptr<IUserListContainerModel> model) {
  _modelSubscriptions.Renew();
  _model = std::move(model);
  const auto& users = _model->UserList();
  users.Added.Subscribe(_modelSubscriptions, [this](const auto& added) { AddUser(added.Key, added.Value); });
  users.Removed.Subscribe(_modelSubscriptions, [this](const auto& removed) { RemoveUser(removed.Key); });
  users.Reset.Subscribe(_modelSubscriptions, [this] { Clear(); });
  users.Replaced.Subscribe(_modelSubscriptions,
                           [this](const auto& change) { UpdateUser(change.Key, change.NewValue); });
  // PrepareRows sets the template before its first wait, so another Init does not start the
  // loading twice.
  if (!_rowTemplate) PrepareRows();
  DisableIfEmpty();
}

// The first row comes from the factory, the others are copies of its template.
Task<> UserListContainerView::PrepareRows() {
  _rowTemplate = Template::Load(FriendListElementPath);
  const Ref<UserListElement> sample =
      co_await _componentFactory->Create<UserListElement>(FriendListElementPath, &GetNode());
  if (!sample) co_return;
  auto pool = Make<Core::Pool::ComponentExpandablePool<UserListElement>>(
      Callback<Ref<UserListElement>()>(this, [this] { return MakeRow(); }));
  pool->Put(sample);
  ListController::Init(std::make_shared<UI::VirtualList::PoolWrapper<UserListElement, UserListEntry>>(pool));
  // Set last, because the AddUser calls waiting for it go on to use the list, which needs its pool
  // by then.
  _rowsReady = true;
}

Ref<UserListElement> UserListContainerView::MakeRow() {
  const Ref<Node> node = _rowTemplate.Instantiate(&GetNode());
  return node ? node->GetComponentInChildren<UserListElement>() : Ref<UserListElement>();
}

Task<> UserListContainerView::AddUser(int key, UserProperty property) {
  // Set before the loading starts, so that several users added at once still bring one title and
  // one spacer.
  if (!_hasTitle) {
    _hasTitle = true;
    AddTitleAndEmptySpace();
  }
  if (!_rowsReady) co_await WaitUntil([this] { return _rowsReady; });
  // The user may have left, or come again, while the rows were being made: a late row would stay for ever.
  const UserProperty* current = _model ? _model->UserList().Find(key) : nullptr;
  if (current == nullptr || *current == nullptr) co_return;
  // A user who left and came again has a new property, and the one passed in may be the old one.
  property = *current;
  const auto known = std::ranges::find(_users, key, &UserListEntry::UserId);
  // If user 7 is added, removed and added again before the rows are ready, two calls wait here for
  // the same key. The first makes the entry, the second finds it and just refreshes it.
  if (known != _users.end()) {
    (*known)->User = property;
    NotifyUpdate(*known);
  } else {
    const auto entry = std::make_shared<UserListEntry>(key, std::move(property));
    _users.push_back(entry);
    AddItem(entry);
  }
  ReorderElements();
  DisableIfEmpty();
}

void UserListContainerView::RemoveUser(int key) {
  const auto known = std::ranges::find(_users, key, &UserListEntry::UserId);
  if (known != _users.end()) {
    // Taken out before the erase, which makes the iterator invalid; the entry is still needed to
    // find its row.
    std::shared_ptr<UserListEntry> entry = std::move(*known);
    _users.erase(known);
    // An entry hidden by the filter is in _users but not in the list's data, so there is no item
    // to remove.
    if (std::ranges::find(Data(), entry) != Data().end()) RemoveItem(entry);
  }
  DisableIfEmpty();
}

void UserListContainerView::UpdateUser(int key, UserProperty property) {
  // A row that is still being made takes the new record when it comes.
  const auto known = std::ranges::find(_users, key, &UserListEntry::UserId);
  if (known == _users.end()) return;
  (*known)->User = std::move(property);
  NotifyUpdate(*known);
}

void UserListContainerView::Clear() {
  _users.clear();
  // Until the rows are ready the list has no pool, and no entry can have reached it.
  if (_rowsReady) Fill({});
}

void UserListContainerView::AddTitleAndEmptySpace() {
  if (*_autoAddTitle) AddTitle();
  if (*_autoAddEmptySpace) AddEmptySpace();
  ReorderElements();
}

Task<> UserListContainerView::AddTitle() {
  const Ref<Node> parent = _titleRoot ? _titleRoot.Get() : &GetNode();
  const Ref<UserListTitle> title = co_await _componentFactory->Create<UserListTitle>(UserListTitlePrefabPath, parent);
  if (!title) co_return EngineLog::Error("UserListContainerView:  title element is null");
  // The title may finish loading after the first rows are in place, so it is moved to the front.
  title->GetNode().SetAsFirstSibling();
  title->SetTitle(*_containerName);
  _title = title;
}

Task<> UserListContainerView::AddEmptySpace() {
  const Ref<Node> parent = _bottomRoot ? _bottomRoot.Get() : &GetNode();
  const Ref<Node> space = co_await _componentFactory->Create(UserListEmptyPrefabPath, parent);
  if (!space) co_return EngineLog::Error("UserListContainerView:  emptySpace element is null");
  _bottomElements.insert(_bottomElements.begin(), space);
  ReorderElements();
}

void UserListContainerView::ReorderElements() {
  if (!_bottomRoot) return;
  const int count = static_cast<int>(_bottomRoot->Children().size());
  const int bottom = static_cast<int>(_bottomElements.size());
  for (int i = 0; i < bottom; ++i) {
    // Puts the spacers behind the rows in their own order: with 6 children and 2 spacers they go
    // to indices 4 and 5.
    if (_bottomElements[i]) _bottomElements[i]->SetSiblingIndex(count - bottom + i);
  }
}

void UserListContainerView::DisableIfEmpty() {
  // Counts the model's users, not the rows, so a list whose rows are still loading or filtered out
  // stays on.
  if (*_autoDisableWhenEmpty) SetActive(_model && _model->UserList().Count() > 0);
}

void UserListContainerView::FilterUsers(const std::string& filter) {
  const std::string wanted = ToLower(filter);
  // An entry without a record counts as having an empty name. The filter "AN" becomes "an" and
  // keeps "Anna", whose name is compared as "anna".
  for (const auto& entry : _users)
    entry->Hidden = !Contains(ToLower(entry->User && **entry->User ? (**entry->User)->UserName : ""), wanted);
  ShowVisibleEntries();
}

void UserListContainerView::ClearFilter() {
  for (const auto& entry : _users) entry->Hidden = false;
  ShowVisibleEntries();
}

void UserListContainerView::ShowVisibleEntries() {
  if (!_rowsReady) return;
  std::vector<std::shared_ptr<UserListEntry>> shown;
  for (const auto& entry : _users) {
    if (!entry->Hidden) shown.push_back(entry);
  }
  Fill(std::move(shown), true);
}

void UserListContainerView::SortUser(const UserComparison& comparison) {
  if (_model) _model->SortUsers(comparison);
}

int UserListContainerView::ShownRowCount() const {
  int shown = 0;
  for (std::size_t i = 0; i < Data().size(); ++i) shown += NodeAt(static_cast<int>(i)) ? 1 : 0;
  return shown;
}

// The controller.

void UserListContainerController::SetActive(bool on) {
  if (_view) _view->SetActive(on);
}

// The model takes its users away one by one, and the list would show the rows that stay anew after each: the view
// lets go of them all first, so that a long list is not shown again and again while it goes.
void UserListContainerController::Clear() {
  if (_view) _view->Clear();
  // The view's entries are gone by now, so RemoveUser finds none of them and leaves the list
  // alone.
  _model->Clear();
}

void UserListContainerController::FilterUsers(const std::string& filter) {
  if (_view) _view->FilterUsers(filter);
}

void UserListContainerController::ClearFilter() {
  if (_view) _view->ClearFilter();
}

// The factory.

std::shared_ptr<UserListContainerController> UserListContainerFactory::Create(Ref<UserListContainerView> view) {
  if (!view) {
    EngineLog::Error("UserListContainerFactory: Unable to create container, view is null!");
    return nullptr;
  }
  auto model = std::make_shared<UserListContainerModel>();
  auto controller = std::make_shared<UserListContainerController>(model, view);
  // Kept here as well as by the caller, so that closing the window clears the list even if the
  // caller does nothing.
  _disposable.Keep(controller);
  view->Init(model);
  return controller;
}

}  // namespace CV::Framework::FriendList
