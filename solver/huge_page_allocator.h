// An allocator for the searches' big tables: a block of 2 MB or more is mapped on a
// 2 MB boundary and offered to the kernel for transparent huge pages, so that filling
// it takes one page fault per 2 MB instead of one per 4 KB, and random look-ups into
// it miss the address cache far less. Smaller blocks come from the ordinary heap.
#pragma once

#include <cstddef>
#include <new>

namespace qs::solver {

namespace huge_pages {
void* Allocate(size_t bytes);
void Free(void* block, size_t bytes);
}  // namespace huge_pages

template <typename T>
class HugePageAllocator {
 public:
  using value_type = T;
  HugePageAllocator() = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) {}  // NOLINT: allocators convert implicitly

  T* allocate(size_t count) {
    if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(huge_pages::Allocate(count * sizeof(T)));
  }
  void deallocate(T* block, size_t count) { huge_pages::Free(block, count * sizeof(T)); }

  template <typename U>
  bool operator==(const HugePageAllocator<U>&) const { return true; }
};

}  // namespace qs::solver
