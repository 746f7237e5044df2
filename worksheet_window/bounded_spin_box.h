// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSpinBox>

#include <algorithm>

namespace quorvel {

// A number box whose arrows and Page Up/Down offer only the allowed numbers, while any number can
// be typed: a number out of range is then shown with the command line's sentence for it instead
// of being refused key by key without a word.
class BoundedSpinBox : public QSpinBox {
public:
    explicit BoundedSpinBox(QWidget *parent = nullptr) : QSpinBox(parent) { setRange(-99999, 99999); }

    void SetAllowed(int fewest, int most) {
        fewest_ = fewest;
        most_ = most;
        if (value() < fewest_ || value() > most_) setValue(std::clamp(value(), fewest_, most_));
    }
    int Fewest() const { return fewest_; }
    int Most() const { return most_; }

    void stepBy(int steps) override {
        const int from = std::clamp(value(), fewest_, most_);
        setValue(std::clamp(from + steps, fewest_, most_));
        selectAll();
    }

protected:
    StepEnabled stepEnabled() const override {
        StepEnabled enabled = StepNone;
        if (value() < most_) enabled |= StepUpEnabled;
        if (value() > fewest_) enabled |= StepDownEnabled;
        return enabled;
    }

private:
    int fewest_ = 1, most_ = 1;
};

} // namespace quorvel
