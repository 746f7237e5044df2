// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drill_event.h"

#include "engine/drill_error.h"

#include <optional>
#include <vector>

namespace quorvel {

namespace {

// Forwards reads to the real view and records every change, so that a failed event leaves the
// window as it was. Reads after a recorded change see that change.
class DeferredView final : public DrillView {
public:
    // Holds the real window by reference; nothing reaches it until Apply.
    explicit DeferredView(DrillView &target) : target_(target) {}

    // Replays the recorded changes on the real view in the order they were made; RunDrillEvent
    // calls it only after the event completed.
    void Apply() {
        for (const auto &change : changes_) change(target_);
    }

    void ClearFeedback() override {
        changes_.emplace_back([](DrillView &v) { v.ClearFeedback(); });
    }
    void SetFeedback(const std::string &text) override {
        changes_.emplace_back([text](DrillView &v) { v.SetFeedback(text); });
    }
    void SetProblem(const std::string &text) override {
        changes_.emplace_back([text](DrillView &v) { v.SetProblem(text); });
    }
    void ShowSingleAnswerLayout() override {
        // The real layout change empties the single box, so later reads of SolutionText within the
        // event see an empty text.
        solution_ = std::string();
        changes_.emplace_back([](DrillView &v) { v.ShowSingleAnswerLayout(); });
    }
    void ShowFractionAnswerLayout() override {
        // The fraction layout empties all three boxes, so reads of them within the event see empty
        // texts.
        wholePart_ = numerator_ = denominator_ = std::string();
        changes_.emplace_back([](DrillView &v) { v.ShowFractionAnswerLayout(); });
    }

    std::string OperationChoiceText() const override { return target_.OperationChoiceText(); }
    std::string TermCountText() const override { return target_.TermCountText(); }
    // Until a layout change is recorded the optional is empty and the read goes to the real
    // window.
    std::string SolutionText() const override { return solution_.value_or(target_.SolutionText()); }
    std::string WholePartText() const override { return wholePart_.value_or(target_.WholePartText()); }
    std::string NumeratorText() const override { return numerator_.value_or(target_.NumeratorText()); }
    std::string DenominatorText() const override { return denominator_.value_or(target_.DenominatorText()); }

private:
    DrillView &target_;
    std::vector<std::function<void(DrillView &)>> changes_;
    std::optional<std::string> solution_, wholePart_, numerator_, denominator_;
};

} // namespace

bool RunDrillEvent(DrillState &state, DrillView &view, const std::function<void(DrillState &, DrillView &)> &event) {
    // The event works on a copy, so a DrillError leaves the caller's state as it was.
    DrillState work = state;
    DeferredView deferred(view);
    try {
        event(work, deferred);
    } catch (const DrillError &error) {
        // The error's sentence goes straight to the real view; the recorded changes are dropped.
        // Exceptions other than DrillError are not caught here and leave both state and window
        // unchanged.
        view.SetFeedback(error.what());
        return false;
    }
    // The state is taken over first, then the held-back window changes are replayed.
    state = std::move(work);
    deferred.Apply();
    return true;
}

} // namespace quorvel
