// A control's field that marks its control for repainting whenever it is given a new
// value. It reads like the plain value it holds, so handlers keep writing
// `label.Caption = "2"` and `button.Visible = false`.
#pragma once

#include <ostream>
#include <utility>

namespace qs::controls {

template <class T>
class Property {
 public:
  Property(bool& dirty, T value = T{}) : dirty_(&dirty), value_(std::move(value)) {}
  Property(const Property&) = delete;
  Property& operator=(const Property& other) { return *this = other.value_; }

  Property& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      *dirty_ = true;
    }
    return *this;
  }
  template <class U>
  Property& operator=(const U& value) {
    return *this = T(value);
  }

  operator const T&() const { return value_; }
  const T& Get() const { return value_; }
  const T* operator->() const { return &value_; }

  template <class U>
  friend bool operator==(const Property& a, const U& b) {
    return a.value_ == b;
  }
  friend bool operator==(const Property& a, const Property& b) { return a.value_ == b.value_; }
  friend std::ostream& operator<<(std::ostream& out, const Property& p) { return out << p.value_; }

 private:
  bool* dirty_;
  T value_;
};

}  // namespace qs::controls
