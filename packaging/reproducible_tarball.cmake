# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack after it has packed (CPACK_POST_BUILD_SCRIPTS): packs the source tarball again with
# GNU tar so that it holds nothing of when, where or by whom it was made: every file dated the
# release's day (CPACK_QUORVEL_RELEASE_EPOCH), owned by root, readable by all and writable by its
# owner only (executable where it was), in name order, and no extended attributes.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.tar\\.xz$")
    continue()
  endif()
  find_program(QUORVEL_TAR tar REQUIRED)
  find_program(QUORVEL_XZ xz REQUIRED)
  get_filename_component(name "${package}" NAME)
  string(REGEX REPLACE "\\.tar\\.xz$" "" top "${name}")
  set(work "${package}.repack")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND ${QUORVEL_TAR} -xf "${package}" -C "${work}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not unpack ${package} to pack it again")
  endif()
  execute_process(
    COMMAND ${QUORVEL_TAR} --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
            --mode=u+rw,go+r,go-w --mtime=@${CPACK_QUORVEL_RELEASE_EPOCH} --no-xattrs --no-acls --no-selinux
            -cf - "${top}"
    COMMAND ${QUORVEL_XZ} -9 --threads=1 --check=crc64
    WORKING_DIRECTORY "${work}"
    OUTPUT_FILE "${package}.new"
    RESULTS_VARIABLE results)
  if(NOT results STREQUAL "0;0")
    file(REMOVE "${package}.new")
    message(FATAL_ERROR "could not pack ${package} again (tar and xz ended with ${results})")
  endif()
  file(RENAME "${package}.new" "${package}")
  file(REMOVE_RECURSE "${work}")
endforeach()
