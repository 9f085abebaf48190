#pragma once
// The dependency list of an arrangement as data: one row per object the arrangement carries,
// six text cells ("Send ", "Kind", "Curr ID", "New ID", "Object", "Data - Reload"), the hidden
// tags of the first three cells (the row's kind, its zone, its layer), the "Send " check box, the
// bold look of the object cell, and whether the list is shown. The loader windows draw a table
// from it; the arrangement reads and writes only this model.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DependencyRow {
    static constexpr int kColumns = 6;
    std::array<std::string, kColumns> cells;
    std::string kindTag;              // tag of cell 0
    int64_t zoneTag = 0;              // tag of cell 1
    std::optional<int64_t> layerTag;  // tag of cell 2 (none on program-level chain rows)
    bool checked = false;             // the "Send " check box
    bool bold = false;                // cell 4 in bold
    // A missing tag reads as 0.
    int64_t layer() const { return layerTag.value_or(0); }
};

class DependencyList {
public:
    enum Column { Send = 0, KindColumn = 1, CurrentId = 2, NewId = 3, Object = 4, Status = 5 };

    // Column headings and widths of the program and multi loaders, and of the object loader
    // (whose status column has a blank heading).
    static const std::array<const char*, DependencyRow::kColumns>& Headings();
    static const std::array<int, DependencyRow::kColumns>& Widths();
    static const std::array<const char*, DependencyRow::kColumns>& ObjectLoaderHeadings();
    static const std::array<int, DependencyRow::kColumns>& ObjectLoaderWidths();
    static constexpr int kRowHeight = 20;

    // A new row at the end with empty cells; the row is returned for filling.
    DependencyRow& Append();
    DependencyRow& Row(std::size_t index) { return rows_.at(index); }
    const DependencyRow& Row(std::size_t index) const { return rows_.at(index); }
    std::size_t Count() const { return rows_.size(); }
    // Index of the last row; -1 when the list is empty.
    int64_t LastIndex() const { return static_cast<int64_t>(rows_.size()) - 1; }
    void DeleteAllRows() { rows_.clear(); }
    const std::vector<DependencyRow>& Rows() const { return rows_; }

    bool Visible = false;

private:
    std::vector<DependencyRow> rows_;
};
