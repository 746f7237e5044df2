// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace quorvel {

// Reads the system's font configuration on a thread of its own, from construction until Wait()
// or destruction. Where Qt draws its text through fontconfig (Linux and the other Unix desktops),
// that reading is the longest single step of the start: fontconfig parses its configuration files
// and loads its cache, which Qt would otherwise do only when the first window asks for a font.
// Made before the QApplication, it runs while Qt connects to the display; the window is made
// after Wait(), so nothing reads the configuration twice. Elsewhere it does nothing.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;

    void Wait();

private:
    std::thread reader_;
};

} // namespace quorvel
