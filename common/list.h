#pragma once

// Doubly linked list used by every object, sprite and text-message pool.
//
// An iterator is a node pointer; nullptr is the end. The list owns its nodes, never the
// values they point to. Removed nodes are kept on a spare chain and reused by the next
// insertion, so a pool that moves objects between lists stops allocating once both lists
// have reached their peak length.
template <typename T> class List {
public:
    struct Node {
        Node* next;
        Node* prev;
        T value;
    };
    using Iterator = Node*;

    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() {
        Clear();
        while (m_pSpare) {
            Node* next = m_pSpare->next;
            delete m_pSpare;
            m_pSpare = next;
        }
    }

    Iterator Head() const { return m_pHead; }
    Iterator Tail() const { return m_pTail; }
    bool IsEmpty() const { return m_pHead == nullptr; }
    int Count() const { return m_iCount; }

    // Inserts after `it`. On an empty list the caller passes the tail (nullptr) and the node
    // becomes head and tail; nullptr on a non-empty list inserts at the front.
    Iterator AddAfter(Iterator it, const T& value) {
        Node* node = NewNode(value);
        node->prev = it;
        if (it) {
            node->next = it->next;
            if (it->next)
                it->next->prev = node;
            else
                m_pTail = node;
            it->next = node;
        } else {
            node->next = m_pHead;
            if (m_pHead)
                m_pHead->prev = node;
            else
                m_pTail = node;
            m_pHead = node;
        }
        ++m_iCount;
        return node;
    }

    Iterator AddBack(const T& value) { return AddAfter(m_pTail, value); }

    // Unlinks the node and returns its value. The node goes to the spare chain.
    T Remove(Iterator it) {
        if (it->prev)
            it->prev->next = it->next;
        else
            m_pHead = it->next;
        if (it->next)
            it->next->prev = it->prev;
        else
            m_pTail = it->prev;
        T value = it->value;
        it->prev = nullptr;
        it->next = m_pSpare;
        m_pSpare = it;
        --m_iCount;
        return value;
    }

    // Removes nodes from the tail until the list is empty.
    void Clear() {
        while (m_pTail)
            Remove(m_pTail);
    }

    Iterator Find(const T& value) const {
        for (Node* n = m_pHead; n; n = n->next)
            if (n->value == value)
                return n;
        return nullptr;
    }

    // Makes room for `count` more insertions without allocating later.
    void Reserve(int count) {
        for (int i = 0; i < count; ++i) {
            Node* node = new Node{m_pSpare, nullptr, T{}};
            m_pSpare = node;
        }
    }

    struct ValueIterator {
        Node* node;
        T& operator*() const { return node->value; }
        ValueIterator& operator++() {
            node = node->next;
            return *this;
        }
        bool operator!=(const ValueIterator& o) const { return node != o.node; }
    };
    ValueIterator begin() const { return {m_pHead}; }
    ValueIterator end() const { return {nullptr}; }

private:
    Node* NewNode(const T& value) {
        if (m_pSpare) {
            Node* node = m_pSpare;
            m_pSpare = node->next;
            node->next = nullptr;
            node->prev = nullptr;
            node->value = value;
            return node;
        }
        return new Node{nullptr, nullptr, value};
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    Node* m_pSpare = nullptr;
    int m_iCount = 0;
};
