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
    return "l’équation " + std::to_string(question);
}

std::string_view typedAt(const LinearSystemOutcome& found, int question) {
    if (question < 1 || question > static_cast<int>(found.typedEquations.size())) return {};
    return found.typedEquations[static_cast<std::size_t>(question - 1)];
}

std::string wrongCountSentence(const LinearSystemOutcome& found, int question) {
    const std::size_t typed = answerFields(typedAt(found, question)).size();
    std::string sentence = "L’équation " + std::to_string(question) + " attend " +
                           std::to_string(found.unknowns + 1) +
                           " nombres séparés par des points-virgules, ";
    if (typed == 0) return sentence + "mais rien n’a été saisi.";
    if (typed == 1) return sentence + "mais un seul a été saisi.";
    return sentence + "mais " + std::to_string(typed) + " ont été saisis.";
}

// The first field of the equation the program cannot read as a number, if one is to blame.
std::optional<std::string_view> unreadableField(const LinearSystemOutcome& found, int question,
                                                const NumberFormat& format) {
    for (const std::string_view field : answerFields(typedAt(found, question)))
        if (!readingOf(std::string{field}, format).used) return field;
    return std::nullopt;
}

std::string badNumberSentence(const LinearSystemOutcome& found, int question,
                              const NumberFormat& format) {
    if (const auto field = unreadableField(found, question, format))
        return "Dans " + equationWord(question) + ", " + quoted(*field) + " n’est pas un nombre.";
    return "Un des nombres de " + equationWord(question) + " n’a pas pu être lu.";
}

// A number beyond the program's range, or too close to zero to be held exactly.
std::string tooLargeSentence(const LinearSystemOutcome& found, int question,
                             const NumberFormat& format) {
    const std::string beyond = " dépasse les nombres que la calculatrice sait calculer.";
    if (const auto field = unreadableField(found, question, format))
        return "Dans " + equationWord(question) + ", " + quoted(*field) + beyond;
    return "Un des nombres de " + equationWord(question) + beyond;
}

std::string stopSentence(const Outcome& outcome, const LinearSystemOutcome& found,
                         const NumberFormat& format) {
    switch (outcome.ending) {
        case Ending::Refused:
            return wrongCountSentence(found, outcome.question);
        case Ending::BadNumber:
            return badNumberSentence(found, outcome.question, format);
        default:
            return "Le calcul s’est arrêté avant de résoudre le système.";
    }
}

// The matrix as the elimination needs it: as many rows as unknowns, each one entry longer
// (the count of unknowns already checked).
std::optional<ExactRows> rowsOf(const LinearSystemOutcome& found) {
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
    if (found.unknowns < FEWEST_UNKNOWNS || found.unknowns > MOST_UNKNOWNS) return {};
    switch (outcome.ending) {
        case Ending::Answered:
        case Ending::NoSolution:
        case Ending::InfinitelyMany: {
            const std::optional<ExactRows> rows = rowsOf(found);
            if (!rows) return {};
            return eliminationWorking(*rows, found.unknowns, found.solution, format);
        }
        case Ending::Overflow: {
            // The question is not kept: every equation read means the system was solved but a
            // value was too large to show; else the last equation typed held the number.
            const std::optional<ExactRows> rows = rowsOf(found);
            if (!rows)
                return {
                    tooLargeSentence(found, static_cast<int>(found.typedEquations.size()), format)};
            WorkingLines lines = eliminationWorking(*rows, found.unknowns, {}, format);
            lines.push_back("La réponse n’a pas été affichée" + std::string{NARROW_SPACE} +
                            ": une valeur dépasse les nombres que la calculatrice sait écrire.");
            return lines;
        }
        case Ending::Unfinished:
            return {};
        default:
            return {stopSentence(outcome, found, format)};
    }
}

}  // namespace kalimbra
