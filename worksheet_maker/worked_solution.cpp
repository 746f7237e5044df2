// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/worked_solution.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quorvel {

namespace {

using Form = WorkedNumber::Form;
using Kind = WorkedToken::Kind;

// Far more lines than the longest problem needs; a working that goes on past it is a fault, not a key.
constexpr int kMostSteps = 1000;

ExactWhole Magnitude(ExactWhole n) { return n < 0 ? -n : n; }

// The greatest common factor of two sizes (a, b >= 0, b > 0), as the engine reduces a ratio by it.
ExactWhole CommonFactor(ExactWhole a, ExactWhole b) {
    if (a == 0) return b;
    const ExactRatio reduced = ExactRatio::Of(a, b);
    return reduced.known ? a / reduced.numerator : 1;
}

// a x b, or false when it would leave ExactWhole.
bool Times(ExactWhole a, ExactWhole b, ExactWhole &product) { return !__builtin_mul_overflow(a, b, &product); }

WorkedNumber WholeNumber(ExactWhole value) {
    WorkedNumber number;
    number.negative = value < 0;
    number.whole = Magnitude(value);
    return number;
}

WorkedNumber FractionNumber(bool negative, ExactWhole numerator, ExactWhole denominator) {
    WorkedNumber number;
    number.form = Form::Fraction;
    number.negative = negative && numerator != 0;
    number.numerator = Magnitude(numerator);
    number.denominator = Magnitude(denominator);
    return number;
}

// A value in lowest terms: whole, or a fraction.
WorkedNumber LowestNumber(const ExactRatio &value) {
    if (value.denominator == 1) return WholeNumber(value.numerator);
    return FractionNumber(value.numerator < 0, value.numerator, value.denominator);
}

// A value as a decimal with no trailing zeros (a whole number when it has no places); none when
// its denominator does not divide a power of ten that fits.
std::optional<WorkedNumber> DecimalNumber(const ExactRatio &value) {
    ExactWhole power = 1;
    for (int places = 0; places <= 36; ++places) {
        if (power % value.denominator == 0) {
            if (places == 0) return WholeNumber(value.numerator);
            WorkedNumber number;
            number.form = Form::Decimal;
            number.negative = value.numerator < 0;
            if (!Times(Magnitude(value.numerator), power / value.denominator, number.scaled)) return std::nullopt;
            number.places = places;
            return number;
        }
        if (!Times(power, 10, power)) break;
    }
    return std::nullopt;
}

WorkedNumber NumberOf(const ProblemTerm &term) {
    WorkedNumber number;
    number.negative = term.negative;
    switch (term.form) {
    case ProblemTerm::Form::Whole: number.whole = term.whole; break;
    case ProblemTerm::Form::Decimal: {
        // As the drill shows it: 3.5, not 3.50.
        const ExactRatio value = term.Value();
        return DecimalNumber(value).value_or(number);
    }
    case ProblemTerm::Form::Fraction:
        number.form = term.whole == 0 ? Form::Fraction : Form::Mixed;
        number.whole = term.whole;
        number.numerator = term.numerator;
        number.denominator = term.denominator;
        break;
    }
    return number;
}

// Digits of a key's text ("-106.667", "12", "3"), read into a number as the key writes it.
WorkedNumber NumberOfDigits(const std::string &text) {
    WorkedNumber number;
    number.negative = !text.empty() && text.front() == '-';
    ExactWhole digits = 0;
    int places = -1;
    for (const char c : text) {
        if (c == '.') places = 0;
        if (c < '0' || c > '9') continue;
        digits = digits * 10 + (c - '0');
        if (places >= 0) ++places;
    }
    if (places > 0) {
        number.form = Form::Decimal;
        number.scaled = digits;
        number.places = places;
    } else {
        number.whole = digits;
    }
    return number;
}

// The key's exact answer as a number.
WorkedNumber KeyNumber(const SheetAnswer &answer) {
    if (!answer.decimal.empty()) return NumberOfDigits(answer.decimal);
    const ExactWhole whole = answer.whole.empty() ? 0 : NumberOfDigits(answer.whole).whole;
    if (answer.numerator.empty()) return WholeNumber(answer.negative ? -whole : whole);
    WorkedNumber number = FractionNumber(answer.negative, NumberOfDigits(answer.numerator).whole,
                                         NumberOfDigits(answer.denominator).whole);
    if (!answer.whole.empty()) number.form = Form::Mixed, number.whole = whole;
    return number;
}

// The denominator a number is written over: 1 for whole numbers and decimals.
ExactWhole DenominatorOf(const WorkedNumber &number) {
    return number.form == Form::Fraction || number.form == Form::Mixed ? number.denominator : 1;
}

WorkedSignRule SignRuleOf(const WorkedNumber &left, char op, const WorkedNumber &right) {
    if (!left.negative && !right.negative) return WorkedSignRule::None;
    switch (op) {
    case '+': return left.negative == right.negative ? WorkedSignRule::SameSigns : WorkedSignRule::DifferentSigns;
    case '*':
    case '/': return left.negative == right.negative ? WorkedSignRule::LikeSigns : WorkedSignRule::UnlikeSigns;
    default: return WorkedSignRule::None;
    }
}

WorkedToken NumberToken(const WorkedNumber &number) { return {Kind::Number, number, 0}; }
WorkedToken OperatorToken(char symbol) { return {Kind::Operator, {}, symbol}; }

bool IsOperator(const WorkedToken &token, char a, char b) {
    return token.kind == Kind::Operator && (token.symbol == a || token.symbol == b);
}

// Works one problem line by line; any step whose numbers would leave ExactWhole fails the whole.
class Worker {
public:
    Worker(ProblemKind kind, std::vector<WorkedToken> tokens) : kind_(kind) {
        lines_.push_back({std::move(tokens), WorkedStep::Problem, WorkedSignRule::None, 0, 0, 0, 0});
    }

    bool failed() const { return failed_; }
    std::vector<WorkedLine> TakeLines() { return std::move(lines_); }

    // Fractions are added and subtracted over one least common denominator, found once for all.
    void Prepare() {
        if (kind_ != ProblemKind::Fractions) return;
        Rewrite(WorkedStep::MixedToImproper, [](WorkedNumber &number) {
            if (number.form != Form::Mixed) return;
            number.form = Form::Fraction;
            number.numerator += number.whole * number.denominator;
            number.whole = 0;
        });
        ExactWhole common = 1;
        for (const WorkedToken &token : Current()) {
            if (IsOperator(token, '*', '/')) return;
            if (token.kind == Kind::Number && !LeastCommonMultiple(common, DenominatorOf(token.number), common)) return;
        }
        Rewrite(WorkedStep::CommonDenominator, [&](WorkedNumber &number) { ToDenominator(number, common); });
    }

    void WorkAll() {
        for (int steps = 0; !failed_ && !(Current().size() == 1 && Current()[0].kind == Kind::Number); ++steps) {
            if (steps == kMostSteps) failed_ = true;
            if (!failed_) Step();
        }
    }

    // The single number left, in lowest terms and as a mixed number, then as the key writes it.
    void Finish(const SheetAnswer &key) {
        if (failed_) return;
        WorkedNumber result = Current()[0].number;
        if (result.form == Form::Fraction) {
            SimplifyAt(0);
            result = Current()[0].number;
        }
        if (result.form == Form::Fraction && result.numerator > result.denominator) {
            WorkedNumber mixed = result;
            mixed.form = Form::Mixed;
            mixed.whole = result.numerator / result.denominator;
            mixed.numerator = result.numerator % result.denominator;
            Replace(0, 1, {NumberToken(mixed)}, WorkedStep::BackToMixed);
            result = mixed;
        }
        const WorkedNumber keyNumber = KeyNumber(key);
        if (!(keyNumber.Value() == result.Value())) {
            failed_ = true;
            return;
        }
        if (!(keyNumber == result))
            Replace(0, 1, {NumberToken(keyNumber)},
                    keyNumber.form == Form::Decimal ? WorkedStep::AsDecimal : WorkedStep::BackToMixed);
        if (!key.equalDecimal.empty())
            Replace(0, 1, {NumberToken(NumberOfDigits(key.equalDecimal))}, WorkedStep::AsDecimal);
        if (!key.approximate.empty())
            Replace(0, 1, {NumberToken(NumberOfDigits(key.approximate))}, WorkedStep::Rounded);
    }

private:
    const std::vector<WorkedToken> &Current() const { return lines_.back().tokens; }

    // The next line: tokens [first, last) of the current line replaced by `with`.
    void Replace(std::size_t first, std::size_t last, std::vector<WorkedToken> with, WorkedStep step) {
        const std::vector<WorkedToken> &before = Current();
        WorkedLine line;
        line.step = step;
        line.replacedFirst = first, line.replacedLast = last;
        line.workedFirst = first, line.workedLast = first + with.size();
        line.tokens.assign(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(first));
        line.tokens.insert(line.tokens.end(), with.begin(), with.end());
        line.tokens.insert(line.tokens.end(), before.begin() + static_cast<std::ptrdiff_t>(last), before.end());
        lines_.push_back(std::move(line));
    }

    // One number worked from [first, last); brackets left around it alone go in the same step.
    void ReplaceWorked(std::size_t first, std::size_t last, const WorkedNumber &result, WorkedStep step) {
        const std::vector<WorkedToken> &before = Current();
        if (first > 0 && last < before.size() && before[first - 1].kind == Kind::Open &&
            before[last].kind == Kind::Close)
            --first, ++last;
        const std::size_t at = first;
        Replace(first, last, {NumberToken(result)}, step);
        lines_.back().signRule = std::exchange(signRule_, WorkedSignRule::None);
        // A fraction is kept in lowest terms as it goes, except in a sum of fractions, which keeps
        // its common denominator to the end.
        if (kind_ != ProblemKind::Fractions) SimplifyAt(at);
    }

    void SimplifyAt(std::size_t at) {
        const WorkedNumber &number = Current()[at].number;
        if (number.form != Form::Fraction) return;
        if (CommonFactor(number.numerator, number.denominator) == 1 && number.denominator != 1) return;
        const ExactRatio value = number.Value();
        if (!value.known) return void(failed_ = true);
        Replace(at, at + 1, {NumberToken(LowestNumber(value))}, WorkedStep::Simplify);
    }

    // One line that changes every number `change` changes, marked from the first to the last; no
    // line when it changes none.
    template <typename Change>
    void Rewrite(WorkedStep step, Change change) {
        std::vector<WorkedToken> tokens = Current();
        std::size_t first = tokens.size(), last = 0;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].kind != Kind::Number) continue;
            const WorkedNumber before = tokens[i].number;
            change(tokens[i].number);
            if (tokens[i].number == before) continue;
            first = std::min(first, i);
            last = i + 1;
        }
        if (failed_ || first >= last) return;
        Replace(
            first, last,
            {tokens.begin() + static_cast<std::ptrdiff_t>(first), tokens.begin() + static_cast<std::ptrdiff_t>(last)},
            step);
    }

    bool LeastCommonMultiple(ExactWhole a, ExactWhole b, ExactWhole &multiple) {
        if (Times(a / CommonFactor(a, b), b, multiple)) return true;
        failed_ = true;
        return false;
    }

    // A whole number or fraction written over `denominator`, a multiple of its own.
    void ToDenominator(WorkedNumber &number, ExactWhole denominator) {
        const ExactWhole own = DenominatorOf(number);
        if (own == denominator || number.form == Form::Decimal) return;
        const ExactWhole numerator = number.form == Form::Whole ? number.whole : number.numerator;
        ExactWhole widened = 0;
        if (!Times(numerator, denominator / own, widened)) return void(failed_ = true);
        number = FractionNumber(number.negative, widened, denominator);
    }

    // The innermost group first (the last opening bracket before the first closing one), or the
    // whole line when no group is left; in it squares, then * and / from the left, then + and -.
    void Step() {
        const std::vector<WorkedToken> &tokens = Current();
        std::size_t first = 0, last = tokens.size(), open = tokens.size();
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].kind == Kind::Open) open = i;
            if (tokens[i].kind == Kind::Close) {
                if (open == tokens.size()) return void(failed_ = true);
                first = open + 1, last = i;
                break;
            }
        }
        if (last - first == 1 && open != tokens.size() && tokens[first].kind == Kind::Number)
            return Replace(open, last + 1, {tokens[first]}, WorkedStep::Operation);
        const auto at = [&](auto matches) {
            for (std::size_t i = first; i < last; ++i)
                if (matches(tokens[i])) return i;
            return tokens.size();
        };
        if (const std::size_t i = at([](const WorkedToken &t) { return t.kind == Kind::Square; }); i != tokens.size())
            return WorkSquare(i);
        if (const std::size_t i = at([](const WorkedToken &t) { return IsOperator(t, '*', '/'); }); i != tokens.size())
            return WorkOperator(i);
        if (const std::size_t i = at([](const WorkedToken &t) { return IsOperator(t, '+', '-'); }); i != tokens.size())
            return WorkOperator(i);
        failed_ = true;
    }

    // A number's value, failing the working when it is unknown.
    ExactRatio Known(const ExactRatio &value) {
        if (!value.known) failed_ = true;
        return value;
    }

    // The result keeps the form of what it is worked from: decimals stay decimals.
    WorkedNumber ResultNumber(const ExactRatio &value, bool decimal) {
        if (decimal)
            if (std::optional<WorkedNumber> number = DecimalNumber(value)) return *number;
        return LowestNumber(value);
    }

    void WorkSquare(std::size_t square) {
        if (square == 0 || Current()[square - 1].kind != Kind::Number) return void(failed_ = true);
        const WorkedNumber base = Current()[square - 1].number;
        const ExactRatio value = Known(Apply(base.Value(), '*', base.Value()));
        if (failed_) return;
        signRule_ = SignRuleOf(base, '*', base);
        ReplaceWorked(square - 1, square + 1, ResultNumber(value, base.form == Form::Decimal), WorkedStep::Operation);
    }

    void WorkOperator(std::size_t at) {
        const std::vector<WorkedToken> &tokens = Current();
        if (at == 0 || at + 1 >= tokens.size() || tokens[at - 1].kind != Kind::Number ||
            tokens[at + 1].kind != Kind::Number)
            return void(failed_ = true);
        const char op = tokens[at].symbol;
        WorkedNumber left = tokens[at - 1].number, right = tokens[at + 1].number;
        const bool fractions = left.form == Form::Fraction || right.form == Form::Fraction;
        const bool decimals = left.form == Form::Decimal || right.form == Form::Decimal;
        if (op == '-' && right.negative) {
            right.negative = false;
            return Replace(at, at + 2, {OperatorToken('+'), NumberToken(right)}, WorkedStep::SubtractNegative);
        }
        if (op == '/' && fractions)
            return Replace(at, at + 2, {OperatorToken('*'), NumberToken(Reciprocal(right))}, WorkedStep::Reciprocal);
        if (op == '/' && decimals) return MoveDecimalPoints(at, left, right);
        if (op == '*' && left.form == Form::Fraction && right.form == Form::Fraction && Cancel(left, right))
            return Replace(at - 1, at + 2, {NumberToken(left), OperatorToken('*'), NumberToken(right)},
                           WorkedStep::Cancelling);
        if ((op == '+' || op == '-') && fractions && !decimals && DenominatorOf(left) != DenominatorOf(right)) {
            ExactWhole common = 1;
            if (!LeastCommonMultiple(DenominatorOf(left), DenominatorOf(right), common)) return;
            ToDenominator(left, common), ToDenominator(right, common);
            if (failed_) return;
            return Replace(at - 1, at + 2, {NumberToken(left), OperatorToken(op), NumberToken(right)},
                           WorkedStep::CommonDenominator);
        }
        const ExactRatio value = Known(Apply(left.Value(), op, right.Value()));
        if (failed_) return;
        signRule_ = SignRuleOf(left, op, right);
        if ((op == '+' || op == '-') && left.form == Form::Fraction && right.form == Form::Fraction) {
            // Over the common denominator, not yet simplified.
            ExactWhole numerator = 0;
            if (!Times(value.numerator, left.denominator / value.denominator, numerator)) return void(failed_ = true);
            return ReplaceWorked(at - 1, at + 2, FractionNumber(numerator < 0, numerator, left.denominator),
                                 WorkedStep::Operation);
        }
        if (op == '/' && !fractions && value.denominator != 1) {
            // A quotient of whole numbers that does not come out whole: the fraction, its sign by the
            // rule of division.
            return ReplaceWorked(at - 1, at + 2,
                                 FractionNumber(left.negative != right.negative, left.whole, right.whole),
                                 WorkedStep::QuotientAsFraction);
        }
        ReplaceWorked(at - 1, at + 2, ResultNumber(value, decimals), WorkedStep::Operation);
    }

    static WorkedNumber Reciprocal(const WorkedNumber &number) {
        if (number.form == Form::Whole) return FractionNumber(number.negative, 1, number.whole);
        return FractionNumber(number.negative, number.denominator, number.numerator);
    }

    // Cancels what a numerator shares with the other number's denominator; whether it did.
    static bool Cancel(WorkedNumber &left, WorkedNumber &right) {
        const ExactWhole across = CommonFactor(left.numerator, right.denominator),
                         back = CommonFactor(right.numerator, left.denominator);
        if (across <= 1 && back <= 1) return false;
        left.numerator /= across, right.denominator /= across;
        right.numerator /= back, left.denominator /= back;
        return true;
    }

    // a / b with decimals: both times the power of ten that makes both whole.
    void MoveDecimalPoints(std::size_t at, const WorkedNumber &left, const WorkedNumber &right) {
        ExactWhole power = 1;
        for (int k = 0; k < std::max(left.places, right.places); ++k)
            if (!Times(power, 10, power)) return void(failed_ = true);
        const ExactRatio scale = ExactRatio::Of(power, 1);
        const ExactRatio dividend = Known(Apply(left.Value(), '*', scale));
        const ExactRatio divisor = Known(Apply(right.Value(), '*', scale));
        if (failed_ || dividend.denominator != 1 || divisor.denominator != 1) return void(failed_ = true);
        Replace(at - 1, at + 2,
                {NumberToken(WholeNumber(dividend.numerator)), OperatorToken('/'),
                 NumberToken(WholeNumber(divisor.numerator))},
                WorkedStep::DecimalPointsMoved);
    }

    ProblemKind kind_;
    std::vector<WorkedLine> lines_;
    WorkedSignRule signRule_ = WorkedSignRule::None; // of the operation being worked
    bool failed_ = false;
};

} // namespace

ExactRatio WorkedNumber::Value() const {
    const ExactWhole sign = negative ? -1 : 1;
    switch (form) {
    case Form::Decimal: {
        ExactWhole power = 1;
        for (int k = 0; k < places; ++k)
            if (__builtin_mul_overflow(power, 10, &power)) return {0, 1, false};
        return ExactRatio::Of(sign * scaled, power);
    }
    case Form::Fraction: return ExactRatio::Of(sign * numerator, denominator);
    case Form::Mixed: {
        ExactWhole improper = 0;
        if (__builtin_mul_overflow(whole, denominator, &improper)) return {0, 1, false};
        return ExactRatio::Of(sign * (improper + numerator), denominator);
    }
    case Form::Whole: break;
    }
    return ExactRatio::Of(sign * whole, 1);
}

std::optional<WorkedSolution> WorkSolution(const ProblemData &problem, const SheetAnswer &keyAnswer) {
    if (!problem.answer.known) return std::nullopt;
    std::vector<WorkedToken> tokens;
    for (const ProblemToken &token : problem.tokens) {
        switch (token.kind) {
        case ProblemToken::Kind::Term: tokens.push_back(NumberToken(NumberOf(token.term))); break;
        case ProblemToken::Kind::Operator:
            // A term listed before any operation was chosen has no operator: nothing to work.
            if (token.symbol == 0) return std::nullopt;
            tokens.push_back(OperatorToken(token.symbol));
            break;
        case ProblemToken::Kind::Open: tokens.push_back({Kind::Open, {}, token.symbol}); break;
        case ProblemToken::Kind::Close: tokens.push_back({Kind::Close, {}, token.symbol}); break;
        case ProblemToken::Kind::Square: tokens.push_back({Kind::Square, {}, 0}); break;
        }
    }
    Worker worker(problem.kind, std::move(tokens));
    worker.Prepare();
    worker.WorkAll();
    worker.Finish(keyAnswer);
    if (worker.failed()) return std::nullopt;
    return WorkedSolution{worker.TakeLines()};
}

} // namespace quorvel
