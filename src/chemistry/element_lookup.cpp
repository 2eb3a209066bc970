// Replies of the periodic-table lookup, built from the table rows with four replies of their own.
// Wording kept as users know it, misspellings included.
#include "chemistry/element_lookup.h"

#include "core/calculator_action.h"

namespace kalimbra {

namespace {

// Answers a typed symbol or name with one line of text about the element. lookUpElement asks for
// the key, matchKey turns it into a table row plus the way it matched, and replyTo picks the reply
// from that pair. The two reply builders look in OWN_REPLIES first and otherwise assemble the text
// from the row's fields. elementReply follows the same path without any dialogue, so both give the
// same text for the same key.
constexpr std::string_view INTRODUCTION =
    "Cette operateur vous permetra de connaitre le nom ou le symbole d'un corps e la table "
    "periodique des element chimiques. Vous devez Saisir la premiere lettre du nom ou du "
    "symbole en majuscule !";
constexpr std::string_view QUESTION = "Quelle le symbole ou le nom du corps chimique ?, Symbole";
constexpr std::string_view NOT_FOUND =
    "Le symbole ou le nom que vous avez donne est incorrect. Verrifiez que vous avez respecte "
    "les majuscules et qu'il n'y a pas d'accent ou que vous n'avez pas saisie de chiffre.";

// Replies that users know in a form of their own; an empty text leaves the reply to the rule.
struct OwnReplies {
    int atomicNumber;
    std::string_view toSymbol;
    std::string_view toName;
};
// Each direction is overridden separately: the symbol "Pb" still gets the built reply "Plomb,
// masse atomique 207,19 , Numeroro atomique 82", while the name "Plomb" gets the fixed text
// without its comma.
constexpr OwnReplies OWN_REPLIES[] = {
    {1, "Hydrogene, masse atomique est 1,00797 , Numeroro atomique 1",
     "H, masse atomique est 1,00797"},
    {51, "Antimoine, masse atomique 121,75 , 51", {}},
    {79, {}, "Au, masse atomique 196,967,"},
    {82, {}, "Pb masse atomique 207,19"},
};

const OwnReplies* ownReplies(const Element& element) {
    for (const OwnReplies& own : OWN_REPLIES)
        if (own.atomicNumber == element.atomicNumber) return &own;
    return nullptr;
}

}  // namespace

std::string replyToSymbol(const Element& element) {
    if (const OwnReplies* own = ownReplies(element); own && !own->toSymbol.empty())
        return std::string{own->toSymbol};
    // For helium this gives "Helium, masse atomique 4,0026 , Numeroro atomique 2"; the blanks
    // around the second comma come from the row's separator, not from this rule.
    std::string reply = std::string{element.name} + ", masse atomique " +
                        std::string{element.mass} + std::string{separatorText(element.separator)} +
                        "Numeroro atomique " + std::to_string(element.atomicNumber);
    if (element.ending == ReplyEnding::TrailingSpace) reply += ' ';
    return reply;
}

std::string replyToName(const Element& element) {
    if (const OwnReplies* own = ownReplies(element); own && !own->toName.empty())
        return std::string{own->toName};
    return std::string{element.symbol} + ", masse atomique " + std::string{element.mass};
}

namespace {

// The row a typed key finds, compared exactly: symbols first, then names, in table order.
struct KeyMatch {
    // Null exactly when match is None; otherwise it points into PeriodicTable, so it does not
    // depend on the typed text.
    const Element* element = nullptr;
    ElementLookupOutcome::Match match = ElementLookupOutcome::Match::None;
};

// Two full passes, so a symbol anywhere in the table wins over a name in an earlier row. An empty
// key matches nothing, as no row has an empty symbol or name.
KeyMatch matchKey(std::string_view typed) {
    for (const Element& element : PeriodicTable)
        if (element.symbol == typed) return {&element, ElementLookupOutcome::Match::Symbol};
    for (const Element& element : PeriodicTable)
        if (element.name == typed) return {&element, ElementLookupOutcome::Match::Name};
    return {};
}

std::string replyTo(const KeyMatch& found) {
    switch (found.match) {
        case ElementLookupOutcome::Match::Symbol:
            return replyToSymbol(*found.element);
        case ElementLookupOutcome::Match::Name:
            return replyToName(*found.element);
        case ElementLookupOutcome::Match::None:
            break;
    }
    return std::string{NOT_FOUND};
}

}  // namespace

std::string elementReply(std::string_view typed) {
    return replyTo(matchKey(typed));
}

void lookUpElement(Dialogs& dialogs) {
    Outcome outcome{Ending::Unfinished, 0, ElementLookupOutcome{}};
    // The answer is only compared as text, so no step can fail.
    runAction(dialogs, Tail::None, outcome, [&] {
        dialogs.tell(INTRODUCTION);
        std::string typed = dialogs.ask(QUESTION);
        // Matched before the typed text is moved into the outcome below.
        const KeyMatch found = matchKey(typed);
        ElementLookupOutcome& lookup = std::get<ElementLookupOutcome>(outcome.found);
        lookup.match = found.match;
        // Without a match the element fields keep their defaults, and only the typed text and the
        // match kind are recorded.
        if (found.element) {
            lookup.atomicNumber = found.element->atomicNumber;
            lookup.symbol = found.element->symbol;
            lookup.name = found.element->name;
            lookup.mass = found.element->mass;
        }
        lookup.typed = std::move(typed);
        outcome.ending = found.element ? Ending::Answered : Ending::NoSolution;
        // The outcome is stated before the last message, as runAction expects of its steps.
        dialogs.state(outcome);
        dialogs.tell(replyTo(found));
    });
}

}  // namespace kalimbra
