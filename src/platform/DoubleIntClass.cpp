/*
 * Keeps the table row after row in one flat vector; both Values overloads get their index from
 * place, which checks it first.
 */
#include "platform/DoubleIntClass.h"

#include "platform/Exceptions.h"

#include <string>

namespace {
std::size_t place(std::size_t row, std::size_t column)
{
    // Without the column check, (0, 41) would give index 41, which is element (1, 0).
    if (row >= DoubleIntClass::kRows || column >= DoubleIntClass::kColumns)
        throw platform::OutOfBoundsException("table element (" + std::to_string(row) + ", " +
                                             std::to_string(column) + ") is outside 9001 by 41");
    return row * DoubleIntClass::kColumns + column;
}
} // namespace

DoubleIntClass::Int& DoubleIntClass::Values(std::size_t row, std::size_t column) { return values_[place(row, column)]; }

DoubleIntClass::Int DoubleIntClass::Values(std::size_t row, std::size_t column) const
{
    return values_[place(row, column)];
}
