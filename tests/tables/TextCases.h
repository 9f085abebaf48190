#pragma once
// Table-driven checks of value-text formatters: one row per value, the formatter, the value and
// the text it must give.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

using ValueText = std::string (*)(int64_t);

struct TextCase {
    const char* name;
    ValueText formatter;
    int64_t value;
    const char* expected;
};

#define TEXT_CASE(f, v, text) TextCase{#f, f, v, text}

inline void expectTexts(std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(c.formatter(c.value), c.expected) << c.name << "(" << c.value << ")";
}
