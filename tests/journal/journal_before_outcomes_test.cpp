// A journal written by the program before calculations stated their outcomes reads as it did:
// every record whole, none with an outcome; run again, each gets the outcome and the graph of the
// same calculation made today. The fixture was written by that program; the list beside it names
// the calculation and the answers of each of its lines.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graph/graph_model.h"
#include "journal/journal_contents.h"
#include "scripted/recorded_calculation.h"
#include "shell/action_catalog.h"
#include "shell/replayed_outcome.h"

namespace kalimbra {
namespace {

struct ListedCalculation {
    std::string action;
    std::vector<std::string> answers;
};

// One calculation a line: its name, then its answers, separated by tabulations.
std::vector<ListedCalculation> listedCalculations() {
    std::ifstream list{KALIMBRA_FIXTURES "/journal-before-outcomes.answers.tsv"};
    std::vector<ListedCalculation> listed;
    std::string line;
    while (std::getline(list, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             start = tab + 1, tab = line.find('\t', start))
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        listed.push_back({fields.front(), {fields.begin() + 1, fields.end()}});
    }
    return listed;
}

QByteArray fixture() {
    std::ifstream file{KALIMBRA_FIXTURES "/journal-before-outcomes.jsonl", std::ios::binary};
    std::stringstream content;
    content << file.rdbuf();
    return QByteArray::fromStdString(content.str());
}

TEST(JournalBeforeOutcomesTest, TheListNamesEveryCalculation) {
    std::set<std::string> listed;
    for (const ListedCalculation& calculation : listedCalculations())
        listed.insert(calculation.action);
    std::set<std::string> all;
    for (const NamedAction& action : allActions()) all.insert(std::string{action.name});
    EXPECT_EQ(listed, all);
}

TEST(JournalBeforeOutcomesTest, ReadsIntoTheSameRecordsWithoutOutcomes) {
    const std::vector<ListedCalculation> listed = listedCalculations();
    const JournalContents read = readJournalContents(fixture());
    EXPECT_FALSE(read.damaged);
    ASSERT_EQ(read.records.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        CalculationRecord expected =
            recordedCalculation(listed[i].action, listed[i].answers, FRENCH_FORMAT);
        // That program kept neither outcomes nor the titles of the questions.
        expected.outcome.reset();
        for (DialogLine& step : expected.steps) step.title.clear();
        EXPECT_EQ(read.records[i], expected) << "line " << i + 1 << ": " << listed[i].action;
        EXPECT_FALSE(read.records[i].outcome) << "line " << i + 1;
    }
}

TEST(JournalBeforeOutcomesTest, RunAgainGivesTheOutcomesAndGraphsOfToday) {
    const std::vector<ListedCalculation> listed = listedCalculations();
    const JournalContents read = readJournalContents(fixture());
    ASSERT_EQ(read.records.size(), listed.size());
    std::size_t graphed = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const CalculationRecord today =
            recordedCalculation(listed[i].action, listed[i].answers, FRENCH_FORMAT);
        ASSERT_TRUE(today.outcome) << listed[i].action;
        CalculationRecord kept = read.records[i];
        kept.outcome = replayedOutcome(kept.action, kept.steps, FRENCH_FORMAT);
        EXPECT_EQ(kept.outcome, today.outcome) << "line " << i + 1 << ": " << listed[i].action;
        const auto graph = graphOf(kept, FRENCH_FORMAT);
        EXPECT_EQ(graph, graphOf(today, FRENCH_FORMAT)) << "line " << i + 1;
        if (graph) ++graphed;
    }
    // The fixture holds equations, systems and sums and products that have graphs.
    EXPECT_GE(graphed, 8u);
}

}  // namespace
}  // namespace kalimbra
