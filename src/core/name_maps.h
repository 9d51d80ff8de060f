// Maps keyed by name, compared byte for byte: CNameListMap keeps its order, CNameHashMap is for large tables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <string_view>
#include <vector>

#include "core/lists.h"
#include "core/ref_string.h"

namespace quilvo {

template <class Value>
using CNameListMap = CPointerList<CRefString, Value>;

constexpr std::uint32_t HashName(std::string_view name) {
    std::uint32_t hash = 0;
    for (; !name.empty(); name.remove_suffix(1)) {
        hash = hash * 33 + static_cast<std::uint32_t>(static_cast<signed char>(name.back()));
    }
    return hash;
}

// A chained hash table of pointers, plain or smart. A null value counts as absent.
// It gains buckets as it fills, so a look-up costs the same in a skin of any size.
template <class Pointer>
class CNameHashMap {
public:
    explicit CNameHashMap(int bucketCount = 0) { InitHashTable(bucketCount); }

    // Empties the map. Without buckets it holds nothing.
    void InitHashTable(int bucketCount) {
        buckets_ = std::vector<Chain>(std::max(bucketCount, 0));
        count_ = 0;
    }

    // What the name's pointer points to, or null.
    auto* Lookup(const CRefString& name) const {
        const NameHashNode* node = Find(name);
        return node ? std::to_address(node->value) : nullptr;
    }

    // Refuses a name that is taken.
    bool Insert(const CRefString& name, Pointer value) {
        if (buckets_.empty() || Lookup(name)) return false;
        if (++count_ > std::ssize(buckets_) * kMaxMeanChainLength) Grow();
        buckets_[BucketOf(name)].push_front({name, std::move(value)});
        return true;
    }

    // Takes the name out of the map and hands its pointer over; null when it is absent.
    Pointer Extract(const CRefString& name) {
        if (!Lookup(name)) return {};
        Chain& chain = buckets_[BucketOf(name)];
        Pointer value = std::move(std::ranges::find(chain, name, &NameHashNode::key)->value);
        count_ -= chain.remove_if([name](const NameHashNode& node) { return node.key == name; });
        return value;
    }

    int GetCount() const { return count_; }

    // Counts from the last bucket to the first; empty for an index out of range.
    CRefString GetKeyAt(int index) const {
        for (auto chain = buckets_.rbegin(); chain != buckets_.rend() && index >= 0; ++chain) {
            for (const NameHashNode& node : *chain) {
                if (index-- == 0) return node.key;
            }
        }
        return {};
    }

private:
    struct NameHashNode {
        CRefString key;
        Pointer value;
    };
    using Chain = std::forward_list<NameHashNode>;

    static constexpr int kMaxMeanChainLength = 2;

    // The new count shares no more factors with the hash's 33 than the old one did. A chain keeps its order.
    void Grow() {
        for (Chain& chain : std::exchange(buckets_, std::vector<Chain>(buckets_.size() * 4 + 33))) {
            chain.reverse();
            for (NameHashNode& node : chain) buckets_[BucketOf(node.key)].push_front(std::move(node));
        }
    }

    size_t BucketOf(const CRefString& name) const { return HashName(name.View()) % buckets_.size(); }

    const NameHashNode* Find(const CRefString& name) const {
        if (buckets_.empty()) return nullptr;
        const Chain& chain = buckets_[BucketOf(name)];
        const auto node = std::ranges::find(chain, name, &NameHashNode::key);
        return node == chain.end() ? nullptr : &*node;
    }

    std::vector<Chain> buckets_;
    int count_ = 0;
};

}  // namespace quilvo
