# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Works out a problem from the text the program showed, the way the student is taught, with exact
fractions: nothing here knows how the program builds or computes its problems.

Integer, decimal and fraction problems are worked from left to right with no precedence; integer
and decimal quotients are rounded to thousandths at once and integer answers at the end; fraction
problems are never rounded. Order-of-operations problems are read with the usual precedence:
brackets of any kind group, "^2" squares what stands before it and binds tighter than a minus sign
in front, then "*" and "/", then "+" and "-"; the answer is rounded to thousandths.
Roundings go half to even."""

import math
import re
from dataclasses import dataclass
from fractions import Fraction

SYMBOLS = {
    "Addition Only": "+",
    "Subtraction Only": "-",
    "Add Subtract Combination": "+-",
    "Multiplication Only": "*",
    "Division Only": "/",
}


class ProblemError(AssertionError):
    """The shown problem does not read as a problem of its kind."""


@dataclass
class Worked:
    value: Fraction  # the answer
    terms: int  # how many numbers the problem has
    operators: str  # the operators between the terms, in order (empty for order of operations)
    # True when a rounding met an exact half: the program works in binary floating point, so a
    # half written in decimals may lie a hair to either side for it, and both neighbours are fair.
    halfway: bool = False


def round_thousandths(value):
    """Rounded to thousandths, half to even; and whether it was an exact half."""
    scaled = value * 1000
    return Fraction(round(scaled), 1000), (scaled * 2).denominator == 1 and scaled.denominator != 1


def _read_terms(text, term_pattern, blanks=""):
    """Splits "term op term op term" into the terms (matches) and the operators between them;
    `blanks` is a pattern for what may stand around an operator."""
    term = re.compile(term_pattern)
    operator = re.compile(blanks + r"([-+*/])" + blanks)
    terms, operators, at = [], [], 0
    while True:
        found = term.match(text, at)
        if not found:
            raise ProblemError(f"no term at column {at} of {text!r}")
        terms.append(found)
        at = found.end()
        if re.fullmatch(blanks, text[at:]):
            return terms, "".join(operators)
        found = operator.match(text, at)
        if not found:
            raise ProblemError(f"no operator at column {at} of {text!r}")
        operators.append(found.group(1))
        at = found.end()


def _left_to_right(values, operators, round_quotients):
    answer, halfway = values[0], False
    for op, x in zip(operators, values[1:]):
        if op == "+":
            answer += x
        elif op == "-":
            answer -= x
        elif op == "*":
            answer *= x
        else:
            answer = answer / x
            if round_quotients:
                answer, half = round_thousandths(answer)
                halfway |= half
    return answer, halfway


def work_integer(text):
    # " 57 +(-3)  + 12 ": a positive term is a blank and digits, a negative one "(-digits)".
    terms, operators = _read_terms(text, r" ?(\d+)|\(-(\d+)\)", blanks=" *")
    values = []
    for t in terms:
        magnitude = int(t.group(1) or t.group(2))
        if not 1 <= magnitude <= 99:
            raise ProblemError(f"integer term {t.group(0)!r} is not from 1 to 99")
        values.append(Fraction(magnitude if t.group(1) else -magnitude))
    answer, halfway = _left_to_right(values, operators, round_quotients=True)
    answer, half = round_thousandths(answer)
    return Worked(answer, len(values), operators, halfway or half)


def work_decimal(text):
    # "( 12.07)-(-3.5)-( 7)": every term bracketed, at most two decimal places.
    terms, operators = _read_terms(text, r"\(( |-)(\d+(?:\.\d{1,2})?)\)")
    values = []
    for t in terms:
        magnitude = Fraction(t.group(2))
        if not 1 <= magnitude <= Fraction("20.99"):
            raise ProblemError(f"decimal term {t.group(0)!r} is not from 1 to 20.99")
        values.append(-magnitude if t.group(1) == "-" else magnitude)
    answer, halfway = _left_to_right(values, operators, round_quotients=True)
    return Worked(answer, len(values), operators, halfway)


def work_fraction(text):
    # "( 3  2/ 3)+(-  1/ 4)": a whole part (" 3", "-3", "-" or nothing), a blank, then " n/ d".
    terms, operators = _read_terms(text, r"\((?P<whole> \d|-\d|-|) (?P<num> \d+)/ (?P<den>\d+)\)")
    values = []
    for t in terms:
        whole, num, den = t.group("whole"), int(t.group("num").strip()), int(t.group("den"))
        if not (2 <= den <= 12 and 1 <= num < den and math.gcd(num, den) == 1):
            raise ProblemError(f"fraction term {t.group(0)!r} is not a proper fraction in lowest terms")
        magnitude = abs(int(whole)) + Fraction(num, den) if whole.strip("-") else Fraction(num, den)
        values.append(-magnitude if whole.startswith("-") else magnitude)
    answer, _ = _left_to_right(values, operators, round_quotients=False)
    return Worked(answer, len(values), operators)


class _Expression:
    CLOSING = {"(": ")", "[": "]", "{": "}"}

    def __init__(self, text):
        self.text, self.at, self.numbers = text, 0, 0

    def peek(self):
        while self.at < len(self.text) and self.text[self.at] == " ":
            self.at += 1
        return self.text[self.at] if self.at < len(self.text) else ""

    def fail(self, why):
        raise ProblemError(f"{why} at column {self.at} of {self.text!r}")

    def sum(self):
        value = self.product()
        while self.peek() in ("+", "-"):
            op = self.text[self.at]
            self.at += 1
            value = value + self.product() if op == "+" else value - self.product()
        return value

    def product(self):
        value = self.signed()
        while self.peek() in ("*", "/"):
            op = self.text[self.at]
            self.at += 1
            right = self.signed()
            if op == "/" and right == 0:
                self.fail("division by zero")
            value = value * right if op == "*" else value / right
        return value

    def signed(self):
        if self.peek() == "-":
            self.at += 1
            return -self.signed()
        return self.power()

    def power(self):
        value = self.primary()
        while self.peek() == "^":
            self.at += 1
            if self.peek() != "2":
                self.fail("only squares are expected")
            self.at += 1
            value *= value
        return value

    def primary(self):
        c = self.peek()
        if c in self.CLOSING:
            self.at += 1
            value = self.sum()
            if self.peek() != self.CLOSING[c]:
                self.fail(f"expected {self.CLOSING[c]}")
            self.at += 1
            return value
        if c.isdigit():
            start = self.at
            while self.at < len(self.text) and self.text[self.at].isdigit():
                self.at += 1
            if self.at - start != 1 or c == "0":
                self.fail("expected a one-digit number other than 0")
            self.numbers += 1
            return Fraction(int(c))
        self.fail("expected a number or an opening bracket")


def work_order_of_operations(text):
    reader = _Expression(text)
    value = reader.sum()
    if reader.peek():
        reader.fail("text left over")
    answer, halfway = round_thousandths(value)
    return Worked(answer, reader.numbers, "", halfway)


WORKERS = {
    "Integer": work_integer,
    "Decimal": work_decimal,
    "Fraction": work_fraction,
    "Order of Operations": work_order_of_operations,
}


def expected_terms(kind, operation, count_text):
    """How many numbers a problem of this kind has after the count typed (a whole number)."""
    count = int(count_text) if count_text else 0
    if kind == "Order of Operations":
        return max(count, 3)
    count = count or 2
    if kind == "Fraction":
        count = min(count, 5)
        if operation in ("Multiplication Only", "Division Only"):
            return 2
    return 2 if operation == "Division Only" else count


def number_text(value):
    """The text the program gives a number: a blank or "-", 15 significant digits, no zero before
    the point, the exponent form from 10^15 on and below 10^-4."""
    sign = "-" if value < 0 else " "
    magnitude = abs(Fraction(value))
    if magnitude == 0:
        return " 0"
    exponent = math.floor(math.log10(magnitude))
    while Fraction(10) ** exponent > magnitude:
        exponent -= 1
    while Fraction(10) ** (exponent + 1) <= magnitude:
        exponent += 1
    digits = round(magnitude / Fraction(10) ** (exponent - 14))
    if digits == 10**15:
        digits, exponent = 10**14, exponent + 1
    digits = str(digits).rstrip("0")
    if -4 <= exponent <= 14:
        if exponent < 0:
            return sign + "." + "0" * (-exponent - 1) + digits
        whole, rest = digits[: exponent + 1], digits[exponent + 1 :]
        return sign + whole.ljust(exponent + 1, "0") + ("." + rest if rest else "")
    mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return f"{sign}{mantissa}E{'-' if exponent < 0 else '+'}{abs(exponent):02d}"


def typed(value):
    """How a student types a number: as the program writes it, with a zero before a bare point."""
    text = number_text(value).strip()
    return "0" + text if text.startswith(".") else ("-0" + text[1:] if text.startswith("-.") else text)


def mixed_number(value):
    """The three boxes of a fraction answer: whole part, numerator, denominator."""
    whole = math.trunc(value)
    rest = abs(value - whole)
    whole_text = str(whole) if whole else ("-" if value < 0 else "")
    if rest == 0:
        return whole_text or "0", "", ""
    return whole_text, str(rest.numerator), str(rest.denominator)
