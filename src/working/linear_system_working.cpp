// The working of a linear system: the elimination when it was solved, else why it stopped.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/answer_fields.h"
#include "working/elimination_text.h"
#include "working/exact_text.h"
#include "working/kind_workings.h"

namespace kalimbra {
namespace {

constexpr int FEWEST_UNKNOWNS = 2;
constexpr int MOST_UNKNOWNS = 6;

std::string quoted(std::string_view text) {
    return "\u00AB" + std::string{NARROW_SPACE} + std::string{text} + std::string{NARROW_SPACE} +
           "\u00BB";
}

std::string equationWord(int question) {
    return "l'équation " + std::to_string(question);
}

std::string_view typedAt(const LinearSystemOutcome& found, int question) {
    if (question < 1 || question > static_cast<int>(found.typedEquations.size())) return {};
    return found.typedEquations[static_cast<std::size_t>(question - 1)];
}

std::string wrongCountSentence(const LinearSystemOutcome& found, int question) {
    const std::size_t typed = answerFields(typedAt(found, question)).size();
    std::string sentence = "L'équation " + std::to_string(question) + " doit contenir " +
                           std::to_string(found.unknowns + 1) +
                           " nombres séparés par des points-virgules, ";
    if (typed == 0) return sentence + "mais rien n'a été saisi.";
    if (typed == 1) return sentence + "mais un seul a été saisi.";
    return sentence + "mais " + std::to_string(typed) + " ont été saisis.";
}

std::string badNumberSentence(const LinearSystemOutcome& found, int question,
                              const NumberFormat& format) {
    for (const std::string_view field : answerFields(typedAt(found, question)))
        if (!readingOf(std::string{field}, format).used)
            return "Dans " + equationWord(question) + ", " + quoted(field) +
                   " n'est pas un nombre.";
    return "Un des nombres de " + equationWord(question) + " n'a pas pu être lu.";
}

std::string stopSentence(const Outcome& outcome, const LinearSystemOutcome& found,
                         const NumberFormat& format) {
    switch (outcome.ending) {
        case Ending::Refused:
            return wrongCountSentence(found, outcome.question);
        case Ending::BadNumber:
            return badNumberSentence(found, outcome.question, format);
        case Ending::Overflow:
            if (outcome.question > 0)
                return "Un des nombres de " + equationWord(outcome.question) +
                       " est trop grand ou trop petit pour être calculé exactement.";
            return "Un nombre du calcul est trop grand ou trop petit pour être calculé "
                   "exactement.";
        default:
            return "Le calcul s'est arrêté avant de résoudre le système.";
    }
}

// The matrix as the elimination needs it: as many rows as unknowns, each one entry longer.
std::optional<ExactRows> rowsOf(const LinearSystemOutcome& found) {
    if (found.unknowns < FEWEST_UNKNOWNS || found.unknowns > MOST_UNKNOWNS) return std::nullopt;
    const auto count = static_cast<std::size_t>(found.unknowns);
    if (found.matrix.size() != count) return std::nullopt;
    ExactRows rows;
    for (const std::vector<Rational>& row : found.matrix) {
        if (row.size() != count + 1) return std::nullopt;
        auto& exact = rows.emplace_back();
        for (const Rational& entry : row) {
            // A record changed by hand may hold anything; only a written rational is read.
            if (!Rational::fromText(entry.text())) return std::nullopt;
            exact.push_back(exactOf(entry));
        }
    }
    return rows;
}

}  // namespace

WorkingLines linearSystemWorking(const Outcome& outcome, const LinearSystemOutcome& found,
                                 const NumberFormat& format) {
    switch (outcome.ending) {
        case Ending::Answered:
        case Ending::NoSolution:
        case Ending::InfinitelyMany: {
            const std::optional<ExactRows> rows = rowsOf(found);
            if (!rows) return {};
            return eliminationWorking(*rows, found.unknowns, found.solution, format);
        }
        case Ending::Unfinished:
            return {};
        default:
            return {stopSentence(outcome, found, format)};
    }
}

}  // namespace kalimbra
