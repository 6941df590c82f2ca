#pragma once

#include <algorithm>
#include <deque>

#include "framework/core/pools/Pool.h"
#include "platform/core/EngineLog.h"
#include "platform/scene/Component.h"

namespace Plumtide::Engine::Core::Pooling {

/// Components for reuse that take time to make.
template <class T>
class IAsyncComponentPool {
 public:
  virtual ~IAsyncComponentPool() = default;

  /// How many items are free.
  virtual int Size() const = 0;
  /// None if no item could be made.
  virtual Task<Ref<T>> Get() = 0;
  virtual void Put(Ref<T> item) = 0;
  virtual void Clear() = 0;
};

/// Parks its free items, inactive, under a parent. Comes from `Make`.
template <class T>
class AsyncComponentPool : public Object, public IAsyncComponentPool<T> {
 public:
  AsyncComponentPool(Callback<Task<Ref<T>>()> createDelegate, Callback<void(T&)> releaseDelegate,
                     Ref<Node> inActiveParent, int preCreation = 0)
      : _createDelegate(std::move(createDelegate)),
        _releaseDelegate(std::move(releaseDelegate)),
        _inActiveParent(std::move(inActiveParent)),
        _preCreation(preCreation) {}

  int Size() const override { return static_cast<int>(_container.size()); }

  Task<Ref<T>> Get() override {
    // A free item may have been destroyed with its scene.
    std::erase(_container, nullptr);
    if (_container.empty()) co_await AddNewItems(1);
    if (_container.empty()) co_return nullptr;

    const Ref<T> item = _container.front();
    _container.pop_front();
    item->GetNode().SetActive(true);
    co_return item;
  }

  void Put(Ref<T> item) override {
    if (!item || std::ranges::count(_container, item) > 0) return;
    _container.push_back(item);
    item->GetNode().SetActive(false);
    if (_inActiveParent) item->GetNode().SetParent(*_inActiveParent);
  }

  void Clear() override {
    for (const Ref<T>& item : std::exchange(_container, {})) {
      if (item) _releaseDelegate(*item);
    }
  }

 protected:
  /// A new item, after it has been parked.
  virtual void OnCreated(T&) {}

 private:
  void OnCreated() final { AddNewItems(_preCreation); }

  Task<> AddNewItems(int count) {
    for (int i = 0; i < count && _createDelegate; ++i) {
      const Ref<T> item = co_await _createDelegate();
      if (!item) continue;
      Put(item);
      OnCreated(*item);
    }
  }

  std::deque<Ref<T>> _container;
  Callback<Task<Ref<T>>()> _createDelegate;
  Callback<void(T&)> _releaseDelegate;
  Ref<Node> _inActiveParent;
  int _preCreation;
};

/// Hands back what was put in, and never makes an item. T is a handle.
template <class T>
class DumbPool : public CV::Framework::Core::Pool::Pool<T> {
 public:
  T Get() override {
    const bool hasItem = std::ranges::any_of(this->Container(), [](const T& item) { return static_cast<bool>(item); });
    return hasItem ? this->GetOrCreate() : T();
  }

 protected:
  T CreateItem() override {
    EngineLog::Error("Don't call this!!");
    return {};
  }
};

}  // namespace Plumtide::Engine::Core::Pooling
