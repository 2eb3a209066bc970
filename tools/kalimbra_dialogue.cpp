// kalimbra-dialogue: runs one calculation against answers read from standard input and prints
// every dialog as a JSON line; with --outcome, one more line with what the calculation stated it
// found; with --working, one line per line of its worked solution.
// Usage: kalimbra-dialogue [--locale NAME] [--outcome] [--working] ACTION | --list
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QJsonDocument>

#include "journal/outcome_json.h"
#include "scripted/scripted_dialogs.h"
#include "shell/action_catalog.h"
#include "ui/locale_format.h"
#include "working/working.h"

namespace {

// Exit status for a bad command line, distinct from the 0 of a completed run.
constexpr int USAGE_ERROR = 2;

// Returns the status instead of exiting, so main can return it directly. The message goes to
// standard error, which keeps standard output for results.
int usageError(std::string_view message) {
    std::cerr << "kalimbra-dialogue: " << message << "\n";
    return USAGE_ERROR;
}

// One answer per line; after the end of input every question gets the empty text.
std::optional<std::string> nextAnswer() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    // Input with Windows line endings leaves a carriage return that would otherwise become part of
    // the answer. An empty line is still an answer, unlike the nullopt given at the end of input.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

// All arguments are checked before the action runs, so a usage error leaves standard output empty.
int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::optional<std::string> localeName;
    std::optional<std::string_view> actionName;
    bool listRequested = false;
    bool outcomeRequested = false;
    bool workingRequested = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--list") {
            listRequested = true;
        } else if (argument == "--outcome") {
            outcomeRequested = true;
        } else if (argument == "--working") {
            workingRequested = true;
        } else if (argument == "--locale") {
            if (i + 1 == arguments.size()) return usageError("--locale needs a locale name");
            // Moving the index past the name keeps the loop from taking it for the action.
            localeName = std::string{arguments[++i]};
        } else if (argument.starts_with("-")) {
            return usageError("unknown option " + std::string{argument});
        } else if (actionName) {
            return usageError("only one action can run at a time");
        } else {
            actionName = argument;
        }
    }
    const std::optional<kalimbra::NumberFormat> format =
        localeName ? kalimbra::numberFormatForLocaleName(*localeName)
                   : std::optional{kalimbra::userNumberFormat()};
    // The format can only be empty when a locale was named, so reading localeName here is valid.
    if (!format) return usageError("unknown locale " + *localeName);
    if (listRequested) {
        // A locale is accepted along with --list, though it does not change the names printed.
        if (actionName || outcomeRequested || workingRequested)
            return usageError("--list takes no action");
        for (const kalimbra::NamedAction& action : kalimbra::allActions())
            std::cout << action.name << "\n";
        return 0;
    }
    if (!actionName)
        return usageError(
            "usage: kalimbra-dialogue [--locale NAME] [--outcome] [--working] ACTION | --list");

    const kalimbra::NamedAction* action = kalimbra::findAction(*actionName);
    if (!action) return usageError("unknown action " + std::string{*actionName});

    // Answers are pulled through nextAnswer and each dialog is printed by the callback. std::endl
    // flushes every line, so a program driving this one through a pipe can read a dialog before it
    // sends the next answer.
    kalimbra::ScriptedDialogs dialogs{nextAnswer, *format, [](const kalimbra::DialogLine& line) {
                                          std::cout << kalimbra::toJsonLine(line) << std::endl;
                                      }};
    action->run(dialogs);
    // Read only after the run, and by reference, so dialogs must stay alive until the output is
    // done.
    const std::optional<kalimbra::Outcome>& outcome = dialogs.outcome();
    if (outcomeRequested) {
        // When asked for, this line is printed even without an outcome, as {"outcome": null}, so a
        // reader can count on it.
        std::cout << "{\"outcome\": "
                  << (outcome ? QJsonDocument(kalimbra::outcomeToJson(*outcome))
                                    .toJson(QJsonDocument::Compact)
                                    .toStdString()
                              : std::string{"null"})
                  << "}" << std::endl;
    }
    // Without an outcome there is nothing to work out, and no line is printed. The working uses
    // the same number format as the dialogs.
    if (workingRequested && outcome)
        for (const std::string& line : kalimbra::workingOf(*outcome, *format))
            std::cout << "{\"working\": " << kalimbra::jsonString(line) << "}" << std::endl;
    return 0;
}
