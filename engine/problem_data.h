// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a problem is, as data: its terms, signs, operators, groups and squares in the order they are
// written, and its exact answer as a fraction of whole numbers. The drill's problem text is one
// rendering of it (DrillProblemText); a worksheet's printed problem is another.

#include "engine/operation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// The four problem buttons.
enum class ProblemKind { Integers, Decimals, Fractions, OrderOfOperations };

// Whole numbers wide enough for the exact answer of the drill's problems of up to ten terms: a
// product of ten integer terms, or of ten decimal terms counted in hundredths. Longer products can
// leave them; their exact answer is then unknown.
#ifdef __SIZEOF_INT128__
__extension__ typedef __int128 ExactWhole;
#else
using ExactWhole = long long; // a compiler without 128-bit whole numbers: the longest products have no exact answer
#endif

// numerator / denominator in lowest terms, denominator positive. `known` is false when a step
// would have left the range of ExactWhole: the value is then unknown, never wrapped.
struct ExactRatio {
    ExactWhole numerator = 0;
    ExactWhole denominator = 1;
    bool known = true;

    static ExactRatio Of(ExactWhole numerator, ExactWhole denominator);
    bool operator==(const ExactRatio &) const = default;
};
ExactRatio Apply(const ExactRatio &left, char op, const ExactRatio &right); // op: + - * /
std::string WholeDigits(ExactWhole n);                                      // "-12345678901234567890"

// One number as a problem writes it. Whole: `whole` is the magnitude. Decimal: `whole` and
// `hundredths` (0 to 99). Fraction: `whole` (0 for none), `numerator` over `denominator`.
struct ProblemTerm {
    enum class Form { Whole, Decimal, Fraction };
    Form form = Form::Whole;
    bool negative = false;
    int whole = 0;
    int hundredths = 0;
    int numerator = 0, denominator = 1;

    ExactRatio Value() const;
    bool operator==(const ProblemTerm &) const = default;
};

// The problem written out: terms, the operators between them (+ - * /), the opening and closing
// brackets of groups ('(' '[' '{' and their partners, as the drill writes them) and squares (after
// the term they raise).
struct ProblemToken {
    enum class Kind { Term, Operator, Open, Close, Square };
    Kind kind = Kind::Term;
    ProblemTerm term; // Term
    char symbol = 0;  // Operator: + - * /, 0 for none; Open, Close: the drill's bracket

    bool operator==(const ProblemToken &) const = default;
};

// How the drill judges a single-box answer: as shown to 15 digits, or also rounded to thousandths.
enum class AnswerRounding { Exact, ToThousandths };

struct ProblemData {
    ProblemKind kind = ProblemKind::Integers;
    std::vector<ProblemToken> tokens;
    ExactRatio answer; // the exact value of the problem, read with the usual precedence
    AnswerRounding rounding = AnswerRounding::Exact;

    bool operator==(const ProblemData &) const = default;
};

// Appending to a problem as a generator writes it. No operation (before any was chosen) is kept as
// no operator (symbol 0).
inline void AppendTerm(ProblemData &problem, const ProblemTerm &term) {
    problem.tokens.push_back({ProblemToken::Kind::Term, term, 0});
}
inline void AppendOperator(ProblemData &problem, std::optional<Operation> operation) {
    problem.tokens.push_back({ProblemToken::Kind::Operator, {}, operation ? OperatorSymbol(*operation) : char{0}});
}

// The problem text as the drill shows it and writes it to its worksheet files.
std::string DrillProblemText(const ProblemData &problem);
// The drill's text of the tokens from `first` on (for a generator that extends its text term by
// term, as the drill's own procedures do).
std::string DrillProblemText(const ProblemData &problem, std::size_t first);

// The exact value of the tokens read with the usual precedence: brackets, squares, then * and /,
// then + and - from left to right. Unknown when a step would leave ExactWhole or divides by 0.
ExactRatio ExactValue(const std::vector<ProblemToken> &tokens);

// What a teacher may ask of the generators beyond what the drill asks; the drill uses the
// defaults, which leave every draw as it was.
struct ProblemLimits {
    int largest = 0;             // the largest whole number in a term; 0: the drill's own
    bool wholeQuotients = false; // integer division: dividends that the divisor divides
};

// The drill's own largest whole number in a term for each kind: 99, 20, 9 and 9.
int DrillLargest(ProblemKind kind);

} // namespace quorvel
