// Fixed-capacity arrays indexed from 1, as the board's object lists and the undo
// stack are. Entries above the list's count keep stale values and are never read.
#pragma once

#include <array>
#include <cstddef>

#include "base/bounds.h"

namespace qs {

template <class T, std::size_t N>
class OneBasedArray {
 public:
  static constexpr int kCapacity = static_cast<int>(N);
  T& operator[](int index) {
    CheckIndex(index >= 1 && index <= kCapacity, "one-based array", index);
    return items_[static_cast<std::size_t>(index - 1)];
  }
  const T& operator[](int index) const {
    CheckIndex(index >= 1 && index <= kCapacity, "one-based array", index);
    return items_[static_cast<std::size_t>(index - 1)];
  }

 private:
  std::array<T, N> items_{};
};

}  // namespace qs
