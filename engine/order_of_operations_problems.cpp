// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/order_of_operations_problems.h"

#include "engine/new_problem.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorvel {

namespace {

// One problem holds at most this many terms: the largest term count honoured.
constexpr Integer kTermTableSize = kOrderOfOperationsTermCount.most;

// The terms of one problem, drawn before the expression is built: value, text as shown, and the
// code that picks how the term joins the expression (the code of position 0 is never used).
struct TermTable {
    std::array<double, kTermTableSize> value{};
    std::array<ProblemTerm, kTermTableSize> term{};
    std::array<Integer, kTermTableSize> code{};
};

// Codes of the wrapping terms; each names the first code of its range.
constexpr Integer kPlusTerm = 0;        // E+T
constexpr Integer kMinusTerm = 8;       // E-T
constexpr Integer kTermMinusGroup = 15; // T - (E)
constexpr Integer kGroupTimesTerm = 30; // [E] * T
constexpr Integer kTermTimesGroup = 66; // T * [E]
constexpr Integer kGroupOverTerm = 79;  // {E} /T
constexpr Integer kMinusSquare = 84;    // E-T^2
constexpr Integer kPlusSquare = 90;     // E+T^2
constexpr Integer kTermOverGroup = 95;  // T / {E}

// Core joins: codes below this add the term, the others subtract it.
constexpr Integer kFirstCoreMinus = 40;

// Sign, magnitude and code of position `t`, in that order of draws. A drawn magnitude of 0 becomes
// the term -1, whatever its sign.
void DrawTerm(RandomSource &random, TermTable &terms, std::size_t t, int largest) {
    const int sign = SignDraw(random, 10);
    double value = DrawBelow(random, largest + 1) * sign;
    if (value == 0) value = -1;
    terms.value[t] = value;
    terms.term[t].negative = value < 0;
    terms.term[t].whole = static_cast<int>(std::fabs(value));
    terms.code[t] = CheckedInteger(DrawBelow(random, 100));
}

// Positions before this one form the core. Lies from 2 up to TermCount / 2 rounded up, always
// below TermCount; the draw is scaled by a real half of the count.
Integer DrawSplitPoint(const DrillState &state, RandomSource &random) {
    const double spread = state.termCount / 2.0 - 1.0;
    return CheckedInteger(static_cast<long long>(std::floor(spread * static_cast<double>(random.DrawUniform()) + 2.0)));
}

// The expression built so far, as the problem's tokens. Join adds one term in the shape of its
// code; the comment of each shape writes the expression so far as E and the new term as T. Every
// shape reads, with the usual precedence, as the new value: brackets group the whole of E wherever
// E would otherwise bind wrongly.
class Expression {
public:
    explicit Expression(std::vector<ProblemToken> &tokens) : tokens_(tokens) {}

    // `value` is the expression's value before the join and after it; `termValue` is the term's.
    void Join(const ProblemTerm &term, double termValue, double &value, Integer code) {
        if (code >= kTermOverGroup) { // T / {E}
            Wrap('{', '}');
            Prepend({Term(term), Operator('/')});
            value = termValue / value;
        } else if (code >= kPlusSquare) { // E+T^2
            Append({Operator('+'), Term(term), Square()});
            value = termValue * termValue + value;
        } else if (code >= kMinusSquare) { // E-T^2
            Append({Operator('-'), Term(term), Square()});
            value = value - termValue * termValue;
        } else if (code >= kGroupOverTerm) { // {E} /T
            Wrap('{', '}');
            Append({Operator('/'), Term(term)});
            value = value / termValue;
        } else if (code >= kTermTimesGroup) { // T * [E]
            Wrap('[', ']');
            Prepend({Term(term), Operator('*')});
            value = termValue * value;
        } else if (code >= kGroupTimesTerm) { // [E] * T
            Wrap('[', ']');
            Append({Operator('*'), Term(term)});
            value = termValue * value;
        } else if (code >= kTermMinusGroup) { // T - (E)
            Wrap('(', ')');
            Prepend({Term(term), Operator('-')});
            value = termValue - value;
        } else if (code >= kMinusTerm) { // E-T
            Append({Operator('-'), Term(term)});
            value = value - termValue;
        } else { // E+T
            Append({Operator('+'), Term(term)});
            value = termValue + value;
        }
    }

private:
    static ProblemToken Term(const ProblemTerm &term) { return {ProblemToken::Kind::Term, term, 0}; }
    static ProblemToken Operator(char symbol) { return {ProblemToken::Kind::Operator, {}, symbol}; }
    static ProblemToken Square() { return {ProblemToken::Kind::Square, {}, 0}; }
    void Wrap(char open, char close) {
        tokens_.insert(tokens_.begin(), {ProblemToken::Kind::Open, {}, open});
        tokens_.push_back({ProblemToken::Kind::Close, {}, close});
    }
    void Prepend(std::initializer_list<ProblemToken> tokens) { tokens_.insert(tokens_.begin(), tokens); }
    void Append(std::initializer_list<ProblemToken> tokens) { tokens_.insert(tokens_.end(), tokens); }

    std::vector<ProblemToken> &tokens_;
};

// A core term is a sum or a difference; its code splits them at another point.
Integer CoreShape(Integer code) { return code < kFirstCoreMinus ? kPlusTerm : kMinusTerm; }

// Dividing by the expression is defined only when it is not exactly zero (-0 included); then the
// expression is divided by the term instead.
Integer WrappingShape(Integer code, double runningValue) {
    return runningValue == 0 && code >= kTermOverGroup ? kGroupOverTerm : code;
}

} // namespace

void MakeOrderOfOperationsProblem(DrillState &state, DrillView &view, RandomSource &random) {
    PressProblemButton(ProblemKind::OrderOfOperations, state, view, random);
}

void GenerateOrderOfOperationsProblem(const ProblemRequest &request, RandomSource &random, DrillState &state) {
    StartNewProblem(state, false);
    SetTermCount(state, request, kOrderOfOperationsTermCount);
    const int largest = LargestWholeNumber(request);
    state.problem = ProblemData{ProblemKind::OrderOfOperations, {}, {}, AnswerRounding::ToThousandths};

    const auto termCount = static_cast<std::size_t>(state.termCount);
    TermTable terms;
    for (std::size_t t = 0; t < termCount; ++t) DrawTerm(random, terms, t, largest);
    const Integer splitPoint = DrawSplitPoint(state, random);

    AppendTerm(state.problem, terms.term[0]);
    Expression expression(state.problem.tokens);
    double runningValue = terms.value[0];
    for (std::size_t t = 1; t < termCount; ++t) {
        const Integer shape = t < static_cast<std::size_t>(splitPoint) ? CoreShape(terms.code[t])
                                                                       : WrappingShape(terms.code[t], runningValue);
        expression.Join(terms.term[t], terms.value[t], runningValue, shape);
    }
    state.problemText = DrillProblemText(state.problem);
    state.problem.answer = ExactValue(state.problem.tokens);
    state.answer = RoundTo(runningValue, 3);
}

} // namespace quorvel
