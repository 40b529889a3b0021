// The ordered, owning list that the image list and the font list share: items keep their
// load order, and a position outside the list finds nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vellara {

template <typename Item>
class OwnedList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // The item's 0-based position, or -1 when the list does not hold it.
  int IndexOf(const Item* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].get() == item) return static_cast<int>(i);
    }
    return -1;
  }
  // Drops the item at `index`; an index outside the list does nothing.
  void Delete(int index) {
    if (index < 0 || index >= Count()) return;
    items_.erase(items_.begin() + index);
  }
  void Clear() { items_.clear(); }

 protected:
  Item& Append(std::unique_ptr<Item> item) { return *items_.emplace_back(std::move(item)); }
  Item* ItemAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
  }
  const std::vector<std::unique_ptr<Item>>& Items() const { return items_; }

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace vellara
