// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/lesson_draws.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

// Brackets nest ( ) inside [ ] inside { }, as taught; no fourth level.
constexpr int kDeepestLevel = 3;
// An order-of-operations draw that passes the bound is drawn again, this many times at most.
constexpr int kOrderTries = 5000;

void Require(bool holds, const std::string &sentence) {
    if (!holds) throw LessonDrawError(sentence);
}

int Pick(const std::vector<int> &values, RandomSource &random) {
    return values[static_cast<std::size_t>(DrawBelow(random, static_cast<int>(values.size())))];
}

bool Coin(RandomSource &random) { return DrawBelow(random, 2) == 0; }

// Which signed values a term may take.
struct TermRule {
    bool nonzero = false;     // a divisor
    bool nonnegative = false; // inside the innermost bracket level
};

// Every signed value from `low` to `high` in size (in the term's units: ones, tenths or hundredths)
// that the signs, the zero option and `rule` allow, each once, so that a pick is even over them.
std::vector<int> SignedValues(const LessonRequest &request, int low, int high, TermRule rule) {
    std::vector<int> values;
    const bool negatives = request.signs != LessonSigns::Positive && !rule.nonnegative;
    const bool positives = request.signs != LessonSigns::Negative;
    for (int size = high; size >= low && negatives; --size)
        if (size != 0) values.push_back(-size);
    if (low == 0 && request.zeroAllowed && !rule.nonzero) values.push_back(0);
    for (int size = std::max(low, 1); size <= high && positives; ++size) values.push_back(size);
    return values;
}

std::vector<int> WholeValues(const LessonRequest &request, TermRule rule = {}) {
    std::vector<int> values = SignedValues(request, request.smallest, request.largest, rule);
    Require(!values.empty(), "No number from " + std::to_string(request.smallest) + " to " +
                                 std::to_string(request.largest) + " fits the signs asked for with 0 left out.");
    return values;
}

// A divisor is never 0: numbers up to 0 alone leave none.
void RequireDivisors(const LessonRequest &request) {
    Require(request.largest > 0, "A divisor cannot be 0; choose a largest number of at least 1.");
}

ProblemTerm WholeTerm(int value) {
    ProblemTerm term;
    term.negative = value < 0;
    term.whole = std::abs(value);
    return term;
}

ProblemTerm DecimalTerm(int hundredths) {
    ProblemTerm term;
    term.form = ProblemTerm::Form::Decimal;
    term.negative = hundredths < 0;
    term.whole = std::abs(hundredths) / 100;
    term.hundredths = std::abs(hundredths) % 100;
    return term;
}

void AppendSymbol(ProblemData &problem, char symbol) {
    problem.tokens.push_back({ProblemToken::Kind::Operator, {}, symbol});
}

char OperatorOf(LessonOperation operation, RandomSource &random) {
    switch (operation) {
    case LessonOperation::Subtract: return '-';
    case LessonOperation::Mixed: return Coin(random) ? '+' : '-';
    case LessonOperation::Multiply: return '*';
    case LessonOperation::Divide: return '/';
    default: return '+';
    }
}

// Terms joined one after another by the operation; `drawTerm` draws each.
template <typename DrawTerm>
void JoinTerms(ProblemData &problem, LessonOperation operation, int terms, RandomSource &random, DrawTerm drawTerm) {
    AppendTerm(problem, drawTerm());
    for (int t = 1; t < terms; ++t) {
        AppendSymbol(problem, OperatorOf(operation, random));
        AppendTerm(problem, drawTerm());
    }
}

// Quotients of whole-answer division: when both terms are to be negative the quotient is positive.
LessonRequest QuotientSigns(LessonRequest request) {
    if (request.signs == LessonSigns::Negative) request.signs = LessonSigns::Positive;
    return request;
}

ProblemData IntegerProblem(const LessonRequest &request, LessonOperation operation, int terms, RandomSource &random) {
    ProblemData problem{ProblemKind::Integers, {}, {}, AnswerRounding::ToThousandths};
    const std::vector<int> values = WholeValues(request);
    if (operation != LessonOperation::Divide) {
        JoinTerms(problem, operation, terms, random, [&] { return WholeTerm(Pick(values, random)); });
        return problem;
    }
    RequireDivisors(request);
    const std::vector<int> divisors = WholeValues(request, {.nonzero = true});
    if (request.wholeAnswers) {
        // The quotient and the divisor drawn evenly, the dividend made from them: every quotient in
        // the range is as likely as any other.
        const int quotient = Pick(WholeValues(QuotientSigns(request)), random);
        const int divisor = Pick(divisors, random);
        AppendTerm(problem, WholeTerm(quotient * divisor));
        AppendSymbol(problem, '/');
        AppendTerm(problem, WholeTerm(divisor));
        return problem;
    }
    AppendTerm(problem, WholeTerm(Pick(values, random)));
    AppendSymbol(problem, '/');
    AppendTerm(problem, WholeTerm(Pick(divisors, random)));
    return problem;
}

ProblemData DecimalProblem(const LessonRequest &request, LessonOperation operation, int terms, RandomSource &random) {
    ProblemData problem{ProblemKind::Decimals, {}, {}, AnswerRounding::ToThousandths};
    Require(request.decimalPlaces == 1 || request.decimalPlaces == 2, "Decimals have one or two places.");
    const int unit = request.decimalPlaces == 1 ? 10 : 1; // hundredths in one step of the range
    const int steps = 100 / unit;
    const auto stepValues = [&](TermRule rule, const LessonRequest &r) {
        std::vector<int> values = SignedValues(r, r.smallest * steps, r.largest * steps, rule);
        Require(!values.empty(), "No decimal from " + std::to_string(r.smallest) + " to " + std::to_string(r.largest) +
                                     " fits the signs asked for with 0 left out.");
        return values;
    };
    if (operation == LessonOperation::Divide) RequireDivisors(request);
    if (operation == LessonOperation::Divide && request.wholeAnswers) {
        // A divisor that is whole or has one place, half the time each, and a quotient of at most
        // one place: the dividend, their product, has at most two places, and the answer ends
        // within one.
        std::vector<int> tenths = SignedValues(request, request.smallest * 10, request.largest * 10, {.nonzero = true});
        std::vector<int> whole, onePlace;
        for (const int t : tenths) (t % 10 == 0 ? whole : onePlace).push_back(t);
        Require(!tenths.empty(), "No divisor from " + std::to_string(request.smallest) + " to " +
                                     std::to_string(request.largest) + " fits the signs asked for with 0 left out.");
        const bool wholeDivisor = onePlace.empty() || (!whole.empty() && Coin(random));
        const int divisorTenths = Pick(wholeDivisor ? whole : onePlace, random);
        const LessonRequest quotients = QuotientSigns(request);
        const int quotientTenths = Pick(SignedValues(quotients, quotients.smallest * 10, quotients.largest * 10, {}),
                                        random);
        AppendTerm(problem, DecimalTerm(quotientTenths * divisorTenths));
        AppendSymbol(problem, '/');
        AppendTerm(problem, DecimalTerm(divisorTenths * 10));
        return problem;
    }
    const std::vector<int> values = stepValues({}, request);
    if (operation != LessonOperation::Divide) {
        JoinTerms(problem, operation, terms, random, [&] { return DecimalTerm(Pick(values, random) * unit); });
        return problem;
    }
    const std::vector<int> divisors = stepValues({.nonzero = true}, request);
    AppendTerm(problem, DecimalTerm(Pick(values, random) * unit));
    AppendSymbol(problem, '/');
    AppendTerm(problem, DecimalTerm(Pick(divisors, random) * unit));
    return problem;
}

// A denominator evenly from 2 to the largest, then a numerator evenly from those below it that
// share no factor with it (a proper fraction in lowest terms), then the whole part evenly over the
// range, then the sign.
ProblemTerm DrawFractionTerm(const LessonRequest &request, RandomSource &random) {
    ProblemTerm term;
    term.form = ProblemTerm::Form::Fraction;
    term.denominator = 2 + DrawBelow(random, request.largestDenominator - 1);
    std::vector<int> numerators;
    for (int n = 1; n < term.denominator; ++n)
        if (std::gcd(n, term.denominator) == 1) numerators.push_back(n);
    term.numerator = Pick(numerators, random);
    term.whole = request.smallest + DrawBelow(random, request.largest - request.smallest + 1);
    term.negative = request.signs == LessonSigns::Negative || (request.signs == LessonSigns::Mixed && Coin(random));
    return term;
}

ProblemData FractionProblem(const LessonRequest &request, LessonOperation operation, int terms, RandomSource &random) {
    ProblemData problem{ProblemKind::Fractions, {}, {}, AnswerRounding::Exact};
    Require(request.largestDenominator >= 2, "Denominators start at 2.");
    JoinTerms(problem, operation, terms, random, [&] { return DrawFractionTerm(request, random); });
    return problem;
}

// A problem that passed the bound on the way; it is drawn again.
struct PastTheBound {};

// Order of operations, built as taught: a sum of products, whose factors are numbers, squares and
// groups, a group being again a sum of products one bracket level further in. Each step's value
// is worked exactly beside the tokens and checked against the bound.
class OrderOfOperationsBuilder {
public:
    OrderOfOperationsBuilder(const LessonRequest &request, RandomSource &random)
        : request_(request), random_(random), values_(WholeValues(request)) {
        nonnegative_ = SignedValues(request, request.smallest, request.largest, {.nonnegative = true});
        // Inside three levels only numbers without a minus sign may stand; with none of those,
        // groups go two levels deep.
        deepest_ = nonnegative_.empty() ? kDeepestLevel - 1 : kDeepestLevel;
    }

    std::vector<ProblemToken> Build(int terms) {
        Piece whole = Sum(terms, 0, false);
        return std::move(whole.tokens);
    }

private:
    struct Piece {
        std::vector<ProblemToken> tokens;
        ExactRatio value;
    };

    const ExactRatio &Checked(const ExactRatio &value) const {
        const ExactWhole bound = request_.answerBound;
        const ExactWhole size = value.numerator < 0 ? -value.numerator : value.numerator;
        if (!value.known || size > bound * value.denominator) throw PastTheBound{};
        return value;
    }

    // `parts` sizes adding up to `count`, each at least 1, every split as likely as any other.
    std::vector<int> Split(int count, int parts) {
        std::vector<int> gaps(static_cast<std::size_t>(count - 1));
        std::iota(gaps.begin(), gaps.end(), 1);
        std::vector<int> cuts;
        for (int k = 0; k + 1 < parts; ++k) {
            const auto at = static_cast<std::size_t>(DrawBelow(random_, static_cast<int>(gaps.size())));
            cuts.push_back(gaps[at]);
            gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(at));
        }
        std::sort(cuts.begin(), cuts.end());
        std::vector<int> sizes;
        int last = 0;
        for (const int cut : cuts) sizes.push_back(cut - last), last = cut;
        sizes.push_back(count - last);
        return sizes;
    }

    int Between(int low, int high) { return low + DrawBelow(random_, high - low + 1); }

    // `terms` numbers joined by + and -; a group (`grouped`) has at least two parts. `depth` is
    // the number of groups around it.
    Piece Sum(int terms, int depth, bool grouped) {
        const bool groupsInside = depth < deepest_;
        // Without groups inside, parts stay short products; with them, a few larger parts.
        int fewest = grouped ? 2 : 1;
        if (!groupsInside) fewest = std::max(fewest, (terms + 1) / 2);
        const int most = groupsInside ? std::min(terms, 4) : terms;
        const std::vector<int> sizes = Split(terms, Between(std::min(fewest, terms), most));
        // A problem that is one product is never a lone group in brackets.
        Piece sum = Product(sizes[0], depth, sizes.size() == 1 && !grouped);
        for (std::size_t k = 1; k < sizes.size(); ++k) {
            const char op = Coin(random_) ? '+' : '-';
            Piece part = Product(sizes[k], depth, false);
            sum.tokens.push_back({ProblemToken::Kind::Operator, {}, op});
            sum.tokens.insert(sum.tokens.end(), part.tokens.begin(), part.tokens.end());
            sum.value = Checked(Apply(sum.value, op, part.value));
        }
        return sum;
    }

    // `terms` numbers as factors joined by x and ÷: one to three factors (two or three when
    // `severalFactors`), a factor of more than one number being a group.
    Piece Product(int terms, int depth, bool severalFactors) {
        int factors = terms;
        if (depth < deepest_ && terms >= 2) factors = Between(severalFactors ? 2 : 1, std::min(terms, 3));
        const std::vector<int> sizes = Split(terms, factors);
        Piece product = Factor(sizes[0], depth);
        for (std::size_t k = 1; k < sizes.size(); ++k) {
            const bool divide = DrawBelow(random_, 3) == 0;
            Piece factor = divide ? Divisor(sizes[k], depth, product.value) : Piece{};
            const char op = factor.tokens.empty() ? '*' : '/';
            if (factor.tokens.empty()) factor = Factor(sizes[k], depth);
            product.tokens.push_back({ProblemToken::Kind::Operator, {}, op});
            product.tokens.insert(product.tokens.end(), factor.tokens.begin(), factor.tokens.end());
            product.value = Checked(Apply(product.value, op, factor.value));
        }
        return product;
    }

    // A number (sometimes squared) or a group (sometimes squared).
    Piece Factor(int terms, int depth) {
        Piece factor = terms == 1 ? Number(Pick(TermValues(depth), random_)) : Group(terms, depth);
        if (DrawBelow(random_, 6) == 0) {
            factor.tokens.push_back({ProblemToken::Kind::Square, {}, 0});
            factor.value = Checked(Apply(factor.value, '*', factor.value));
        }
        return factor;
    }

    // A factor to divide `dividend` by: never 0, and with whole answers one that divides it (other
    // than 1 and -1, which teach nothing). No tokens when there is none; the factor then multiplies.
    Piece Divisor(int terms, int depth, const ExactRatio &dividend) {
        if (terms > 1) {
            Piece group = Group(terms, depth);
            const bool divides = group.value.numerator != 0 &&
                                 (!request_.wholeAnswers || Apply(dividend, '/', group.value).denominator == 1);
            return divides ? group : Piece{};
        }
        std::vector<int> divisors;
        for (const int value : TermValues(depth)) {
            if (value == 0) continue;
            if (request_.wholeAnswers && (std::abs(value) == 1 || dividend.numerator % value != 0)) continue;
            divisors.push_back(value);
        }
        if (divisors.empty()) return {};
        return Number(Pick(divisors, random_));
    }

    Piece Group(int terms, int depth) {
        Piece inside = Sum(terms, depth + 1, true);
        inside.tokens.insert(inside.tokens.begin(), {ProblemToken::Kind::Open, {}, '('});
        inside.tokens.push_back({ProblemToken::Kind::Close, {}, ')'});
        return inside;
    }

    Piece Number(int value) {
        return {{{ProblemToken::Kind::Term, WholeTerm(value), 0}}, Checked(ExactRatio::Of(value, 1))};
    }

    // A bracketed negative number is itself a level: in a group three levels in, numbers have none.
    const std::vector<int> &TermValues(int depth) const { return depth >= kDeepestLevel ? nonnegative_ : values_; }

    const LessonRequest &request_;
    RandomSource &random_;
    std::vector<int> values_, nonnegative_;
    int deepest_ = kDeepestLevel;
};

ProblemData OrderOfOperationsProblem(const LessonRequest &request, int terms, RandomSource &random) {
    ProblemData problem{ProblemKind::OrderOfOperations, {}, {}, AnswerRounding::ToThousandths};
    Require(request.answerBound >= 1, "The bound on answers is at least 1.");
    OrderOfOperationsBuilder builder(request, random);
    for (int tries = 0; tries < kOrderTries; ++tries) {
        try {
            problem.tokens = builder.Build(terms);
        } catch (const PastTheBound &) {
            continue;
        }
        // The brackets as taught, by level: ( ) inside [ ] inside { }.
        const std::vector<int> levels = BracketLevels(problem.tokens);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i] == 0) continue;
            const bool opening = problem.tokens[i].kind == ProblemToken::Kind::Open;
            problem.tokens[i].symbol = (opening ? "([{" : ")]}")[levels[i] - 1];
        }
        return problem;
    }
    throw LessonDrawError("No order-of-operations problem of " + std::to_string(terms) +
                          " numbers kept every step within " + std::to_string(request.answerBound) +
                          "; allow larger answers or choose fewer numbers.");
}

} // namespace

std::vector<int> BracketLevels(const std::vector<ProblemToken> &tokens) {
    std::vector<int> level(tokens.size(), 0);
    std::vector<std::pair<std::size_t, int>> open; // where a group opens, the deepest level inside it
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const ProblemToken &token = tokens[i];
        if (token.kind == ProblemToken::Kind::Open) {
            open.emplace_back(i, 0);
        } else if (token.kind == ProblemToken::Kind::Close && !open.empty()) {
            const auto [at, inside] = open.back();
            open.pop_back();
            level[at] = level[i] = inside + 1;
            if (!open.empty()) open.back().second = std::max(open.back().second, inside + 1);
        } else if (token.kind == ProblemToken::Kind::Term && token.term.negative && !open.empty()) {
            open.back().second = std::max(open.back().second, 1);
        }
    }
    return level;
}

int DeepestBracketLevel(const std::vector<ProblemToken> &tokens) {
    const std::vector<int> levels = BracketLevels(tokens);
    int deepest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    for (const ProblemToken &token : tokens)
        if (token.kind == ProblemToken::Kind::Term && token.term.negative) deepest = std::max(deepest, 1);
    return deepest;
}

ProblemData MakeLessonProblem(const LessonRequest &request, RandomSource &random) {
    Require(request.smallest >= 0 && request.smallest <= request.largest,
            "The smallest number is at least 0 and at most the largest.");
    Require(request.terms >= 1, "A problem has at least one number.");
    LessonOperation operation = request.operation;
    if (operation == LessonOperation::Any) {
        static constexpr LessonOperation kFour[] = {LessonOperation::Add, LessonOperation::Subtract,
                                                    LessonOperation::Multiply, LessonOperation::Divide};
        operation = kFour[DrawBelow(random, 4)];
    }
    const bool twoTerms = request.operation == LessonOperation::Any || operation == LessonOperation::Divide ||
                          (request.kind == ProblemKind::Fractions && operation == LessonOperation::Multiply);
    const int terms = twoTerms ? 2 : request.terms;

    ProblemData problem;
    switch (request.kind) {
    case ProblemKind::Integers: problem = IntegerProblem(request, operation, terms, random); break;
    case ProblemKind::Decimals: problem = DecimalProblem(request, operation, terms, random); break;
    case ProblemKind::Fractions: problem = FractionProblem(request, operation, terms, random); break;
    case ProblemKind::OrderOfOperations: problem = OrderOfOperationsProblem(request, terms, random); break;
    }
    problem.answer = ExactValue(problem.tokens);
    return problem;
}

std::vector<ProblemData> MakeLessonProblems(const LessonRequest &request, int count, std::uint64_t seed) {
    SeededRandomSource random(seed);
    std::vector<ProblemData> problems;
    for (int n = 0; n < count; ++n) {
        if (n > 0) random.Reseed(); // the source starts at its first reseed
        problems.push_back(MakeLessonProblem(request, random));
    }
    return problems;
}

LessonRequest LessonRequestOf(const ProblemRequest &request, bool anyOperation) {
    LessonRequest lesson;
    lesson.kind = request.kind;
    if (request.kind == ProblemKind::OrderOfOperations) {
        lesson.operation = LessonOperation::Order;
    } else if (anyOperation) {
        lesson.operation = LessonOperation::Any;
    } else if (request.operation) {
        switch (*request.operation) {
        case Operation::Add: lesson.operation = LessonOperation::Add; break;
        case Operation::Subtract: lesson.operation = LessonOperation::Subtract; break;
        case Operation::AddOrSubtract: lesson.operation = LessonOperation::Mixed; break;
        case Operation::Multiply: lesson.operation = LessonOperation::Multiply; break;
        case Operation::Divide: lesson.operation = LessonOperation::Divide; break;
        }
    }
    const int usualCount = request.kind == ProblemKind::OrderOfOperations ? 3 : 2;
    lesson.terms = request.termCount > 0 ? request.termCount : usualCount;
    lesson.largest = LargestWholeNumber(request);
    lesson.wholeAnswers = request.limits.wholeQuotients;
    return lesson;
}

LessonRequest LessonLevelRequest(ProblemKind kind, LessonOperation operation, LessonLevel level) {
    LessonRequest request;
    request.kind = kind;
    request.operation = operation;
    const int at = static_cast<int>(level); // easy, medium, hard
    const bool multiplies = operation == LessonOperation::Multiply || operation == LessonOperation::Divide;
    const bool divides = operation == LessonOperation::Divide;
    switch (kind) {
    case ProblemKind::Integers: {
        static constexpr int kSums[3][2] = {{2, 10}, {3, 20}, {4, 50}}; // numbers, largest
        static constexpr int kProducts[3][2] = {{2, 10}, {3, 10}, {2, 25}};
        static constexpr int kQuotients[3] = {10, 12, 20};
        request.terms = multiplies ? kProducts[at][0] : kSums[at][0];
        request.largest = divides ? kQuotients[at] : multiplies ? kProducts[at][1] : kSums[at][1];
        request.wholeAnswers = divides && level != LessonLevel::Hard;
        break;
    }
    case ProblemKind::Decimals: {
        static constexpr int kSums[3][3] = {{2, 10, 1}, {2, 20, 2}, {3, 20, 2}}; // numbers, largest, places
        static constexpr int kProducts[3][3] = {{2, 5, 1}, {2, 10, 1}, {2, 20, 2}};
        const int(&row)[3] = multiplies ? kProducts[at] : kSums[at];
        request.terms = row[0], request.largest = row[1], request.decimalPlaces = row[2];
        request.wholeAnswers = divides && level != LessonLevel::Hard;
        break;
    }
    case ProblemKind::Fractions: {
        static constexpr int kFractions[3][3] = {{2, 0, 6}, {2, 3, 10}, {3, 9, 12}}; // numbers, largest, denominator
        request.terms = kFractions[at][0], request.largest = kFractions[at][1];
        request.largestDenominator = kFractions[at][2];
        break;
    }
    case ProblemKind::OrderOfOperations: {
        static constexpr int kOrder[3][3] = {{3, 5, 100}, {5, 9, 500}, {7, 9, 1000}}; // numbers, largest, bound
        request.operation = LessonOperation::Order;
        request.terms = kOrder[at][0], request.largest = kOrder[at][1], request.answerBound = kOrder[at][2];
        request.wholeAnswers = true;
        break;
    }
    }
    return request;
}

} // namespace quorvel
