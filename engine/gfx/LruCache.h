#pragma once
// A keyed store that forgets the least recently used entries once their
// total cost passes a budget, so caches of pictures and texts stay bounded
// however many distinct names and strings a session draws.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename Value>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget_(budget) {}

    // The entry for `key`, now the most recently used; null when absent.
    Value* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Stores `value` under `key` (replacing any old entry) and drops the
    // oldest entries beyond the budget. The new entry itself always stays.
    Value& Insert(const std::string& key, Value value, std::size_t cost) {
        Erase(key);
        order_.push_front(Entry{key, std::move(value), cost});
        index_[key] = order_.begin();
        total_ += cost;
        while (total_ > budget_ && order_.size() > 1) EraseEntry(std::prev(order_.end()));
        return order_.front().value;
    }

    void Erase(const std::string& key) {
        auto it = index_.find(key);
        if (it != index_.end()) EraseEntry(it->second);
    }

    void Clear() {
        order_.clear();
        index_.clear();
        total_ = 0;
    }

    std::size_t Size() const { return order_.size(); }
    std::size_t TotalCost() const { return total_; }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void EraseEntry(Iterator it) {
        total_ -= it->cost;
        index_.erase(it->key);
        order_.erase(it);
    }

    std::size_t budget_;
    std::size_t total_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, Iterator> index_;
};

}  // namespace engine
