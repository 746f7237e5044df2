// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The object names of the windows, controls and menu items: the window sets them, and the tests,
// benchmarks and tools find the controls by them, so a rename happens here alone. They are never
// written to disk nor shown to the student.

namespace quorvel::names {

// The drill window and its client area.
inline constexpr const char *mainWindow = "mainWindow";
inline constexpr const char *clientArea = "clientArea";

// What the student chooses: the operation, how many numbers, and the four kinds of problem.
inline constexpr const char *operationChoice = "operationChoice";
inline constexpr const char *promptLabel = "promptLabel";
inline constexpr const char *countChoice = "countChoice";
inline constexpr const char *orderOfOperationsButton = "orderOfOperationsButton";
inline constexpr const char *integerButton = "integerButton";
inline constexpr const char *decimalButton = "decimalButton";
inline constexpr const char *fractionButton = "fractionButton";

// The problem and its answer: one box, or a whole part over a fraction.
inline constexpr const char *problemLabel = "problemLabel";
inline constexpr const char *equalsLabel = "equalsLabel";
inline constexpr const char *answerBox = "answerBox";
inline constexpr const char *wholePartBox = "wholePartBox";
inline constexpr const char *numeratorBox = "numeratorBox";
inline constexpr const char *fractionBar = "fractionBar";
inline constexpr const char *denominatorBox = "denominatorBox";

inline constexpr const char *checkButton = "checkButton";
inline constexpr const char *printButton = "printButton";
inline constexpr const char *feedbackLabel = "feedbackLabel";
inline constexpr const char *clockStatusBar = "clockStatusBar";
// The status bar's panels.
inline constexpr const char *statusPanel = "statusPanel";
inline constexpr const char *datePanel = "datePanel";
inline constexpr const char *timePanel = "timePanel";

// The menus and their items.
inline constexpr const char *fileMenu = "fileMenu";
inline constexpr const char *exitItem = "exitItem";
inline constexpr const char *helpMenu = "helpMenu";
inline constexpr const char *questionsItem = "questionsItem";
inline constexpr const char *additionSubtractionRulesItem = "additionSubtractionRulesItem";
inline constexpr const char *multiplicationDivisionRulesItem = "multiplicationDivisionRulesItem";
inline constexpr const char *orderOfOperationsItem = "orderOfOperationsItem";

// The help windows, each named for what it teaches, and the button that hides one.
inline constexpr const char *questionsWindow = "questionsWindow";
inline constexpr const char *additionSubtractionRulesWindow = "additionSubtractionRulesWindow";
inline constexpr const char *multiplicationDivisionRulesWindow = "multiplicationDivisionRulesWindow";
inline constexpr const char *orderOfOperationsWindow = "orderOfOperationsWindow";
inline constexpr const char *closeButton = "closeButton";

// The question asked when the window is closed while presses of Print to File wait, and its answers.
inline constexpr const char *closeWithoutWritingQuestion = "closeWithoutWritingQuestion";
inline constexpr const char *closeWithoutWritingButton = "closeWithoutWritingButton";
inline constexpr const char *keepWaitingButton = "keepWaitingButton";

} // namespace quorvel::names
