# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The release notes are written once, in the metainfo's <releases>; this writes the tree's copies of
# them: debian/changelog, from which dpkg-buildpackage takes the package's version and date, and
# NEWS. Run it from anywhere after adding a release:
#   cmake -P packaging/release_notes.cmake
# With -DCHECK=ON (before -P) it writes nothing and fails when either file differs from what the
# metainfo says (scripts/check_release runs it so).
cmake_minimum_required(VERSION 3.25)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake")

# The version, release day and maintainer as the build reads them.
file(READ "${root}/CMakeLists.txt" top)
if(NOT top MATCHES "project\\(Quorvel VERSION ([0-9.]+)")
  message(FATAL_ERROR "CMakeLists.txt: no project(Quorvel VERSION ...)")
endif()
set(PROJECT_VERSION "${CMAKE_MATCH_1}")
if(NOT top MATCHES "set\\(QUORVEL_RELEASE_DATE ([0-9-]+)\\)")
  message(FATAL_ERROR "CMakeLists.txt: no set(QUORVEL_RELEASE_DATE ...)")
endif()
set(QUORVEL_RELEASE_DATE "${CMAKE_MATCH_1}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt" packaging)
if(NOT packaging MATCHES "set\\(QUORVEL_PACKAGE_MAINTAINER \"([^\"]+)\"")
  message(FATAL_ERROR "packaging/CMakeLists.txt: no QUORVEL_PACKAGE_MAINTAINER")
endif()
set(maintainer "${CMAKE_MATCH_1}")

# A folder of its own for the metainfo as the build makes it, and the notes made from it.
if(DEFINED ENV{TMPDIR})
  set(work "$ENV{TMPDIR}")
else()
  set(work /tmp)
endif()
string(RANDOM LENGTH 12 suffix)
set(work "${work}/quorvel-release-notes-${suffix}")
file(MAKE_DIRECTORY "${work}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/quorvel.metainfo.xml.in" "${work}/metainfo.xml" @ONLY)
quorvel_write_debian_changelog("${work}/metainfo.xml" quorvel "${maintainer}" "${work}/changelog")
quorvel_write_news("${work}/metainfo.xml" "${work}/NEWS")

set(stale "")
foreach(pair IN ITEMS "changelog|debian/changelog" "NEWS|NEWS")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 made)
  list(GET pair 1 target)
  if(CHECK)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${work}/${made}" "${root}/${target}"
                    RESULT_VARIABLE differs)
    if(differs)
      list(APPEND stale "${target}")
    endif()
  else()
    file(COPY_FILE "${work}/${made}" "${root}/${target}" ONLY_IF_DIFFERENT)
  endif()
endforeach()
file(REMOVE_RECURSE "${work}")
if(stale)
  list(JOIN stale " and " stale)
  message(FATAL_ERROR "${stale} do not say what the metainfo's releases say; "
                      "cmake -P packaging/release_notes.cmake writes them afresh")
endif()
