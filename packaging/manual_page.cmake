# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DPAGE=FILE -P manual_page.cmake: sets each command of the manual page's EXAMPLES section,
# as help2man wrote it from --help, on a line of its own without filling or hyphenation, so that a
# reader can paste it whole.
if(NOT EXISTS "${PAGE}")
  message(FATAL_ERROR "no manual page ${PAGE}")
endif()
file(READ "${PAGE}" page)
string(FIND "${page}" "\n.SH EXAMPLES\n" start)
if(NOT start EQUAL -1)
  string(SUBSTRING "${page}" 0 ${start} before)
  string(SUBSTRING "${page}" ${start} -1 examples)
  # The section ends where the next begins.
  string(SUBSTRING "${examples}" 1 -1 rest)
  string(FIND "${rest}" "\n.SH " stop)
  if(stop EQUAL -1)
    set(after "")
  else()
    math(EXPR stop "${stop} + 1")
    string(SUBSTRING "${examples}" ${stop} -1 after)
    string(SUBSTRING "${examples}" 0 ${stop} examples)
  endif()
  string(REGEX REPLACE "\n(quorvel[^\n]*)" "\n.nf\n\\1\n.fi" examples "${examples}")
  set(page "${before}${examples}${after}")
endif()
file(WRITE "${PAGE}.new" "${page}")
file(RENAME "${PAGE}.new" "${PAGE}")
