#pragma once

// Writing the difference between an ordered list of rows and its reference copy taken when
// the list was loaded, in one walk over both: a row only in the working list is inserted, one
// only in the reference deleted, a row in both that changed updated. `before(a, b)` tells that
// row a comes before row b, `same(a, b)` that they are the same row (the same key), and
// `changed(item, old)` that the row's values differ. Mode 0 writes all three, mode 1 no
// deletions, mode 2 deletions only.
template <class Working, class Reference, class Before, class Same, class Changed, class Insert,
          class Update, class Delete>
void SaveRozdil(const Working& working, const Reference& reference, Before before, Same same,
                Changed changed, Insert insert, Update update, Delete remove, int mode = 0)
{
    auto item = working.begin();
    auto old = reference.begin();
    while (item != working.end() || old != reference.end()) {
        if (old == reference.end() || (item != working.end() && before(*item, *old))) {
            if (mode != 2)
                insert(*item);
            ++item;
        } else if (item != working.end() && same(*item, *old)) {
            if (mode != 2 && changed(*item, *old))
                update(*item, *old);
            ++item;
            ++old;
        } else {
            if (mode != 1)
                remove(*old);
            ++old;
        }
    }
}

// The same for an item list in the item order (IsAfter); items with the same key (IsEqual)
// are the same item, and IsEqualAll tells whether it changed. The writer receives
//   Insert(item)       for an item only in the working list,
//   Update(item, old)  for an item in both lists whose values differ,
//   Delete(old)        for an item only in the reference list.
template <class List, class Writer>
void SaveMzdyRozdil(const List& working, const List& reference, Writer& writer, int mode = 0)
{
    using Item = typename List::value_type;
    SaveRozdil(
        working, reference,
        [](const Item& item, const Item& old) { return old.IsAfter(item) && !old.IsEqual(item); },
        [](const Item& item, const Item& old) { return item.IsEqual(old); },
        [](const Item& item, const Item& old) { return !item.IsEqualAll(old); },
        [&](const Item& item) { writer.Insert(item); },
        [&](const Item& item, const Item& old) { writer.Update(item, old); },
        [&](const Item& old) { writer.Delete(old); }, mode);
}
