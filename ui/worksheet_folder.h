// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace quorvel {

// The folder of the two worksheet files: the root of drive C on Windows; elsewhere the user's
// home folder, which stands in for it.
std::filesystem::path WorksheetFolder();

} // namespace quorvel
