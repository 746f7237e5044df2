// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text worksheet: the drill's two worksheet files, made whole for a sheet of problems.

#include "worksheet_maker/sheet_problems.h"

#include <string>
#include <vector>

namespace quorvel {

struct TextSheet {
    std::string questions, answers;
};

// The entries that pressing Print to File after each problem would append, in order.
TextSheet MakeTextSheet(const std::vector<SheetProblem> &problems);

} // namespace quorvel
