// A sequence kept in blocks of a few hundred elements, so that inserting into the middle of a long
// list moves one block and not the whole list. Inside the platform only.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class BlockList {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t index) {
        auto [block, offset] = Locate(index);
        return blocks_[block][offset];
    }
    const T& operator[](std::size_t index) const {
        auto [block, offset] = Locate(index);
        return blocks_[block][offset];
    }

    void insert(std::size_t index, T value) {
        if (blocks_.empty()) {
            blocks_.emplace_back();
            blocks_.back().reserve(kMaximum);
        }
        auto [block, offset] = index == size_ ? End() : Locate(index);
        std::vector<T>& target = blocks_[block];
        target.insert(target.begin() + static_cast<std::ptrdiff_t>(offset), std::move(value));
        ++size_;
        if (block < hint_.block) {
            hint_ = {};
        }
        if (target.size() >= kMaximum) {
            Split(block);
        }
    }

    void erase(std::size_t index) {
        auto [block, offset] = Locate(index);
        std::vector<T>& target = blocks_[block];
        target.erase(target.begin() + static_cast<std::ptrdiff_t>(offset));
        --size_;
        if (target.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
        }
        hint_ = {};
    }

    void clear() {
        blocks_.clear();
        size_ = 0;
        hint_ = {};
    }

    // The first place at which key sorts before the element there (after any equal ones).
    template <class Key, class Less>
    std::size_t UpperBound(const Key& key, Less less) const {
        // The last block whose first element is not after the key, then within it.
        std::size_t low = 0;
        std::size_t high = blocks_.size();
        while (low < high) {
            std::size_t middle = (low + high) / 2;
            if (less(key, blocks_[middle].front())) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        if (low == 0) {
            return 0;
        }
        const std::vector<T>& block = blocks_[low - 1];
        std::size_t first = 0;
        std::size_t last = block.size();
        while (first < last) {
            std::size_t middle = (first + last) / 2;
            if (less(key, block[middle])) {
                last = middle;
            } else {
                first = middle + 1;
            }
        }
        std::size_t before = 0;
        for (std::size_t i = 0; i + 1 < low; ++i) {
            before += blocks_[i].size();
        }
        return before + first;
    }

    // Calls visit(element) from index on while it answers true.
    template <class Visit>
    void ForEachFrom(std::size_t index, Visit visit) {
        if (index >= size_) {
            return;
        }
        auto [block, offset] = Locate(index);
        for (; block < blocks_.size(); ++block, offset = 0) {
            for (; offset < blocks_[block].size(); ++offset) {
                if (!visit(blocks_[block][offset])) {
                    return;
                }
            }
        }
    }

private:
    static constexpr std::size_t kMaximum = 512;

    struct Place {
        std::size_t block = 0;
        std::size_t first = 0; // the index of the block's first element
    };

    std::pair<std::size_t, std::size_t> End() const { return {blocks_.size() - 1, blocks_.back().size()}; }

    // Painting and hit testing walk nearby indexes, so the search starts at the block found last.
    std::pair<std::size_t, std::size_t> Locate(std::size_t index) const {
        Place place = hint_.block < blocks_.size() ? hint_ : Place{};
        while (index < place.first) {
            --place.block;
            place.first -= blocks_[place.block].size();
        }
        while (index - place.first >= blocks_[place.block].size()) {
            place.first += blocks_[place.block].size();
            ++place.block;
        }
        hint_ = place;
        return {place.block, index - place.first};
    }

    void Split(std::size_t block) {
        std::vector<T>& full = blocks_[block];
        std::vector<T> upper;
        upper.reserve(kMaximum);
        auto middle = full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2);
        upper.insert(upper.end(), std::make_move_iterator(middle), std::make_move_iterator(full.end()));
        full.erase(middle, full.end());
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
        hint_ = {};
    }

    std::vector<std::vector<T>> blocks_;
    std::size_t size_ = 0;
    mutable Place hint_;
};
