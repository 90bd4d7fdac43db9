// The search's positions in fixed-size chunks: growing never copies or doubles, so
// the memory it holds is what the positions need, give or take one chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/search_node.h"

namespace qs::solver {

class NodeStore {
 public:
  static constexpr int kChunkBits = 12;
  static constexpr size_t kChunkNodes = size_t{1} << kChunkBits;

  SearchNode& operator[](uint32_t index) { return chunks_[index >> kChunkBits][index & (kChunkNodes - 1)]; }
  const SearchNode& operator[](uint32_t index) const {
    return chunks_[index >> kChunkBits][index & (kChunkNodes - 1)];
  }
  size_t size() const { return size_; }
  uint32_t Add(const SearchNode& node) {
    if (size_ == chunks_.size() * kChunkNodes) chunks_.push_back(std::make_unique<SearchNode[]>(kChunkNodes));
    (*this)[static_cast<uint32_t>(size_)] = node;
    return static_cast<uint32_t>(size_++);
  }
  // Bytes held now, and the bytes one more chunk would add.
  size_t MemoryBytes() const {
    return chunks_.size() * kChunkNodes * sizeof(SearchNode) + chunks_.capacity() * sizeof(void*);
  }
  size_t GrowthBytes(size_t more) const {
    return size_ + more > chunks_.size() * kChunkNodes ? kChunkNodes * sizeof(SearchNode) : 0;
  }

 private:
  std::vector<std::unique_ptr<SearchNode[]>> chunks_;
  size_t size_ = 0;
};

}  // namespace qs::solver
