// The table behind each kind of handle, for the platform and the host.
#pragma once

#include "platform/census.h"
#include "platform/types.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// Objects keep their address while they live. A freed handle waits in line before it is handed out
// again, so that a stale one finds nothing instead of a stranger.
template <class H, class T>
class HandleTable {
public:
    explicit HandleTable(const char* kind) : tally_(kind) {}

    // The handle of a new object, or 0 when the table is full.
    H Add(T object) { return Insert(std::move(object), false); }

    // A stock object: the census does not count it and Remove leaves it alone.
    H AddPermanent(T object) { return Insert(std::move(object), true); }

    T* Find(H handle) const {
        const std::size_t index = IndexOf(handle);
        return index < slots_.size() ? slots_[index].object.get() : nullptr;
    }

    // Visits every live object, in no particular order; f must not add or remove.
    template <class F>
    void ForEach(F&& f) const {
        for (const Slot& slot : slots_) {
            if (slot.object) {
                f(*slot.object);
            }
        }
    }

    // Removing 0 does nothing; removing a stale handle is a misuse.
    bool Remove(H handle) {
        if (Find(handle) == nullptr) {
            if (handle) {
                ReportMisuse(tally_.Kind(), "released twice");
            }
            return false;
        }
        const std::size_t index = IndexOf(handle);
        if (!slots_[index].permanent) {
            // Destroyed last: its destructor may come back to this table.
            const std::unique_ptr<T> object = std::move(slots_[index].object);
            free_.push_back(index);
            tally_.Remove();
        }
        return true;
    }

private:
    using Word = decltype(H::value);

    // Small numbers have meanings of their own (HWND_BOTTOM, LoadLibrary's errors), and a 16-bit handle
    // must fit a signed Integer property.
    static constexpr std::size_t kFirst = 0x100;
    static constexpr std::size_t kCapacity = (std::size_t{1} << (8 * sizeof(Word) - 1)) - kFirst;
    static constexpr std::size_t kQuarantine = 1024;

    struct Slot {
        std::unique_ptr<T> object;
        bool permanent = false;
    };

    static std::size_t IndexOf(H handle) { return std::size_t{handle.value} - kFirst; }

    H Insert(T&& object, bool permanent) {
        std::size_t index = slots_.size();
        if (free_.size() < kQuarantine && index < kCapacity) {
            slots_.emplace_back();
        } else if (!free_.empty()) {
            index = free_.front();
            free_.pop_front();
        } else {
            return {};
        }
        slots_[index] = {std::make_unique<T>(std::move(object)), permanent};
        if (!permanent) {
            tally_.Add();
        }
        return H{static_cast<Word>(index + kFirst)};
    }

    Tally tally_;
    std::vector<Slot> slots_;
    std::deque<std::size_t> free_;
};
