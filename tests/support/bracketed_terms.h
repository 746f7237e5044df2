// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a problem text that is a row of bracketed terms, such as "( 12.07)+(-3.5)*( 7)".

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// One term of a problem text: the operator before it ('\0' for the first term, or where no
// operator joins the terms) and the text inside its brackets.
struct BracketedTerm {
    char op = '\0';
    std::string inside;
};

// The terms of a problem text made of bracketed terms, each but the first preceded by at most
// one operator "+", "-", "*" or "/", none holding a bracket of its own. Empty when the text is
// anything else.
inline std::vector<BracketedTerm> ReadTermRow(std::string_view problem) {
    std::vector<BracketedTerm> terms;
    std::size_t at = 0;
    while (at < problem.size()) {
        BracketedTerm term;
        if (!terms.empty() && std::string_view("+-*/").find(problem[at]) != std::string_view::npos)
            term.op = problem[at++];
        const std::size_t close = problem.find(')', at);
        if (at >= problem.size() || problem[at] != '(' || close == std::string_view::npos) return {};
        term.inside = std::string(problem.substr(at + 1, close - at - 1));
        if (term.inside.find('(') != std::string::npos) return {};
        terms.push_back(term);
        at = close + 1;
    }
    return terms;
}

} // namespace quorvel::testing
