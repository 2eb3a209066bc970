// The typography every line of a worked solution keeps, checked by the working tests.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "working/exact_text.h"

namespace kalimbra {

// French typography of an exercise book: a narrow no-break space before ; : ! ?, never a line
// starting with one of them, the minus sign rather than a hyphen, the comma of the French format.
inline void expectBookTypography(const std::vector<std::string>& working) {
    static const std::regex hyphenBeforeDigit{"-[0-9]"};
    static const std::regex pointBetweenDigits{"[0-9][.][0-9]"};
    static const std::regex punctuationWithoutNarrowSpace{"(^|[^\xAF])[;:!?]"};
    for (const std::string& line : working) {
        EXPECT_FALSE(line.empty());
        EXPECT_FALSE(std::regex_search(line, hyphenBeforeDigit)) << line;
        EXPECT_FALSE(std::regex_search(line, pointBetweenDigits)) << line;
        // U+202F is E2 80 AF in UTF-8: each mark must follow its last byte.
        EXPECT_FALSE(std::regex_search(line, punctuationWithoutNarrowSpace)) << line;
        EXPECT_FALSE(line.starts_with(NARROW_SPACE)) << line;
    }
}

}  // namespace kalimbra
