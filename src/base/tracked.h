#pragma once

#include <memory>
#include <type_traits>

namespace pemo {

template <class T>
class Weak;

/// Base of everything that can be referred to weakly: nodes, managers, game components.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { expire(); }

  bool isAlive() const { return !expired_; }

 protected:
  /// Empties every handle, for an object whose life ends before its memory is freed.
  void expire() {
    expired_ = true;
    if (alive_) *alive_ = false;
  }

 private:
  template <class T>
  friend class Weak;

  const std::shared_ptr<bool>& aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(!expired_);
    return alive_;
  }

  mutable std::shared_ptr<bool> alive_;
  bool expired_ = false;
};

/// A pointer that turns null when its object's life ends.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object) {
    if (object) alive_ = static_cast<const Tracked*>(object)->aliveFlag();
  }
  Weak(T& object) : Weak(&object) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto whileAlive(const Tracked& owner, Callback callback) {
  return [owner = Weak<const Tracked>(owner),
          callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
    if (owner) callback(std::forward<Args>(args)...);
  };
}

}  // namespace pemo
