// A journal line edited by hand that once ended the program at every start: its argument over π
// is "086", which GMP in its default base reads as octal, and refuses.
#pragma once

namespace kalimbra::testing {

inline constexpr const char* ARGUMENT_WITH_A_LEADING_ZERO =
    R"({"when":"2026-12-14T10:00:00+01:00","id":"0000000000000026","window":"",)"
    R"("calculation":"modulusAndArgument","action":"modulusAndArgument","steps":[{"question":)"
    R"("Saisissez laaleur de la partie imaginaire de Z","title":"","answer":"1ur module |Z| = )"
    R"(1,4142135623731 ;pourgument Pi/4"}],"outcome":{"argumentOverPi":"086","cosine":)"
    R"("0.7071067811865475","ending":"answered","exaradicands":{"coefficient":"1","radicand":)"
    R"("2","rational":"0"},"imaginary":{"exact":"1","typed":"1","used":"2"},"kind":)"
    R"("modulusArgument","modulus":"1.4142135623730951","real":{"exact":"1","typed":"1",)"
    R"("used":"0"},"sine":"0.7071067811865475","version":1}})";

}  // namespace kalimbra::testing
