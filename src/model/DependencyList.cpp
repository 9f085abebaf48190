/*
 * Supplies two fixed sets of table headings and widths, each built on its first call and then
 * shared by reference, and grows the list one row at a time.
 */
#include "model/DependencyList.h"

const std::array<const char*, DependencyRow::kColumns>& DependencyList::Headings()
{
    static const std::array<const char*, DependencyRow::kColumns> h{"Send ", "Kind", "Curr ID", "New ID", "Object",
                                                                     "Data - Reload"};
    return h;
}

const std::array<int, DependencyRow::kColumns>& DependencyList::Widths()
{
    static const std::array<int, DependencyRow::kColumns> w{50, 60, 50, 50, 200, 100};
    return w;
}

const std::array<const char*, DependencyRow::kColumns>& DependencyList::ObjectLoaderHeadings()
{
    static const std::array<const char*, DependencyRow::kColumns> h{"Send ", "Kind", "Curr ID", "New ID", "Object", " "};
    return h;
}

const std::array<int, DependencyRow::kColumns>& DependencyList::ObjectLoaderWidths()
{
    static const std::array<int, DependencyRow::kColumns> w{40, 50, 50, 50, 190, 40};
    return w;
}

DependencyRow& DependencyList::Append()
{
    // The returned reference points into rows_, so a later Append or DeleteAllRows can invalidate
    // it: fill one row before adding the next.
    rows_.emplace_back();
    return rows_.back();
}
