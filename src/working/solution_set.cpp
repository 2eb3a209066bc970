// French typography: a narrow no-break space before the semicolon that separates members.
#include "working/solution_set.h"

#include "working/exact_words.h"

namespace kalimbra {
namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += std::string{NARROW_SPACE} + "; ";
        text += part;
    }
    return text;
}

}  // namespace

std::string solutionSetText(const std::vector<std::string>& members) {
    if (members.empty()) return "S = \u2205";
    return "S = {" + joined(members) + "}";
}

std::string tupleText(const std::vector<std::string>& values) {
    return "(" + joined(values) + ")";
}

std::string everyRealText() {
    return "S = \u211D";
}

}  // namespace kalimbra
