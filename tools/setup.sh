# Shared set-up of ./run and ./test: install the Debian packages the build needs when they are
# missing, then configure and build a CMake preset incrementally. Every message goes to stderr so
# that stdout carries only the app's own output.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages for building, drawing and testing: the toolchain, SDL2 with its image and font
# libraries, fontconfig, HarfBuzz and FriBiDi for text, the Noto fonts for every script of the app,
# and Xvfb for the window test.
required_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev libharfbuzz-dev libfribidi-dev
  fonts-noto-core xvfb xauth)

say() { printf '%s\n' "$*" >&2; }

missing_packages() {
  local package status
  for package in "${required_packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || printf '%s\n' "$package"
  done
}

ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages)
  [ "${#missing[@]}" -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    say "modcatalog needs these Debian packages; install them with:"
    say "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
  say "Installing ${missing[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build_preset() {
  local preset=$1
  if [ ! -f "$project_root/build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" -S "$project_root" >&2
  fi
  cmake --build --preset "$preset" >&2
}
