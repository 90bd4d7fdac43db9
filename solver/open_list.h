// The search's open list: a binary min-heap of (priority, position) whose memory is
// counted by its capacity, which is what it really holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace qs::solver {

struct OpenEntry {
  uint64_t priority;  // smaller first
  uint32_t node;
  uint16_t pushes;    // the node's pushes and moves when it was put in: a stale entry
  uint16_t moves;     // (the node was reached better since) no longer matches
  bool operator>(const OpenEntry& other) const { return priority > other.priority; }
};

class OpenList {
 public:
  bool Empty() const { return heap_.empty(); }
  void Push(const OpenEntry& entry) {
    heap_.push_back(entry);
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
  }
  OpenEntry Pop() {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    const OpenEntry entry = heap_.back();
    heap_.pop_back();
    return entry;
  }
  size_t MemoryBytes() const { return heap_.capacity() * sizeof(OpenEntry); }
  // Bytes a reallocation would take (the new block) if `more` entries came now, else 0.
  size_t GrowthBytes(size_t more) const {
    return heap_.size() + more > heap_.capacity() ? std::max<size_t>(heap_.capacity() * 2, 64) * sizeof(OpenEntry) : 0;
  }

 private:
  std::vector<OpenEntry> heap_;
};

}  // namespace qs::solver
