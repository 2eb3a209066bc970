// Why a calculation stopped: one plain sentence per failing ending, none for the others.
#include "working/failure_sentence.h"

#include <gtest/gtest.h>

#include <string>

#include "working/book_typography.h"

namespace kalimbra {
namespace {

// The sentences that name the question whose answer stopped the calculation.
bool namesItsQuestion(Ending ending) {
    // This is the expected side of the comparison made below, so a failing ending left out here
    // must give a sentence that names no question.
    return ending == Ending::BadNumber || ending == Ending::Refused;
}

TEST(FailureSentence, EachFailureIsOneSentenceNamingItsQuestion) {
    for (const Ending ending : {Ending::Refused, Ending::BadNumber, Ending::DivisionByZero,
                                Ending::Overflow, Ending::InvalidArgument}) {
        // With an empty name the sentence must still be complete and mention no question.
        for (const std::string question : {"", "P"}) {
            SCOPED_TRACE(static_cast<int>(ending));
            const std::string sentence = failureSentence(ending, question);
            expectBookTypography({sentence});
            EXPECT_TRUE(sentence.ends_with('.')) << sentence;
            // A full stop followed by a space would mean a second sentence.
            EXPECT_EQ(sentence.find(". "), std::string::npos) << sentence;
            // The name must be followed by a full stop or a space, so a longer word beginning with
            // P does not count.
            const bool named = sentence.find("question P.") != std::string::npos ||
                               sentence.find("question P ") != std::string::npos;
            // Comparing for equality catches a name that is missing as well as one that should not
            // be there.
            EXPECT_EQ(named, namesItsQuestion(ending) && !question.empty()) << sentence;
        }
    }
}

TEST(FailureSentence, TheBookExamples) {
    EXPECT_EQ(failureSentence(Ending::BadNumber, "b"),
              "Une lettre a été tapée à la place d’un nombre à la question b.");
    // The reason is passed without its full stop, which the sentence adds.
    EXPECT_EQ(refusedSentence("a", "a ne peut pas être nul"),
              "La réponse à la question a n’a pas été acceptée\u202F: a ne peut pas être nul.");
}

TEST(FailureSentence, NoneWhereTheCalculationAnswered) {
    for (const Ending ending :
         {Ending::Unfinished, Ending::Answered, Ending::NoSolution, Ending::InfinitelyMany})
        EXPECT_EQ(failureSentence(ending, "a"), "");
}

}  // namespace
}  // namespace kalimbra
