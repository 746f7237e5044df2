# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts of this folder: installing what is missing, configuring, building.
# Sourced, not run.

QUORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUORVEL_JOBS=${QUORVEL_JOBS:-2}
QUORVEL_APT_LOCK_SECONDS=${QUORVEL_APT_LOCK_SECONDS:-900}

# Debian packages the program needs to build (the README's install section names them too, with
# dpkg-dev for the package; scripts/check_readme holds the two lists together) and to run.
# help2man makes the manual pages from the programs' --help.
QUORVEL_BUILD_PACKAGES=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev libfontconfig-dev
  help2man
  # lrelease compiles the worksheets' translations (translations/)
  qt6-l10n-tools
  # libcups, for the window to ask the scheduler what became of a print job (the build leaves that
  # check out without it)
  libcups2-dev
)
# The fonts the package depends on (debian/control): the faces the windows and pages are laid out
# for, and a proportional sans for the desktop's default font.
QUORVEL_RUN_PACKAGES=(fonts-comic-neue fonts-dejavu-core fonts-liberation2
  # Qt's own translations, so that the worksheets' file and print dialogs speak the sheet's language
  qt6-translations-l10n)

# What the test command needs beyond the build.
QUORVEL_TEST_PACKAGES=(
  libbenchmark-dev
  # compiles each source once for all the run's builds (scripts/lib.sh)
  ccache
  # the layout check (scripts/check_format)
  clang-format-14
  # the fuzzers: clang's libFuzzer and sanitizer runtimes
  clang libclang-rt-dev
  # the end-to-end test: a virtual display, mouse and keyboard, the accessibility bus and its reader
  xvfb xauth xdotool dbus at-spi2-core python3 python3-pyatspi
  # the window-manager run, the keyboard session and the screen reader test: a window manager (and
  # xprop to see it start), the screen reader and the speech server whose output it logs
  openbox x11-utils orca speech-dispatcher
  # the package check (scripts/check_package): dpkg-shlibdeps for the package's dependencies, the
  # validators of the desktop entry and the AppStream metainfo
  dpkg-dev desktop-file-utils appstream
  # the worksheet maker's tests: pdftotext reads the PDF back (pdftoppm draws its pages)
  poppler-utils
  # the release check (scripts/check_release): the licence of every file, Debian's package checker,
  # the second AppStream validator, and man and col to read the manual pages as a user sees them
  reuse lintian appstream-util man-db bsdextrautils
  # the worksheets' window's real print: a CUPS scheduler of the test's own with a PDF printer
  cups printer-driver-cups-pdf
  # the Debian package of debian/ (scripts/check_release, and the README's install section)
  debhelper
)

say() { printf '%s\n' "quorvel: $*" >&2; }

# Installs the named Debian packages that are not installed yet; a second run installs nothing.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # For a contributor who is not root, or who installs by hand: say what is missing and go on
  # (the end-to-end tests skip without their tools; a missing build package stops the build).
  if [ "${QUORVEL_NO_INSTALL:-0}" = 1 ]; then
    say "not installing ${missing[*]} (QUORVEL_NO_INSTALL=1)"
    return 0
  fi
  say "installing ${missing[*]}"
  # A fresh machine may be running unattended-upgrades: wait for it rather than fail on its lock.
  local lock=(-o "DPkg::Lock::Timeout=$QUORVEL_APT_LOCK_SECONDS") tries=0
  until as_root apt-get "${lock[@]}" update -qq; do
    tries=$((tries + 1))
    [ "$tries" -lt 30 ] || return 1
    say "apt-get update failed (the package lists may be locked); trying again in 20 s"
    sleep 20
  done
  as_root env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    say "need root (or sudo) to run: $*"
    return 1
  fi
}

# With ccache installed, every build of one run shares its compiled objects: the same source with
# the same flags is compiled once, whichever folder asks for it. Paths are taken relative to the
# top of the tree and the build folder is left out of the key, so two build folders at the same
# depth (build/test, build/run, the package builds' build/debian) hit each other's objects; debug
# information may then name the other folder. QUORVEL_CCACHE=0 builds without it.
# CMake reads the launcher when it first configures a folder. Called again once packages are
# installed, since ccache may be among them.
use_ccache() {
  if [ "${QUORVEL_CCACHE:-1}" = 1 ] && command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$QUORVEL_ROOT} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    # The compiler's own list of headers (-MD) instead of a run of the preprocessor: a miss then
    # costs hardly more than the compilation itself.
    export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
    # Debian's flags map the build folder out of what the compiler writes (-ffile-prefix-map=
    # FOLDER=.): left out of the key, packages built in different folders (the release check's two
    # and the README's own) share their objects.
    export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:+$CCACHE_IGNOREOPTIONS }-ffile-prefix-map=*"
  fi
}
use_ccache

# with_package_flags COMMAND...: runs COMMAND (a configure) with the compiler flags of debian/'s
# package build: Debian's, hardening on, as dpkg-buildpackage gives them, and CMake's build type
# None (QUORVEL_PACKAGE_BUILD_TYPE). The test build and the other configurations are configured so,
# in a folder as deep as the package's own (build/debian, debian/rules), and the package's builds
# (scripts/check_release, the README's) take their objects through ccache. Where dpkg-buildflags is
# missing, the compiler's own flags and RelWithDebInfo (package_build_type).
package_build_type() {
  if command -v dpkg-buildflags >/dev/null; then echo None; else echo RelWithDebInfo; fi
}
with_package_flags() {
  (
    if command -v dpkg-buildflags >/dev/null; then
      flag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
      # dh hands CMake the preprocessor's flags inside the compiler's.
      CFLAGS="$(flag CFLAGS) $(flag CPPFLAGS)" CXXFLAGS="$(flag CXXFLAGS) $(flag CPPFLAGS)" LDFLAGS=$(flag LDFLAGS)
      export CFLAGS CXXFLAGS LDFLAGS
    fi
    "$@"
  )
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  local dir=$1; shift
  use_ccache
  # Each failure returns by itself: a caller's `||` (as in stage) switches set -e off in here.
  cmake -S "$QUORVEL_ROOT" -B "$dir" "$@" >/dev/null || return
  cmake --build "$dir" -j "$QUORVEL_JOBS"
}

# build_without_warnings BUILD_DIR LOG [cmake options...]: configure_and_build, its output kept in
# LOG (and shown), failing on any compiler warning as -Werror would. The flags stay a user's,
# without -Werror, so that builds with the same flags share their objects through ccache; ccache
# shows an object's warnings again when it hands the object out, so none is missed.
build_without_warnings() {
  local dir=$1 log=$2
  shift 2
  configure_and_build "$dir" "$@" 2>&1 | tee "$log" >&2 || return
  if grep -E -A3 '(^|: )warning: ' "$log" >&2; then
    say "$dir builds with the warnings above (whole log: $log)"
    return 1
  fi
}

# stage NAME COMMAND...: runs the command and, when QUORVEL_STAGE_TIMES names a file, adds a line
# "seconds<TAB>NAME" to it, so that .ci/run can print where the run's time went.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  if [ -n "${QUORVEL_STAGE_TIMES:-}" ]; then
    printf '%s\t%s%s\n' "$((SECONDS - start))" "$name" "$([ "$status" -eq 0 ] || echo " (failed)")" \
      >>"$QUORVEL_STAGE_TIMES"
  fi
  return "$status"
}
