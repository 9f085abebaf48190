/*
 * Keeps a list whose length is Count, not Item.size(). Removals shift later items down and lower
 * Count, leaving stale slots behind, while adding or inserting texts resizes Item to exactly the
 * new Count. A negative index throws through checkIndex, whereas one past the end is ignored,
 * clamped or taken as the end.
 */
#include "platform/STCollection.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace {
void checkIndex(STCollection::Int i)
{
    if (i < 0)
        throw platform::OutOfBoundsException("negative collection index");
}
} // namespace

void STCollection::Add(const std::string& text)
{
    Item.resize(static_cast<std::size_t>(Count) + 1);
    Item[static_cast<std::size_t>(Count)] = text;
    ++Count;
}

void STCollection::Replace(Int index, const std::string& text)
{
    checkIndex(index);
    if (index <= Count - 1)
        Item[static_cast<std::size_t>(index)] = text;
}

void STCollection::Remove(Int a, Int b)
{
    checkIndex(a);
    checkIndex(b);
    const Int low = std::min(a, b);
    // A range reaching past the last item removes up to the last item, so Count never drops
    // below low.
    const Int high = std::min(std::max(a, b), Count - 1);
    if (low > Count - 1)
        return;
    const Int n = high - low + 1;
    // With five items, Remove(3, 1) gives low 1, high 3 and n 3: item 4 moves to slot 1 and Count
    // becomes 2.
    for (Int i = low; i + n < Count; ++i)
        Item[static_cast<std::size_t>(i)] = Item[static_cast<std::size_t>(i + n)];
    Count -= n;
}

void STCollection::Remove1st()
{
    if (Count == 0)
        return;
    --Count;
    for (Int i = 0; i < Count; ++i)
        Item[static_cast<std::size_t>(i)] = Item[static_cast<std::size_t>(i + 1)];
}

void STCollection::Insert(const std::vector<std::string>& texts, Int index)
{
    checkIndex(index);
    if (texts.empty())
        return;
    const Int d = std::min(index, Count);
    const Int k = static_cast<Int>(texts.size());
    // Only the first Count slots are copied, so stale texts never end up behind the inserted ones
    // as items.
    std::vector<std::string> items(Item.begin(), Item.begin() + Count);
    items.insert(items.begin() + d, texts.begin(), texts.end());
    Item = std::move(items);
    Count += k;
}

void STCollection::ExhangeTwo(Int a, Int b)
{
    if (a > Count - 1 || b > Count - 1)
        return;
    checkIndex(a);
    checkIndex(b);
    std::swap(Item[static_cast<std::size_t>(a)], Item[static_cast<std::size_t>(b)]);
}
