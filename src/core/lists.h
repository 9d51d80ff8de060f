// Singly linked lists whose elements never move: CNodeList of any values, CPointerList of key/value pairs.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "core/handles.h"

namespace quilvo {

// An element is unlinked before it is destroyed, so its destructor may use the list.
template <class T>
class CNodeList : Pinned {
    struct Node {
        T element;
        Node* next;
    };

public:
    template <class Element>
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Node* node = nullptr) : node_(node) {}
        Element& operator*() const { return node_->element; }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++() {
            node_ = node_->next;
            return *this;
        }

        Iterator operator++(int) { return Iterator{std::exchange(node_, node_->next)}; }

    private:
        Node* node_;
    };

    CNodeList() = default;
    ~CNodeList() { RemoveAll(); }

    // A range `for` leaves the cursor of GetNext alone.
    Iterator<T> begin() { return Iterator<T>{head_}; }
    Iterator<T> end() { return Iterator<T>{}; }
    Iterator<const T> begin() const { return Iterator<const T>{head_}; }
    Iterator<const T> end() const { return Iterator<const T>{}; }

    int GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    T& AddTailPos(T element) {
        auto* node = new Node{std::move(element), nullptr};
        (tail_ ? tail_->next : head_) = node;
        tail_ = node;
        ++count_;
        return node->element;
    }

    // Hands out every element once and then one null, after which a new pass begins.
    T* GetNext() {
        if (!cursor_) {
            if (std::exchange(passEnded_, false)) return nullptr;
            cursor_ = head_;
        }
        Node* node = cursor_;
        if (!node) return nullptr;
        Skip(*node);
        return &node->element;
    }

    template <class Predicate>
    T* FindFirst(Predicate matches) const {
        for (Node* node = head_; node; node = node->next) {
            if (matches(node->element)) return &node->element;
        }
        return nullptr;
    }

    template <class Predicate>
    bool RemoveFirst(Predicate matches) {
        for (Node *previous = nullptr, *node = head_; node; previous = node, node = node->next) {
            if (!matches(node->element)) continue;
            if (cursor_ == node) Skip(*node);
            if (tail_ == node) tail_ = previous;
            (previous ? previous->next : head_) = node->next;
            --count_;
            delete node;
            return true;
        }
        return false;
    }

    void RemoveAll() {
        while (head_) RemoveFirst([](const T&) { return true; });
        passEnded_ = false;
    }

private:
    void Skip(const Node& node) {
        cursor_ = node.next;
        passEnded_ = !cursor_;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    Node* cursor_ = nullptr;
    bool passEnded_ = false;
    int count_ = 0;
};

template <class Key, class Value>
struct PointerListNode {
    Key key;
    Value value;
};

// A key may occur more than once; its oldest entry is the one that is found and removed.
// The list owns what a value points to only when the value is a smart pointer.
template <class Key, class Value>
class CPointerList : public CNodeList<PointerListNode<Key, Value>> {
public:
    using Entry = PointerListNode<Key, Value>;

    Entry& AddTail(Key key, Value value) { return this->AddTailPos({std::move(key), std::move(value)}); }

    Value* Lookup(const Key& key) const {
        Entry* found = this->FindFirst([&](const Entry& entry) { return entry.key == key; });
        return found ? &found->value : nullptr;
    }

    bool RemoveKey(const Key& key) {
        return this->RemoveFirst([&](const Entry& entry) { return entry.key == key; });
    }
};

}  // namespace quilvo
