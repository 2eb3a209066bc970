// A semicolon counts as a blank, and a run of blanks separates two fields.
#include "core/answer_fields.h"

namespace kalimbra {

namespace {

bool isFieldSeparator(char c) {
    return c == ' ' || c == '\t' || c == ';';
}

}  // namespace

std::vector<std::string_view> answerFields(std::string_view answer) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < answer.size()) {
        while (at < answer.size() && isFieldSeparator(answer[at])) ++at;
        const std::size_t start = at;
        while (at < answer.size() && !isFieldSeparator(answer[at])) ++at;
        if (at > start) fields.push_back(answer.substr(start, at - start));
    }
    return fields;
}

}  // namespace kalimbra
