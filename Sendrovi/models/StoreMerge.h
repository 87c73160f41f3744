#pragma once

// A store writes its caller's whole list. When the file changed since the store last read or
// wrote it (another process wrote it), a plain write would drop what that writer added; the
// save merges the three lists instead.

#include <QString>

#include <map>
#include <set>
#include <vector>

namespace sendrovi::app {

// The list to write: `ours` (the caller's list), with the entries another writer added to the
// file since `base` (after the caller's own new entries at the front, in the file's order: both
// lists keep the newest first) and that writer's version of the entries
// the caller left as they were in `base`. An entry the other writer removed stays removed
// unless the caller changed it; where both changed an entry, the caller's version wins; what
// the caller removed stays removed. `key` gives an entry's identity as text, `same` compares
// two versions of one entry.
template <typename T, typename Key, typename Same>
std::vector<T> mergeStoreChanges(const std::vector<T>& base, const std::vector<T>& ours,
                                 const std::vector<T>& theirs, Key key, Same same) {
    std::map<QString, const T*> baseByKey;
    std::map<QString, const T*> theirsByKey;
    std::set<QString> ourKeys;
    for (const T& entry : base)
        baseByKey.emplace(key(entry), &entry);
    for (const T& entry : theirs)
        theirsByKey.emplace(key(entry), &entry);
    for (const T& entry : ours)
        ourKeys.insert(key(entry));

    std::vector<T> merged;
    auto entry = ours.begin();
    for (; entry != ours.end() && !baseByKey.contains(key(*entry)); ++entry)
        merged.push_back(*entry);
    for (const T& added : theirs) {
        const QString id = key(added);
        if (!baseByKey.contains(id) && !ourKeys.contains(id)) merged.push_back(added);
    }
    for (; entry != ours.end(); ++entry) {
        const QString id = key(*entry);
        const auto before = baseByKey.find(id);
        if (before == baseByKey.end() || !same(*before->second, *entry)) {
            merged.push_back(*entry); // new or changed here
            continue;
        }
        if (const auto now = theirsByKey.find(id); now != theirsByKey.end())
            merged.push_back(*now->second);
    }
    return merged;
}

} // namespace sendrovi::app
