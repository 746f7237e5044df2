// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A printed problem or answer read exactly, as a student works it by hand: independent of how
// the program draws or works its problems.

#include <QString>

#include <numeric>
#include <optional>

namespace quorvel::testing {

// Exact fractions of 64-bit whole numbers, which the lesson's bounds keep far from their ends.
struct Ratio {
    long long n = 0, d = 1;
    static Ratio Of(long long n, long long d) {
        if (d < 0) n = -n, d = -d;
        const long long g = std::gcd(n < 0 ? -n : n, d);
        return {n / (g ? g : 1), d / (g ? g : 1)};
    }
    Ratio operator+(Ratio o) const { return Of(n * o.d + o.n * d, d * o.d); }
    Ratio operator-(Ratio o) const { return Of(n * o.d - o.n * d, d * o.d); }
    Ratio operator*(Ratio o) const { return Of(n * o.n, d * o.d); }
    Ratio operator/(Ratio o) const { return Of(n * o.d, d * o.n); }
    bool operator==(const Ratio &) const = default;
};

// Reads "(-4)+ 9 / 3+( 7+ 6- 3 *  2)^2" and "(-20.5) / 2.5" exactly: brackets of any of the three
// shapes, squares, then * and /, then + and -, left to right.
class ExactReader {
public:
    explicit ExactReader(const QString &text) : text_(text) { text_.remove(u' '); }
    std::optional<Ratio> Read() {
        const auto value = Sum();
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    std::optional<Ratio> Sum() {
        auto value = Product();
        while (value && at_ < text_.size() && (text_[at_] == u'+' || text_[at_] == u'-')) {
            const QChar op = text_[at_++];
            const auto right = Product();
            if (!right) return std::nullopt;
            value = op == u'+' ? *value + *right : *value - *right;
        }
        return value;
    }
    std::optional<Ratio> Product() {
        auto value = Factor();
        while (value && at_ < text_.size() && (text_[at_] == u'*' || text_[at_] == u'/')) {
            const QChar op = text_[at_++];
            const auto right = Factor();
            if (!right || (op == u'/' && right->n == 0)) return std::nullopt;
            value = op == u'*' ? *value * *right : *value / *right;
        }
        return value;
    }
    std::optional<Ratio> Factor() {
        std::optional<Ratio> value;
        if (at_ < text_.size() && QStringLiteral("([{").contains(text_[at_])) {
            ++at_;
            value = Sum();
            if (!value || at_ >= text_.size() || !QStringLiteral(")]}").contains(text_[at_])) return std::nullopt;
            ++at_;
        } else {
            value = Number();
        }
        if (value && text_.mid(at_, 2) == QLatin1String("^2")) at_ += 2, value = *value * *value;
        return value;
    }
    std::optional<Ratio> Number() {
        const bool negative = at_ < text_.size() && text_[at_] == u'-';
        if (negative) ++at_;
        long long digits = 0, scale = 1;
        bool any = false, point = false;
        for (; at_ < text_.size() && (text_[at_].isDigit() || text_[at_] == u'.'); ++at_) {
            if (text_[at_] == u'.') {
                point = true;
                continue;
            }
            digits = digits * 10 + text_[at_].digitValue();
            any = true;
            if (point) scale *= 10;
        }
        if (!any) return std::nullopt;
        return Ratio::Of(negative ? -digits : digits, scale);
    }

    QString text_;
    qsizetype at_ = 0;
};

} // namespace quorvel::testing
