#pragma once

// Writing the difference between an ordered item list and its reference copy taken when the
// list was loaded. Both lists are in the item order (IsAfter); items with the same key
// (IsEqual) are the same item, and IsEqualAll tells whether it changed. The writer receives
//   Insert(item)       for an item only in the working list,
//   Update(item, old)  for an item in both lists whose values differ,
//   Delete(old)        for an item only in the reference list.
// Mode 0 writes all three, mode 1 no deletions, mode 2 deletions only.
template <class List, class Writer>
void SaveMzdyRozdil(const List& working, const List& reference, Writer& writer, int mode = 0)
{
    auto item = working.begin();
    auto old = reference.begin();
    while (item != working.end() || old != reference.end()) {
        const bool isNew = old == reference.end() ||
                           (item != working.end() && old->IsAfter(*item) && !old->IsEqual(*item));
        if (isNew) {
            if (mode != 2)
                writer.Insert(*item);
            ++item;
        } else if (item != working.end() && item->IsEqual(*old)) {
            if (mode != 2 && !item->IsEqualAll(*old))
                writer.Update(*item, *old);
            ++item;
            ++old;
        } else {
            if (mode != 1)
                writer.Delete(*old);
            ++old;
        }
    }
}
