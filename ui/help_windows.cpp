// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_windows.h"

#include "ui/control_names.h"
#include "ui/rules_window.h"

namespace quorvel {

namespace {

// Short names for the three item kinds keep each table row on one line. Every table lists its
// items by top edge, then by left edge: in kAddRules the row at y 480 runs 136, 304, 376, 600 and
// then the button at 728.
constexpr auto kLabel = RulesItem::Kind::Label;
// A picture item's last column names a picture and its font and alignment stay empty ({}). The
// tables use only "ornament" at 42×41 pixels beside a heading and "ornament_row" at 424×62 below a
// section.
constexpr auto kPicture = RulesItem::Kind::Picture;
// Each of the four tables has exactly one button item. It is always the picture "face_close_rules"
// at 121×65 pixels, placed by its top edge among the labels like any other item.
constexpr auto kButton = RulesItem::Kind::CloseButton;

// Section headings such as "Addition" and "Order of Operations" are the only bold Comic items.
// Every size here is a whole number of 0.75 pt steps, the step FontThatFits shrinks by: 15.75 = 21
// × 0.75, and 9.75 = 13 × 0.75.
constexpr RulesFont kHeading{"Comic Sans MS", 15.75, true};
// Used for column titles ("Pattern", "Example", "Think", "Rule"), for step names and for the
// division note. Every kComic15 label in the tables is centred, and no label in another font is.
constexpr RulesFont kComic15{"Comic Sans MS", 15.75, false};
// Used for the row names ("Positive and Positive"), the worked examples in kOrderRules and the
// advice lines in kQuestions. Table rows start 40 pixels apart, e.g. at y 88, 128, 168 and 208 in
// the addition table.
constexpr RulesFont kComic12{"Comic Sans MS", 12, false};
// Used for the "Think" column of the addition and multiplication tables; the subtraction table's
// "Think" column uses kSans9 instead.
constexpr RulesFont kComic9{"Comic Sans MS", 9.75, false};
// The only bold face besides the headings, used for the short worked examples such as "14+23", "-5
// * (-4)" and "12/4  = 3".
constexpr RulesFont kArialBold{"Arial", 12, true};
// A copy of kDefaultRulesFont under a short name, so that the "Rule" column and the subtraction
// results name their font like every other row does.
constexpr RulesFont kSans{kDefaultRulesFont};
// Used only for the subtraction table's "Think" column.
constexpr RulesFont kSans9{"MS Sans Serif", 9.75, false};
// Used only for the explanations in kOrderRules, whose boxes run from 33 up to 73 pixels high
// while the Comic example beside each is 25.
constexpr RulesFont kSans12{"MS Sans Serif", 12, false};

// Every label that is not a kComic15 title uses kLeft, including the bold headings; pictures and
// the button leave the alignment empty.
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
// This is a horizontal flag alone; no vertical flag is added here.
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The layout tables stay aligned in columns.
// clang-format off
// Sign rules of addition and subtraction: two tables of four rows.
constexpr RulesItem kAddRules[] = {
    {kPicture, {128,   8,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {176,   8,  97, 33}, kHeading,   kLeft,   "Addition"},

    {kLabel,   { 96,  48, 169, 33}, kComic15,   kCentre, "Pattern"},
    {kLabel,   {264,  48, 105, 33}, kComic15,   kCentre, "Example"},
    {kLabel,   {384,  48, 169, 33}, kComic15,   kCentre, "Think"},
    {kLabel,   {632,  48, 169, 33}, kComic15,   kCentre, "Rule"},

    {kLabel,   {104,  88, 169, 25}, kComic12,   kLeft,   "Positive and Positive"},
    {kLabel,   {280,  88,  65, 33}, kArialBold, kLeft,   "14+23"},
    {kLabel,   {368,  88, 257, 25}, kComic9,    kLeft,   "Think UP 14 and UP 23 for 37."},
    {kLabel,   {632,  88, 169, 33}, kSans,      kLeft,   "Add the numbers, Keep the sign"},

    {kLabel,   {104, 128, 169, 25}, kComic12,   kLeft,   "Negative and Negative"},
    {kLabel,   {280, 128,  65, 33}, kArialBold, kLeft,   "-14+(-23)"},
    {kLabel,   {368, 128, 233, 33}, kComic9,    kLeft,   "Think DOWN 14 and Down 23 for -37."},
    {kLabel,   {632, 128, 169, 33}, kSans,      kLeft,   "Add the numbers, Keep the sign"},

    {kLabel,   {104, 168, 169, 25}, kComic12,   kLeft,   "Positive and Negative"},
    {kLabel,   {280, 168,  65, 33}, kArialBold, kLeft,   "14+(-23)"},
    {kLabel,   {368, 168, 225, 25}, kComic9,    kLeft,   "Think UP 14 then DOWN 23 for -9."},
    {kLabel,   {608, 168, 201, 41}, kSans,      kLeft,   "Subtract the numbers, Keep the sign of the number with the larger absolute value."},

    {kLabel,   {104, 208, 169, 25}, kComic12,   kLeft,   "Negative and Positive"},
    {kLabel,   {280, 208,  65, 33}, kArialBold, kLeft,   "-14+23"},
    {kLabel,   {368, 208, 217, 25}, kComic9,    kLeft,   "Think DOWN 14 and UP 23 for 9."},
    {kLabel,   {608, 208, 201, 41}, kSans,      kLeft,   "Subtract the numbers, Keep the sign of the number with the larger absolute value."},

    {kPicture, {224, 240, 424, 62}, {},         {},      "ornament_row"},
    {kPicture, {128, 312,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {176, 312, 137, 33}, kHeading,   kLeft,   "Subtraction"},

    {kLabel,   {128, 360, 169, 33}, kComic15,   kCentre, "Pattern"},
    {kLabel,   {280, 360, 105, 33}, kComic15,   kCentre, "Example"},
    {kLabel,   {400, 360, 113, 33}, kComic15,   kCentre, "Think"},
    {kLabel,   {528, 360, 249, 33}, kComic15,   kCentre, "Change the sign and ADD"},

    {kLabel,   {136, 400, 169, 25}, kComic12,   kLeft,   "Positive and Positive"},
    {kLabel,   {312, 400,  65, 33}, kArialBold, kLeft,   "14-23"},
    {kLabel,   {376, 400, 177, 25}, kSans9,     kLeft,   "Think UP 14 and Down 23."},
    {kLabel,   {600, 400, 129, 25}, kSans,      kLeft,   "14 + (-23)          =  -9"},

    {kLabel,   {136, 440, 169, 25}, kComic12,   kLeft,   "Negative and Negative"},
    {kLabel,   {304, 440,  65, 33}, kArialBold, kLeft,   "-14-(-23)"},
    {kLabel,   {376, 440, 185, 33}, kSans9,     kLeft,   "Think DOWN 14 and Down 23."},
    {kLabel,   {600, 440, 121, 25}, kSans,      kLeft,   "-14 + (+23)         = 9"},

    {kLabel,   {136, 480, 169, 25}, kComic12,   kLeft,   "Positive and Negative"},
    {kLabel,   {304, 480,  65, 33}, kArialBold, kLeft,   "14-(-23)"},
    {kLabel,   {376, 480, 177, 25}, kSans9,     kLeft,   "Think UP 14 then DOWN 23."},
    {kLabel,   {600, 480, 129, 25}, kSans,      kLeft,   "14 + (+23)         = 37"},
    {kButton,  {728, 480, 121, 65}, {},         {},      "face_close_rules"},

    {kLabel,   {136, 520, 169, 25}, kComic12,   kLeft,   "Negative and Positive"},
    {kLabel,   {304, 520,  65, 33}, kArialBold, kLeft,   "-14-23"},
    {kLabel,   {376, 520, 169, 25}, kSans9,     kLeft,   "Think DOWN 14 and UP 23."},
    {kLabel,   {600, 520, 137, 17}, kSans,      kLeft,   "-14 + (-23)         =  -37"},

    {kPicture, {200, 552, 424, 62}, {},         {},      "ornament_row"},
};

// Sign rules of multiplication and division: a table of four rows, then four division examples.
constexpr RulesItem kMultRules[] = {
    {kPicture, {136,   8,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {176,   8, 161, 33}, kHeading,   kLeft,   "Multiplication"},

    {kLabel,   { 96,  48, 169, 33}, kComic15,   kCentre, "Pattern"},
    {kLabel,   {280,  48, 105, 33}, kComic15,   kCentre, "Example"},
    {kLabel,   {392,  48, 169, 33}, kComic15,   kCentre, "Think"},
    {kLabel,   {632,  48, 169, 33}, kComic15,   kCentre, "Rule"},

    {kLabel,   {120,  88, 169, 25}, kComic12,   kLeft,   "Positive and Positive"},
    {kLabel,   {312,  88,  65, 33}, kArialBold, kLeft,   "5 * 4"},
    {kLabel,   {440,  88, 129, 25}, kComic9,    kLeft,   "Five fours."},
    {kLabel,   {624,  88, 169, 33}, kSans,      kLeft,   "Positive times Positive is Positive."},

    {kLabel,   {120, 128, 169, 25}, kComic12,   kLeft,   "Negative and Negative"},
    {kLabel,   {304, 128,  65, 33}, kArialBold, kLeft,   "-5 * (-4)"},
    {kLabel,   {368, 128, 265, 33}, kComic9,    kLeft,   "Think the opposite of five negative fours."},
    {kLabel,   {624, 128, 169, 33}, kSans,      kLeft,   "Negative times Negative is Positive."},

    {kLabel,   {120, 168, 169, 25}, kComic12,   kLeft,   "Positive and Negative"},
    {kLabel,   {304, 168,  65, 33}, kArialBold, kLeft,   "5 * (-4)"},
    {kLabel,   {408, 168, 161, 25}, kComic9,    kLeft,   "Five negative fours."},
    {kLabel,   {624, 168, 185, 25}, kSans,      kLeft,   "Positive times a Negative is Negative"},

    {kLabel,   {120, 208, 169, 25}, kComic12,   kLeft,   "Negative and Positive"},
    {kLabel,   {304, 208,  65, 33}, kArialBold, kLeft,   "-5 * 4"},
    {kLabel,   {384, 208, 249, 25}, kComic9,    kLeft,   "Commute four negative fives."},
    {kLabel,   {616, 208, 185, 25}, kSans,      kLeft,   "Negative times a Positive is Negative."},

    {kPicture, {232, 248, 424, 62}, {},         {},      "ornament_row"},
    {kPicture, {128, 312,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {176, 312,  89, 33}, kHeading,   kLeft,   "Division"},
    {kLabel,   {136, 352, 609, 33}, kComic15,   kCentre, "Division rules are the same as the multiplication rules."},
    {kLabel,   {176, 392, 105, 33}, kComic15,   kCentre, "Example"},
    {kLabel,   {328, 400,  65, 25}, kArialBold, kLeft,   "12/4  = 3"},
    {kLabel,   {320, 440,  97, 25}, kArialBold, kLeft,   "-4/(-12) = 1/3"},
    {kButton,  {592, 448, 121, 65}, {},         {},      "face_close_rules"},
    {kLabel,   {320, 480, 121, 25}, kArialBold, kLeft,   "15/(-5) = -3"},
    {kLabel,   {320, 520, 105, 33}, kArialBold, kLeft,   "-5/15 = -1/3"},
    {kPicture, {152, 544, 424, 62}, {},         {},      "ornament_row"},
};

// The order of operations: each step's word of the memory aid and its name (Comic 15.75 pt,
// centred), its examples (Comic 12 pt) and their explanations (MS Sans Serif 12 pt).
constexpr RulesItem kOrderRules[] = {
    {kPicture, {128,   8,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {176,   8, 233, 33}, kHeading,   kLeft,   "Order of Operations"},

    {kLabel,   {128,  48, 169, 33}, kComic15,   kCentre, "Please "},
    {kLabel,   {296,  48, 161, 33}, kComic15,   kCentre, "Parenthesis"},
    {kLabel,   {144,  80, 161, 25}, kComic12,   kLeft,   "(5-7) * (8-12) = 8"},
    {kLabel,   {304,  80, 321, 65}, kSans12,    kLeft,   "The two subtraction problems are done first.  Then the results are multiplied."},

    {kLabel,   {160, 128, 105, 33}, kComic15,   kCentre, "Excuse"},
    {kLabel,   {328, 128, 105, 33}, kComic15,   kCentre, "Exponents"},
    {kLabel,   {160, 160, 161, 25}, kComic12,   kLeft,   "(5-7)^2* (8-12) = -16"},
    {kLabel,   {320, 160, 321, 73}, kSans12,    kLeft,   "The two subtraction problems are done first.  Then the results of the first are squared.  Then the two resulting numbers are multiplied."},
    {kLabel,   {184, 232,  89, 25}, kComic12,   kLeft,   "-3^2 = -9"},
    {kLabel,   {320, 232, 305, 33}, kSans12,    kLeft,   "Square the 3 first.  Then make it negative."},
    {kLabel,   {184, 264,  89, 25}, kComic12,   kLeft,   "(-3)^2 = 9"},
    {kLabel,   {320, 264, 161, 33}, kSans12,    kLeft,   "Square a negative 3."},

    {kLabel,   {160, 304, 105, 33}, kComic15,   kCentre, "My Dear"},
    {kLabel,   {336, 304, 257, 41}, kComic15,   kCentre, "Multiplication and Division"},
    {kLabel,   {168, 344, 137, 25}, kComic12,   kLeft,   "(-48)/8*6 = -36"},
    {kLabel,   {336, 344, 401, 33}, kSans12,    kLeft,   "Work multiplication or division in order from left to right."},

    {kLabel,   {160, 400, 129, 33}, kComic15,   kCentre, "Aunt Sally"},
    {kLabel,   {328, 400, 281, 41}, kComic15,   kCentre, "Addition and Subtraction"},
    {kLabel,   {176, 440, 121, 25}, kComic12,   kLeft,   "5-3(6-9) = 14"},
    {kLabel,   {328, 440, 401, 33}, kSans12,    kLeft,   "Do the parenthesis first, then multiply, then add the 5."},

    {kButton,  {704, 464, 121, 65}, {},         {},      "face_close_rules"},
    {kPicture, {200, 480, 424, 62}, {},         {},      "ornament_row"},
};

// How to answer each kind of question: five sections of a heading and its advice.
constexpr RulesItem kQuestions[] = {
    {kPicture, {128,   8,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {184,   8, 265, 33}, kHeading,   kLeft,   "For Decimal Questions:"},
    {kLabel,   {192,  40, 441, 33}, kComic12,   kLeft,   "Round all answers to the nearest Thousandth."},
    {kLabel,   {192,  64, 641, 33}, kComic12,   kLeft,   "Division only allows problems with two numbers. This avoids extremely small answers."},

    {kPicture, {128,  96,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {184,  96, 273, 33}, kHeading,   kLeft,   "For Fraction Questions:"},
    {kLabel,   {192, 128, 465, 33}, kComic12,   kLeft,   "Work with up to five fractions."},

    {kPicture, {136, 168,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {184, 168, 409, 33}, kHeading,   kLeft,   "For Order of Operation Questions:"},
    {kLabel,   {192, 200, 441, 33}, kComic12,   kLeft,   "Round all answers to the nearest Thousandth."},
    {kLabel,   {192, 224, 465, 33}, kComic12,   kLeft,   "Answer the question as a decimal."},

    {kPicture, {136, 264,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {192, 264, 273, 33}, kHeading,   kLeft,   "Print to File:"},
    {kLabel,   {184, 296, 545, 145}, kComic12,  kLeft,
     R"text(Click the "Print to File" button to put each question you select in a worksheet.  This will add the question to a file saved on the c drive as "Quorvel Questions.txt."  The answer is also listed in a file saved as "Quorvel Answers.txt." These may be opened and altered in NotePad or another word processor.)text"},

    {kPicture, {136, 424,  42, 41}, {},         {},      "ornament"},
    {kLabel,   {192, 424,  49, 33}, kHeading,   kLeft,   "^2"},
    {kLabel,   {200, 456, 465, 33}, kComic12,   kLeft,   "This is the computer way to say to the power of 2."},

    {kPicture, {176, 512, 424, 62}, {},         {},      "ornament_row"},
    {kButton,  {648, 528, 121, 65}, {},         {},      "face_close_rules"},
};
// clang-format on

} // namespace

// Each kind pairs one object name with one table. MainWindow receives this function as its
// HelpWindowFactory. HelpWindowHost::Show calls it only when no window of that kind exists, so a
// table is laid out again only after its window was destroyed.
QWidget *CreateHelpWindow(HelpWindow which) {
    switch (which) {
    case HelpWindow::AdditionSubtractionRules:
        // The number passed is never less than the bottom edge of the table's lowest item. Here
        // the last "ornament_row" ends at 552 + 62 = 614, exactly the value given.
        return CreateRulesWindow(names::additionSubtractionRulesWindow, 614, kAddRules);
    case HelpWindow::MultiplicationDivisionRules:
        // This is the same 614 as for addition, although this table's lowest item, the ornament
        // row at y 544, ends at 544 + 62 = 606.
        return CreateRulesWindow(names::multiplicationDivisionRulesWindow, 614, kMultRules);
    // A value of 574 lies 32 pixels below the final ornament row, which ends at 480 + 62 = 542;
    // the button above it ends at 464 + 65 = 529.
    case HelpWindow::OrderOfOperations: return CreateRulesWindow(names::orderOfOperationsWindow, 574, kOrderRules);
    // A value of 602 lies below the close button, the lowest item here at 528 + 65 = 593, rather
    // than below the ornament row, which ends at 574.
    case HelpWindow::Questions: return CreateRulesWindow(names::questionsWindow, 602, kQuestions);
    }
    // The switch names all four enumerators, so only a value outside them reaches this line, and
    // the caller then gets null.
    return nullptr;
}

} // namespace quorvel
