# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in the build folder packs what the install rules install.
# The Qt libraries come from dpkg-shlibdeps (Debian's dpkg-dev); the two font packages are named by
# hand because the program finds its fonts through fontconfig at run time, not by linking.
set(QUORVEL_PACKAGE_MAINTAINER "Quorvel maintainers <maintainers@quorvel.org>"
    CACHE STRING "Maintainer field of the Debian package")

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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2")
# Without it Qt runs on Wayland desktops through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
