// A vector borrowed for the length of a scope from a per-thread pool, so that a path run every
// frame keeps its room from one frame to the next instead of allocating it anew.
#pragma once

#include <utility>
#include <vector>

namespace engine {

// Nested scopes (a callback that comes back to the same path) each borrow a vector of their own.
template <class T>
class ScratchVector {
  public:
    ScratchVector() {
        auto& pool = Pool();
        if (!pool.empty()) {
            items_ = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~ScratchVector() {
        items_.clear();
        Pool().push_back(std::move(items_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

  private:
    static std::vector<std::vector<T>>& Pool() {
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
    std::vector<T> items_;
};

}  // namespace engine
