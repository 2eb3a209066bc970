// The greeting ranges, tested from the morning on; what is left is the small hours.
// Wording kept as users know it, misspellings included.
#include "shell/greeting.h"

namespace kalimbra {

namespace {

constexpr std::string_view MORNING = "Bonjour";
constexpr std::string_view AFTERNOON = "Bon apres midi";
constexpr std::string_view EVENING = "Bonne soiree";
constexpr std::string_view LATE_EVENING =
    "Bonsoir, il commence a se faire tard pour travailler, Je vous conseil vivement de vous "
    "repauser un peu !";
constexpr std::string_view SMALL_HOURS =
    "Attention il est tres tard, si vous avez pas encore dormis, arretez de travaillez et "
    "dormez un peu, le repos est tres important pour vous !";

bool within(int hour, int first, int last) {
    return first <= hour && hour <= last;
}

}  // namespace

Greeting greetingFor(int hour) {
    if (within(hour, 5, 12)) return {MORNING, std::nullopt};
    if (within(hour, 13, 16)) return {AFTERNOON, std::nullopt};
    if (within(hour, 17, 21)) return {EVENING, std::nullopt};
    if (within(hour, 22, 23)) return {LATE_EVENING, std::nullopt};
    return {SMALL_HOURS, RED};
}

}  // namespace kalimbra
