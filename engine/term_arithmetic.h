#pragma once

#include <string>

namespace quorvel {

// How the problems that work their terms from left to right keep a quotient.
enum class Quotient { RoundedToThousandths, Exact };

// `answer` with one more term applied to it by the operation symbol "+", "-", "*" or "/"; any
// other symbol leaves it unchanged. A result beyond the Double range raises DrillError.
double ApplyTerm(double answer, const std::string &Operation, double term, Quotient quotient);

} // namespace quorvel
