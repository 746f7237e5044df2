# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in the build folder packs what the install rules install.
# The Qt libraries come from dpkg-shlibdeps (Debian's dpkg-dev); the font packages are named by
# hand because the program finds its fonts through fontconfig at run time, not by linking.
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "${QUORVEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVEL_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill program for arithmetic with signed numbers")
set(CPACK_PACKAGE_DESCRIPTION [[
Quorvel gives a student problems with signed integers, decimals and
fractions, and order-of-operations problems, for a chosen operation and
number of terms, and checks the answers. It can add each problem to a
worksheet and its answer to an answer key, two plain text files in the
home folder, and has four help windows on the sign rules and the order
of operations. quorvel-worksheet makes a whole printable worksheet (PDF)
and its answer key from the same problems in one go.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The packages named by hand (the fonts, and what Recommends) are those of debian/control, read
# from there so that both packages say the same: the Depends and Recommends of its binary package,
# less the substitution variables that dh fills in.
file(READ "${PROJECT_SOURCE_DIR}/debian/control" quorvel_control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/debian/control")
string(REGEX REPLACE "\n#[^\n]*" "" quorvel_control "${quorvel_control}")
string(REGEX REPLACE "\n[ \t]+" " " quorvel_control "${quorvel_control}")
string(REGEX MATCH "\nPackage: quorvel\n.*" quorvel_binary_control "${quorvel_control}")
foreach(field IN ITEMS Depends Recommends)
  if(NOT quorvel_binary_control MATCHES "\n${field}:([^\n]*)")
    message(FATAL_ERROR "debian/control: the package quorvel has no ${field} field")
  endif()
  string(REGEX REPLACE "\\$\\{[^}]*\\}" "" named "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "[ \t]" "" named "${named}")
  string(REGEX REPLACE ",+" "," named "${named}")
  string(REGEX REPLACE "^,|,$" "" named "${named}")
  string(REPLACE "," ", " named "${named}")
  set(QUORVEL_DEBIAN_${field} "${named}")
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUORVEL_DEBIAN_Depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${QUORVEL_DEBIAN_Recommends}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()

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
