// A node of the selection dialog's tree of occurrences: a plain linked tree
// (parent, first child, siblings both ways) over a data pointer it does not own.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class SubtreeItem {
public:
    explicit SubtreeItem(T d = T()) : data(d) {}
    // Frees this node only: the owner deletes children and data itself.
    virtual ~SubtreeItem() = default;
    SubtreeItem(const SubtreeItem&) = delete;
    SubtreeItem& operator=(const SubtreeItem&) = delete;

    // Links item as this node's next sibling under the same parent.
    virtual SubtreeItem* InsertAfter(SubtreeItem* item) {
        item->parent = parent;
        item->prev = this;
        item->next = next;
        if (next) next->prev = item;
        next = item;
        return item;
    }

    // Takes this node out of its parent's children; its own children stay with it.
    virtual SubtreeItem* Unlink() {
        if (prev)
            prev->next = next;
        else if (parent && parent->firstChild == this)
            parent->firstChild = next;
        if (next) next->prev = prev;
        parent = next = prev = nullptr;
        return this;
    }

    // Children are prepended: the newest child comes first.
    virtual SubtreeItem* AddChild(SubtreeItem* item) {
        item->parent = this;
        item->prev = nullptr;
        item->next = firstChild;
        if (firstChild) firstChild->prev = item;
        firstChild = item;
        return item;
    }

    virtual void DeleteChildren() {
        SubtreeItem* c = firstChild;
        while (c) {
            SubtreeItem* n = c->next;
            c->DeleteChildren();
            delete c;
            c = n;
        }
        firstChild = nullptr;
    }

    // Pre-order successor within the whole tree, or null after the last node.
    virtual SubtreeItem* Next() { return firstChild ? firstChild : NextOutside(); }

    // Orders the children of every node of this subtree by compare (negative,
    // zero, positive like strcmp). A stable O(n log n) sort: whenever children
    // compare unequal the order is exactly the one a pairwise exchange sort
    // gives, and children that compare equal keep their earlier order, so big
    // multi-materials sort fast and ties never reshuffle.
    template <class Compare>
    void Sort(Compare compare) {
        if (firstChild && firstChild->next) {
            std::vector<SubtreeItem*> kids;
            for (SubtreeItem* c = firstChild; c; c = c->next) kids.push_back(c);
            std::stable_sort(kids.begin(), kids.end(), [&](SubtreeItem* a, SubtreeItem* b) {
                return compare(a->data, b->data) < 0;
            });
            for (size_t i = 0; i < kids.size(); ++i) {
                kids[i]->prev = i > 0 ? kids[i - 1] : nullptr;
                kids[i]->next = i + 1 < kids.size() ? kids[i + 1] : nullptr;
            }
            firstChild = kids.front();
        }
        for (SubtreeItem* c = firstChild; c; c = c->next) c->Sort(compare);
    }

    virtual int NumChildren() const {
        int n = 0;
        for (const SubtreeItem* c = firstChild; c; c = c->next) ++n;
        return n;
    }

    // The root has depth 0, its children 1.
    virtual int Depth() const {
        int d = 0;
        for (const SubtreeItem* n = parent; n; n = n->parent) ++d;
        return d;
    }

    // The pre-order successor of this node's last descendant: where a walk
    // with Next() leaves this subtree.
    SubtreeItem* NextOutside() {
        for (SubtreeItem* n = this; n; n = n->parent)
            if (n->next) return n->next;
        return nullptr;
    }

    T data;
    SubtreeItem* parent = nullptr;
    SubtreeItem* firstChild = nullptr;
    SubtreeItem* next = nullptr;
    SubtreeItem* prev = nullptr;
};
