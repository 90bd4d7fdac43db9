// The big-table allocator: large blocks sit on 2 MB boundaries and every byte asked
// for is usable; small blocks and growing vectors work as with the ordinary heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/huge_page_allocator.h"

namespace qs::solver {
namespace {

TEST(HugePageAllocator, LargeBlocksAreAlignedAndWholeSmallOnesComeFromTheHeap) {
  constexpr size_t kHuge = size_t{2} << 20;
  for (const size_t bytes : {size_t{100}, kHuge - 1, kHuge, kHuge + 1, 3 * kHuge + 12345}) {
    HugePageAllocator<uint8_t> allocator;
    uint8_t* block = allocator.allocate(bytes);
    ASSERT_NE(block, nullptr);
    if (bytes >= kHuge) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kHuge, 0u) << bytes;
    }
    block[0] = 1;
    block[bytes - 1] = 2;  // the last byte asked for is mapped
    EXPECT_EQ(block[0] + block[bytes - 1], 3);
    allocator.deallocate(block, bytes);
  }
  // A vector growing through the threshold keeps its contents.
  std::vector<uint32_t, HugePageAllocator<uint32_t>> values;
  for (uint32_t i = 0; i < (3u << 20); ++i) values.push_back(i);
  EXPECT_EQ(values[12345], 12345u);
  EXPECT_EQ(values.back(), (3u << 20) - 1);
}

}  // namespace
}  // namespace qs::solver
