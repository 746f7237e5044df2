// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The choices of a sheet that both its options and its page layout name: kept apart so that
// neither has to include the other.

namespace quorvel {

// What a sheet is written as: a PDF, or the drill's two text files.
enum class SheetFormat { Pdf, Text };

// The room to work under each problem.
enum class WorkSpace { Small, Normal, Large };

// The size of the type: problems and header at about 12, 18 or 24 points.
enum class PrintSize { Normal, Large, ExtraLarge };

// How the key gives the answers: a compact list, the sheet itself with each answer written in
// its blank, or each problem worked step by step.
enum class KeyStyle { List, InPlace, Worked };

} // namespace quorvel
