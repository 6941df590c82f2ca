#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

#include "framework/core/Namespaces.h"
#include "platform/core/Callback.h"

namespace CV::Framework::Core::Pool {

/// Items for reuse. T is a handle, such as a `shared_ptr` or a `Ref`; an empty one stands for no item.
template <class T>
class IPool {
 public:
  virtual ~IPool() = default;

  /// How many items are free.
  virtual int Size() const = 0;
  virtual T Get() = 0;
  virtual void Put(T item) = 0;
  virtual void Clear() = 0;
};

/// The base of the pools: a queue of free items, and hooks for what happens to them.
template <class T>
class Pool : public IPool<T> {
 public:
  int Size() const override { return static_cast<int>(_container.size()); }

  /// An item that is free already is left alone.
  void Put(T item) override {
    if (!item || std::ranges::find(_container, item) != _container.end()) return;
    _container.push_back(item);
    OnPut(item);
  }

  void Clear() override {
    OnClear();
    _container.clear();
  }

 protected:
  virtual T CreateItem() = 0;
  virtual void OnPut(const T&) {}
  virtual void OnGet(const T&) {}
  virtual void OnCreated(const T&) {}
  virtual void OnClear() {}

  const std::deque<T>& Container() const { return _container; }

  /// From a constructor, this reaches the hooks of that class and of its bases only.
  void AddNewItems(int count) {
    for (int i = 0; i < count; ++i) {
      const T item = CreateItem();
      if (!item) return;
      Put(item);
      OnCreated(item);
    }
  }

  T GetOrCreate() {
    // A free item may have been destroyed meanwhile, as a view is with its scene.
    while (!_container.empty() && !_container.front()) _container.pop_front();
    if (_container.empty()) AddNewItems(1);
    if (_container.empty()) return {};
    T item = std::move(_container.front());
    _container.pop_front();
    OnGet(item);
    return item;
  }

 private:
  std::deque<T> _container;
};

/// Makes another item whenever none is free.
template <class T>
class ExpandablePool : public Pool<T> {
 public:
  using CreatorDelegate = Callback<T()>;

  explicit ExpandablePool(CreatorDelegate creator, int preCreation = 0) : _itemCreator(std::move(creator)) {
    this->AddNewItems(preCreation);
  }

  T Get() override { return this->GetOrCreate(); }

 protected:
  T CreateItem() override { return _itemCreator(); }

 private:
  CreatorDelegate _itemCreator;
};

/// Makes no more than `maxItem` items between two calls of Clear.
template <class T>
class NonExpandablePool : public ExpandablePool<T> {
 public:
  NonExpandablePool(Callback<T()> creator, int maxItem, int preCreation = 0)
      : ExpandablePool<T>(std::move(creator)), _maxItem(maxItem) {
    if (maxItem < preCreation) throw std::invalid_argument("Max items less then preCreation items.");
    this->AddNewItems(preCreation);
  }

 protected:
  T CreateItem() override { return _createdCount < _maxItem ? ExpandablePool<T>::CreateItem() : T(); }
  void OnCreated(const T&) override { ++_createdCount; }
  void OnClear() override { _createdCount = 0; }

 private:
  int _maxItem;
  int _createdCount = 0;
};

}  // namespace CV::Framework::Core::Pool
