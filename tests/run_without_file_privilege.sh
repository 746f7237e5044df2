#!/bin/sh
# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program where permission bits apply: root may read and write any file whatever its
# bits say, so as root the capabilities that override them are dropped first.
if [ "$(id -u)" = 0 ]; then
  exec setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search,-fowner -- "$@"
fi
exec "$@"
