#pragma once

#include <string>

namespace cinematica::test {

// Which glibc code the program's trigonometry comes from on this machine, as the table of
// its results says it in its second line: "glibc 2.36, its code for processors with FMA
// and AVX2." On x86-64 glibc picks the code of these functions by the processor: where
// FMA and AVX2 are there it takes a build of the same routines with fused multiply-adds,
// whose last bits differ for some arguments (over the bars' values the two tables share
// 108 of their 140 and 153 entries), so a table holds for one of them.
std::string glibcCode();

// The line of a table's text that says which glibc it is for, its second.
std::string madeLine(const std::string& text);

// Whether the table whose text is given was made for this machine's glibc code.
bool tableIsForThisMachine(const std::string& text);

}  // namespace cinematica::test
