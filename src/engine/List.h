// TList<T>: the engine's doubly linked list of objects it does not own (sprites, billboards,
// meshes, vehicles, particles, grid objects).
//
// Ownership: the list owns its two sentinels and the nodes it creates; it never owns the items
// (`T*`), and no operation frees an item. Unlinking frees the node at once; the walk pattern
// below never touches a node after unlinking it, so that is safe:
//
//     for (auto* node = list.First(); !node->IsEnd(); node = node->Next) {
//         if (drop(node->Data)) node = list.Unlink(node);   // continue from the predecessor
//     }
//
// `Walk` packages that pattern; `Remove` drops every node that carries a given item.
#pragma once

namespace kestrany {

template <class T> struct TNode {
    TNode* Prev = nullptr; // nullptr only for the head sentinel
    TNode* Next = nullptr; // nullptr only for the tail sentinel
    T* Data = nullptr;     // the item carried; nullptr in sentinels

    bool IsEnd() const { return Next == nullptr; } // the tail sentinel

    // Links this node in front of `node`; returns this node.
    TNode* InsertBefore(TNode* node) {
        Next = node;
        Prev = node->Prev;
        node->Prev = this;
        Prev->Next = this;
        return this;
    }
};

template <class T> class TList {
public:
    using Node = TNode<T>;

    TList() { Head.Next = &Tail, Tail.Prev = &Head; }
    ~TList() { Clear(); }
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    Node* First() const { return Head.Next; } // the tail sentinel when empty
    bool IsEmpty() const { return Head.Next == &Tail; }

    // Appends `item` and returns its node.
    Node* Add(T* item) {
        Node* node = new Node;
        node->Data = item;
        return node->InsertBefore(&Tail);
    }

    // Unlinks and frees `node`; returns its predecessor, whose Next is the removed node's
    // successor, so a walk continues where it was.
    Node* Unlink(Node* node) {
        Node* previous = node->Prev;
        previous->Next = node->Next;
        node->Next->Prev = previous;
        delete node;
        return previous;
    }

    // Unlinks every node; the items are left alone.
    void Clear() {
        while (!IsEmpty()) {
            Unlink(First());
        }
    }

    // Visits the items in insertion order; an item for which `keep` returns false is unlinked.
    template <class Keep> void Walk(Keep&& keep) {
        for (Node* node = First(); !node->IsEnd(); node = node->Next) {
            if (!keep(node->Data)) {
                node = Unlink(node);
            }
        }
    }

    // Unlinks every node that carries `item` (an item added twice goes twice).
    void Remove(const T* item) {
        Walk([item](T* data) { return data != item; });
    }

    // Read-only visit in insertion order.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (Node* node = First(); !node->IsEnd(); node = node->Next) {
            visit(node->Data);
        }
    }

private:
    Node Head; // sentinels live inside the list: they are never unlinked or freed apart from it
    Node Tail;
};

} // namespace kestrany
