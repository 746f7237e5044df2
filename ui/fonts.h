#pragma once

namespace quorvel {

// Maps the program's font names onto the nearest free faces (Comic Sans MS -> Comic Neue,
// Arial and MS Sans Serif -> Liberation Sans); sizes and weights stay. Called once at start.
void InstallFontSubstitutions();

} // namespace quorvel
