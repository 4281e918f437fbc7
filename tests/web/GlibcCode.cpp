/*
 * Names the running glibc by version and, on x86-64, by active FMA and AVX2, and matches a table's
 * second line against it.
 */
#include "GlibcCode.h"

#include <gnu/libc-version.h>
#if defined(__x86_64__)
#include <sys/platform/x86.h>
#endif

namespace cinematica::test {

std::string glibcCode() {
    std::string code = std::string("glibc ") + gnu_get_libc_version();
#if defined(__x86_64__)
    code += CPU_FEATURE_ACTIVE(FMA) && CPU_FEATURE_ACTIVE(AVX2)
                ? ", its code for processors with FMA and AVX2"
                : ", its code for processors without FMA or AVX2";
#endif
    return code + ".";
}

std::string madeLine(const std::string& text) {
    // Without a newline npos + 1 wraps to 0, so the whole text comes back.
    const std::size_t start = text.find('\n') + 1;
    return text.substr(start, text.find('\n', start) - start);
}

bool tableIsForThisMachine(const std::string& text) {
    return madeLine(text) == "// For " + glibcCode();
}

}  // namespace cinematica::test
