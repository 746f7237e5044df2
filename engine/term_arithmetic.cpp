#include "term_arithmetic.h"

#include "number_rules.h"

namespace quorvel {

double ApplyTerm(double answer, const std::string &Operation, double term, Quotient quotient) {
    double result = answer;
    if (Operation == "+") {
        result = answer + term;
    } else if (Operation == "-") {
        result = answer - term;
    } else if (Operation == "*") {
        result = answer * term;
    } else if (Operation == "/") {
        result = answer / term;
        if (quotient == Quotient::RoundedToThousandths) result = RoundTo(result, 3);
    }
    return Finite(result, "The answer grew too large to work with; choose fewer numbers.");
}

} // namespace quorvel
