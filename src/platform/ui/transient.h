#pragma once
// Transient<T>: runtime state of a component that a copy starts without. Templates and
// instantiate copy a component's configuration; a press or drag in progress is not configuration.
namespace platform {

template <class T>
struct Transient {
  T value{};
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) {
    value = T{};
    return *this;
  }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace platform
