// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/digits.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace quorvel::testing {

// Reads an expression the way the student is taught to: brackets of any kind group, "^2" squares
// the number or group before it and binds tighter than a minus sign in front, then "*" and "/",
// then "+" and "-", each from left to right. Knows nothing of how the generator builds its text.
class ExpressionReader {
public:
    explicit ExpressionReader(std::string_view text) : text_(text) {}

    // Puts the value of the whole text into value and says whether it could be read; on anything
    // it cannot read, failure() says what and at which column. Failing the test is the caller's.
    bool Read(double &value) {
        value = Sum();
        SkipBlanks();
        if (failed_.empty() && at_ != text_.size()) Fail("text left over");
        return failed_.empty();
    }

    const std::string &failure() const { return failed_; }
    int numbers() const { return numbers_; }
    bool allOneDigit() const { return allOneDigit_; }

private:
    double Sum() {
        double value = Product();
        for (char op = Peek(); failed_.empty() && (op == '+' || op == '-'); op = Peek()) {
            ++at_;
            const double right = Product();
            value = op == '+' ? value + right : value - right;
        }
        return value;
    }

    double Product() {
        double value = Signed();
        for (char op = Peek(); failed_.empty() && (op == '*' || op == '/'); op = Peek()) {
            ++at_;
            const double right = Signed();
            value = op == '*' ? value * right : value / right;
        }
        return value;
    }

    double Signed() {
        if (Peek() == '-') {
            ++at_;
            return -Signed();
        }
        return Power();
    }

    double Power() {
        double value = Primary();
        while (failed_.empty() && Peek() == '^') {
            ++at_;
            if (Peek() != '2') {
                Fail("only squares are expected");
                return 0;
            }
            ++at_;
            value = value * value;
        }
        return value;
    }

    double Primary() {
        static const std::map<char, char> closing = {{'(', ')'}, {'[', ']'}, {'{', '}'}};
        const char c = Peek();
        if (const auto bracket = closing.find(c); bracket != closing.end()) {
            ++at_;
            const double value = Sum();
            if (Peek() != bracket->second) {
                Fail(std::string("expected ") + bracket->second);
                return 0;
            }
            ++at_;
            return value;
        }
        if (IsDigit(c)) {
            double value = 0;
            std::size_t digits = 0;
            for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_, ++digits) value = value * 10 + (text_[at_] - '0');
            // Decimals ("12.07"): the digits after the point, read as a whole number of hundredths etc.
            if (at_ < text_.size() && text_[at_] == '.') {
                double scale = 1;
                for (++at_; at_ < text_.size() && IsDigit(text_[at_]); ++at_, ++digits) {
                    value = value * 10 + (text_[at_] - '0');
                    scale *= 10;
                }
                value /= scale;
                allOneDigit_ = false;
            }
            ++numbers_;
            if (digits != 1 || value == 0) allOneDigit_ = false;
            return value;
        }
        Fail("expected a number or an opening bracket");
        return 0;
    }

    char Peek() {
        SkipBlanks();
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    void SkipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    void Fail(const std::string &why) {
        if (failed_.empty()) failed_ = why + " at column " + std::to_string(at_);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int numbers_ = 0;
    bool allOneDigit_ = true;
    std::string failed_;
};

} // namespace quorvel::testing
