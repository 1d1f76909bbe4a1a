// What counts as a whole number in a dialog's field.
#include "core/number_entry.h"

#include <gtest/gtest.h>

namespace gravelop {
namespace {

TEST(NumberEntry, ReadsTheFirstValueAndIgnoresTheRest) {
    // Hexadecimal digits count only in upper case, so "#1ff" stops after the 1. "0x10" is a 0 with
    // text behind it, and a quoted character gives its code.
    const std::vector<std::pair<std::string, double>> cases{
        {"20", 20},    {" \t\r\n007", 7}, {"+5", 5},     {"-32768", -32768}, {"#FF", 255},
        {"-#10", -16}, {"#1ff", 1},       {"3.0", 3},    {"1e2", 100},       {"2.5E+1", 25},
        {"50e-1", 5},  {"9e9", 9e9},      {"12abc", 12}, {"5 6", 5},         {"5.", 5},
        {"5.e1", 5},   {"7e", 7},         {"0x10", 0},   {"'A'x", 65},       {"'é'", 233},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(readWholeNumber(text), value) << text;
}

TEST(NumberEntry, RefusesWhatIsNoWholeNumber) {
    // Among these, "5e-1" is 0.5, "1e999" is too large for a double, and "#ff" has no digit that
    // counts. Trailing text is forgiven only after a whole number.
    for (const char* text :
         {"",     " ",     "abc", "-",   "--5",   "-+5", "- 5", "#",  "#ff",  ".5",  "2.5",
          "5e-1", "1e999", "inf", "nan", "\"5\"", "{5}", "'",   "'A", "'AB'", "-'A'"})
        EXPECT_EQ(readWholeNumber(text), std::nullopt) << text;
}

} // namespace
} // namespace gravelop
