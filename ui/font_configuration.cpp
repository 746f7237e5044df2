// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/font_configuration.h"

#ifdef QUORVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quorvel {

FontConfigurationReader::FontConfigurationReader() {
#ifdef QUORVEL_HAVE_FONTCONFIG
    // FcInit is safe to race with another first use: a second reader's copy is thrown away.
    reader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationReader::~FontConfigurationReader() { Wait(); }

void FontConfigurationReader::Wait() {
    if (reader_.joinable()) reader_.join();
}

} // namespace quorvel
