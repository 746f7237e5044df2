# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The worksheet maker's and window's translations: one Qt Linguist file per language in this
# folder, compiled by lrelease (Debian's qt6-l10n-tools) and packed into the program under
# :/translations. lrelease is called directly rather than through Qt's LinguistTools package, which
# Debian ships only with the whole Qt tools development package.
#
# quorvel_add_sheet_translations(TARGET): packs the compiled translations into TARGET.
# The target update_translations brings the .ts files up to the sources (lupdate); after it, a
# translator fills in what it marked unfinished. scripts/check_translations fails on any such.

set(QUORVEL_TRANSLATION_LANGUAGES de es fr pt_BR)
set(QUORVEL_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The folders whose strings are translated. The drill (ui/) is left out on purpose: it stays English.
set(QUORVEL_TRANSLATED_FOLDERS worksheet_maker worksheet_window)

set(qt_tool_hints)
if(DEFINED QT6_INSTALL_PREFIX AND DEFINED QT6_INSTALL_LIBEXECS)
  list(APPEND qt_tool_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
list(APPEND qt_tool_hints /usr/lib/qt6/bin)
find_program(QUORVEL_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_tool_hints})
find_program(QUORVEL_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_tool_hints})
if(NOT QUORVEL_LRELEASE)
  message(FATAL_ERROR "lrelease was not found: install qt6-l10n-tools (Debian, Ubuntu), which compiles the "
                      "worksheets' translations, or give -DQUORVEL_LRELEASE=/path/to/lrelease")
endif()

function(quorvel_add_sheet_translations target)
  set(qm_files)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/translations)
  foreach(language IN LISTS QUORVEL_TRANSLATION_LANGUAGES)
    set(ts ${QUORVEL_TRANSLATIONS_DIR}/quorvel-worksheet_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/quorvel-worksheet_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${QUORVEL_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the ${language} translation"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} sheet_translations
    PREFIX /translations
    BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
    FILES ${qm_files})
endfunction()

if(QUORVEL_LUPDATE)
  set(ts_files)
  foreach(language IN LISTS QUORVEL_TRANSLATION_LANGUAGES)
    list(APPEND ts_files ${QUORVEL_TRANSLATIONS_DIR}/quorvel-worksheet_${language}.ts)
  endforeach()
  # No source lines in the files: they would change with every edit of the code. -I names the
  # top of the tree, where the includes start, so that a class's strings get its full name
  # (quorvel::WorksheetWindow), the context tr() looks them up in.
  add_custom_target(update_translations
    COMMAND ${QUORVEL_LUPDATE} -silent -locations none -no-obsolete -I . ${QUORVEL_TRANSLATED_FOLDERS} -ts ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Bringing the translations up to the sources"
    VERBATIM)
endif()
