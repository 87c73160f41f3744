/*
 * items_ is the model's only storage: rowCount and at read it directly, and replace is the only
 * member here that writes it, wrapping each edit in the matching Qt change signals so attached
 * views stay in step.
 */
#pragma once

// A list model over a vector of values. `replace` tells the views only what changed: rows
// equal at both ends stay untouched, the rows between change, go or arrive.

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace sendrovi::panels {

template <typename T> class VectorListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }
    // Does no bounds check; row must lie in 0..rowCount()-1.
    const T& at(int row) const { return items_[static_cast<std::size_t>(row)]; }
    const std::vector<T>& items() const { return items_; }

    void replace(const std::vector<T>& items) {
        // Equal vectors emit no signal at all.
        if (items == items_) return;
        const std::size_t oldCount = items_.size(), newCount = items.size();
        const std::size_t shorter = std::min(oldCount, newCount);
        std::size_t prefix = 0;
        while (prefix < shorter && items_[prefix] == items[prefix])
            ++prefix;
        std::size_t suffix = 0;
        // The suffix is capped at shorter - prefix, so the two matched ends never overlap.
        while (suffix < shorter - prefix &&
               items_[oldCount - 1 - suffix] == items[newCount - 1 - suffix])
            ++suffix;
        const int first = static_cast<int>(prefix);
        const int oldMiddle = static_cast<int>(oldCount - prefix - suffix);
        const int newMiddle = static_cast<int>(newCount - prefix - suffix);
        // Example: old ABCD and new AXYZD give prefix 1 and suffix 1, so oldMiddle 2, newMiddle 3
        // and changed 2; rows 1–2 are overwritten and one row is inserted at 3.
        const int changed = std::min(oldMiddle, newMiddle);
        if (changed > 0) {
            std::copy_n(items.begin() + first, changed, items_.begin() + first);
            emit dataChanged(index(first), index(first + changed - 1));
        }
        // Removal and insertion both start at first + changed, after the overwrite, and at most
        // one of them runs.
        if (oldMiddle > changed) {
            beginRemoveRows({}, first + changed, first + oldMiddle - 1);
            items_.erase(items_.begin() + first + changed, items_.begin() + first + oldMiddle);
            endRemoveRows();
        }
        if (newMiddle > changed) {
            beginInsertRows({}, first + changed, first + newMiddle - 1);
            items_.insert(items_.begin() + first + changed, items.begin() + first + changed,
                          items.begin() + first + newMiddle);
            endInsertRows();
        }
    }

protected:
    std::vector<T> items_;
};

} // namespace sendrovi::panels
