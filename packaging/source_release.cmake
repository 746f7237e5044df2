# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package is debian/'s (dpkg-buildpackage); CPack packs only the source release.
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Quorvel)

# The source release: `cmake --build BUILD --target package_source` packs the tree as
# quorvel-VERSION.tar.xz, less the build folders and what git and editors keep, for a distributor to
# build from without the history (scripts/check_release builds it and runs its tests).
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION})
# Patterns are matched against whole paths: each is tied to the top of this tree, so that a tree
# that itself lies under a folder named build is packed all the same.
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" quorvel_source_root "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES)
# What dpkg-buildpackage leaves behind (debian/ itself is part of the release) is left out too.
foreach(pattern IN ITEMS "\\.git$" "\\.git/" "build[^/]*/" "\\.cache/" "Testing/" "compile_commands\\.json$"
                         "obj-[^/]*/" "debian/\\.debhelper/" "debian/quorvel/" "debian/quorvel-dbgsym/" "debian/tmp/"
                         "debian/files$" "debian/[^/]*\\.substvars$" "debian/debhelper-build-stamp$")
  list(APPEND CPACK_SOURCE_IGNORE_FILES "^${quorvel_source_root}/${pattern}")
endforeach()
list(APPEND CPACK_SOURCE_IGNORE_FILES "/__pycache__/" "\\.user$")
# CPack writes the patterns into CPackSourceConfig.cmake as they stand and reads them back as
# CMake code, where a lone backslash is an escape: doubled, each pattern arrives as written here
# (undoubled, the pattern \.user$ would arrive as .user$, where the dot matches any character,
# and every cpack run would warn of an invalid escape).
string(REPLACE "\\" "\\\\" CPACK_SOURCE_IGNORE_FILES "${CPACK_SOURCE_IGNORE_FILES}")
# The tarball is packed again with fixed times, owners, modes and order, so that the same tree
# gives the same bytes wherever and whenever it is packed; its times are the release's day.
quorvel_day_facts(${QUORVEL_RELEASE_DATE} CPACK_QUORVEL_RELEASE_EPOCH unused_day)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible_tarball.cmake)

include(CPack)
