// The search's open list: one bucket per estimate (estimates are small whole numbers),
// last in first out within a bucket, so that among equal estimates the newest and
// usually deepest position comes first. Buckets are stacks of fixed-size chunks taken
// from one pool, so growing never copies and the memory counted is what is held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qs::solver {

struct OpenEntry {
  uint32_t node;
  uint16_t pushes;  // the node's pushes and moves when it was put in: a stale entry
  uint16_t moves;   // (the node was reached better since) no longer matches
};

class OpenList {
 public:
  bool Empty() const { return size_ == 0; }

  void Push(int estimate, const OpenEntry& entry) {
    const auto at = static_cast<size_t>(estimate);
    if (at >= tops_.size()) tops_.resize(at + 1, nullptr);
    Chunk* top = tops_[at];
    if (top == nullptr || top->count == Chunk::kEntries) {
      Chunk* fresh = TakeChunk();
      fresh->below = top;
      tops_[at] = top = fresh;
    }
    top->entries[top->count++] = entry;
    if (at < lowest_) lowest_ = at;
    ++size_;
  }

  // The newest entry with the smallest estimate; the list must not be empty.
  OpenEntry Pop(int& estimate) {
    while (tops_[lowest_] == nullptr) ++lowest_;
    Chunk* top = tops_[lowest_];
    estimate = static_cast<int>(lowest_);
    const OpenEntry entry = top->entries[--top->count];
    if (top->count == 0) {
      tops_[lowest_] = top->below;
      top->below = free_;
      free_ = top;
    }
    --size_;
    return entry;
  }

  size_t MemoryBytes() const {
    return chunks_.capacity() * sizeof(std::unique_ptr<Chunk>) + chunks_.size() * sizeof(Chunk) +
           tops_.capacity() * sizeof(Chunk*);
  }
  size_t GrowthBytes() const { return sizeof(Chunk); }

 private:
  struct Chunk {
    static constexpr int kEntries = 1024;
    OpenEntry entries[kEntries];
    int count = 0;
    Chunk* below = nullptr;
  };

  Chunk* TakeChunk() {
    if (free_ != nullptr) {
      Chunk* chunk = free_;
      free_ = chunk->below;
      chunk->below = nullptr;
      return chunk;
    }
    chunks_.push_back(std::make_unique<Chunk>());
    return chunks_.back().get();
  }

  std::vector<Chunk*> tops_;  // per estimate, the top chunk of its stack
  std::vector<std::unique_ptr<Chunk>> chunks_;
  Chunk* free_ = nullptr;
  size_t lowest_ = SIZE_MAX;
  size_t size_ = 0;
};

}  // namespace qs::solver
