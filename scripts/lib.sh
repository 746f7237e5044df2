# Shared by scripts/run and scripts/test: installing what is missing, configuring, building.
# Sourced, not run.

QUORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUORVEL_JOBS=${QUORVEL_JOBS:-2}

# Debian packages the program needs to build and run.
QUORVEL_BUILD_PACKAGES=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev
  fonts-comic-neue fonts-liberation2
)

# What the test command needs beyond the build.
QUORVEL_TEST_PACKAGES=(
  libbenchmark-dev
  clang libclang-rt-dev
  # the end-to-end test: a virtual display, mouse and keyboard, the accessibility bus and its reader
  xvfb xauth xdotool dbus at-spi2-core python3 python3-pyatspi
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
  say "installing ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { say "need root (or sudo) to install: ${missing[*]}"; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  local dir=$1; shift
  cmake -S "$QUORVEL_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$QUORVEL_JOBS"
}
