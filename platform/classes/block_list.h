// A sequence kept in blocks of a few hundred elements, so that inserting into the middle of a long
// list moves one block and not the whole list. Inside the platform only.
#pragma once

#include <algorithm>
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
            blocks_.emplace_back().reserve(kMaximum);
            starts_.push_back(0);
        }
        auto [block, offset] =
            index == size_ ? Place{blocks_.size() - 1, blocks_.back().size()} : Locate(index);
        std::vector<T>& target = blocks_[block];
        target.insert(target.begin() + static_cast<std::ptrdiff_t>(offset), std::move(value));
        ++size_;
        for (std::size_t later = block + 1; later < starts_.size(); ++later) {
            ++starts_[later];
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
        for (std::size_t later = block + 1; later < starts_.size(); ++later) {
            --starts_[later];
        }
        if (target.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(block));
        }
    }

    void clear() {
        blocks_.clear();
        starts_.clear();
        size_ = 0;
    }

    // The first place at which key sorts before the element there (after any equal ones), found as one
    // binary search over all the elements would find it, also where they are not in order.
    template <class Key, class Less>
    std::size_t UpperBound(const Key& key, Less less) const {
        std::size_t low = 0;
        std::size_t high = size_;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (less(key, (*this)[middle])) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

private:
    static constexpr std::size_t kMaximum = 512;

    struct Place {
        std::size_t block;
        std::size_t offset;
    };

    Place Locate(std::size_t index) const {
        std::size_t block = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), index) -
                                                     starts_.begin()) -
                            1;
        return {block, index - starts_[block]};
    }

    void Split(std::size_t block) {
        std::vector<T>& full = blocks_[block];
        std::vector<T> upper;
        upper.reserve(kMaximum);
        auto middle = full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2);
        upper.insert(upper.end(), std::make_move_iterator(middle), std::make_move_iterator(full.end()));
        full.erase(middle, full.end());
        std::size_t start = starts_[block] + full.size();
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
        starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(block) + 1, start);
    }

    std::vector<std::vector<T>> blocks_;
    std::vector<std::size_t> starts_; // the index of each block's first element
    std::size_t size_ = 0;
};
