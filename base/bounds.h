// Index checks that stay in every build: an index outside its array is a fault in the
// game, reported as an exception instead of reading or writing past the end.
#pragma once

#include <stdexcept>
#include <string>

namespace qs {

[[noreturn]] inline void ThrowOutOfRange(const char* what, int index) {
  throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) + " is out of range");
}

inline void CheckIndex(bool inside, const char* what, int index) {
  if (!inside) [[unlikely]] ThrowOutOfRange(what, index);
}

}  // namespace qs
