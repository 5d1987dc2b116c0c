// Tables keyed by address kept in one flat array (open addressing, linear
// probing): adding, removing and looking up an address touch one or two cache
// lines and allocate nothing, where a node-based table allocates on every
// insertion and chases a pointer on every look-up. The host asks them about
// every maker made, deleted and looked up, millions of times in a big scene.
//
// Any address may be asked about, also one whose object is gone: the address
// is only compared, never read through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Entry has a member key (const void*, null for a free place) and is
// default-constructible.
template <class Entry>
class AddressTable {
public:
    size_t Size() const { return count; }

    Entry* Find(const void* p) {
        if (!p || count == 0) return nullptr;
        for (size_t i = Home(p);; i = (i + 1) & mask) {
            if (slots[i].key == p) return &slots[i];
            if (!slots[i].key) return nullptr;
        }
    }
    const Entry* Find(const void* p) const { return const_cast<AddressTable*>(this)->Find(p); }

    // The entry of p, made (default values) when p had none; second tells
    // whether it was made. Valid until the table next changes. p is not null.
    std::pair<Entry*, bool> Insert(const void* p) {
        if ((count + 1) * 2 > slots.size()) Resize(slots.empty() ? MIN_SLOTS : slots.size() * 2);
        size_t i = Home(p);
        for (; slots[i].key; i = (i + 1) & mask)
            if (slots[i].key == p) return {&slots[i], false};
        slots[i].key = p;
        ++count;
        return {&slots[i], true};
    }

    // Answers whether p was there.
    bool Erase(const void* p) {
        Entry* e = Find(p);
        if (!e) return false;
        size_t i = static_cast<size_t>(e - slots.data());
        // The entries after the hole that would no longer be found move into
        // it, so that no look-up ever stops early (no tombstones to pile up).
        for (size_t j = i;;) {
            slots[i] = Entry();
            for (;;) {
                j = (j + 1) & mask;
                if (!slots[j].key) {
                    --count;
                    if (count * 8 < slots.size() && slots.size() > MIN_SLOTS)
                        Resize(slots.size() / 2);
                    return true;
                }
                size_t home = Home(slots[j].key);
                // Stays when its home lies cyclically in (i, j].
                bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
                if (!stays) break;
            }
            slots[i] = std::move(slots[j]);
            i = j;
        }
    }

    // Calls f with every entry, in no particular order. f must not add or
    // remove entries.
    template <class F>
    void ForEach(F f) const {
        for (const Entry& e : slots)
            if (e.key) f(e);
    }

private:
    static const size_t MIN_SLOTS = 16;

    size_t Home(const void* p) const {
        // Fibonacci hashing: the high bits of the product mix every bit of
        // the address (allocations share their low and high bits).
        uint64_t x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
        return static_cast<size_t>((x * 0x9E3779B97F4A7C15ull) >> shift);
    }

    void Resize(size_t n) {
        std::vector<Entry> old(n);
        old.swap(slots);
        mask = n - 1;
        shift = 64;
        for (size_t s = n; s > 1; s >>= 1) --shift;
        for (Entry& e : old) {
            if (!e.key) continue;
            size_t i = Home(e.key);
            while (slots[i].key) i = (i + 1) & mask;
            slots[i] = std::move(e);
        }
    }

    std::vector<Entry> slots;
    size_t count = 0;
    size_t mask = 0;
    int shift = 64;
};

// A set of addresses.
class AddressSet {
public:
    size_t Size() const { return table.Size(); }
    bool Contains(const void* p) const { return table.Find(p) != nullptr; }
    // Answers whether p was added (false when it was there already, or null).
    bool Insert(const void* p) { return p && table.Insert(p).second; }
    // Answers whether p was there.
    bool Erase(const void* p) { return table.Erase(p); }
    // Calls f with every address, in no particular order. f must not change
    // the set.
    template <class F>
    void ForEach(F f) const {
        table.ForEach([&f](const Key& k) { f(k.key); });
    }

private:
    struct Key {
        const void* key = nullptr;
    };
    AddressTable<Key> table;
};
