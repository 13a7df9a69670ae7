# Shared set-up of ./run and ./test: install the Debian packages the build needs when they are
# missing, then configure and build a CMake preset incrementally. Every message goes to stderr so
# that stdout carries only the app's own output.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages that build the program are one list, debian/control's Build-Depends, which
# dpkg-buildpackage reads too; debhelper-compat is debhelper's. Those read here as words: the first
# of a package's alternatives, without its version, its architecture qualifier, architectures or profiles.
build_packages() {
  awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, "") } on && /^[^ \t]/ && !/^Build-Depends:/ { on = 0 }
       on { print }' "$project_root/debian/control" | tr ',' '\n' |
    sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/:\(native\|any\)\b//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' |
    sed -e 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}
mapfile -t required_packages < <(build_packages)
# Beside them, for running and testing: the compiler (build-essential, which a Debian build takes
# as given), GoogleTest and Google Benchmark, the Noto fonts for every
# script of the app, the desktop's opener and pictures folder (xdg-utils, xdg-user-dirs), valgrind for
# the memory check of the demo, strace for the check of the order in which an export reaches the
# disk, Xvfb for the window test and xprop (x11-utils) to read its window's class and icon, Node.js for the game maker's add-on validator, and for the Debian
# package dpkg-dev (dpkg-buildpackage) and the checks lintian, desktop-file-validate and appstreamcli,
# shared-mime-info with the generic lookup that xdg-mime uses (mimetype) for the add-on types, and
# at-spi2-core, D-Bus and Python's AT-SPI client for the test of the window's screen reader.
required_packages+=(build-essential libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-core xdg-utils xdg-user-dirs valgrind
  strace xvfb xauth x11-utils nodejs lintian desktop-file-utils appstream dpkg-dev shared-mime-info libfile-mimeinfo-perl
  at-spi2-core dbus python3-pyatspi)
# The arm64 build beside the build machine's: Debian's cross compiler, qemu-user for its tests, and
# the arm64 libraries it links (multi-arch, installed beside the amd64 ones).
cross_architecture=arm64
cross_packages=(crossbuild-essential-arm64 g++-aarch64-linux-gnu qemu-user-static)
for package in libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev libharfbuzz-dev libfribidi-dev \
               libzip-dev zlib1g-dev libgtest-dev libgmock-dev libatk1.0-dev libatk-bridge2.0-dev; do
  cross_packages+=("$package:$cross_architecture")
done
# ./test asks for them where the build machine is an amd64 one; ./run needs none of them.
with_cross_packages() {
  if [ "$(dpkg --print-architecture)" = amd64 ]; then required_packages+=("${cross_packages[@]}"); fi
}

say() { printf '%s\n' "$*" >&2; }

missing_packages() {
  local package wanted native status
  native=$(dpkg --print-architecture)
  for package in "${required_packages[@]}"; do
    # A name without an architecture is the build machine's package (or one for all); dpkg lists a
    # package installed for two architectures once for each.
    case $package in
      *:*) wanted="installed ${package##*:}" ;;
      *) wanted="installed \($native\|all\)" ;;
    esac
    status=$(dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "$package" 2>/dev/null || true)
    grep -qx "$wanted" <<<"$status" || printf '%s\n' "$package"
  done
  # Some Node.js builds bring their own npm, which Debian's npm package would conflict with.
  command -v npm >/dev/null 2>&1 || printf '%s\n' npm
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
  if printf '%s\n' "${missing[@]}" | grep -q ":$cross_architecture\$" &&
     ! dpkg --print-foreign-architectures | grep -qx "$cross_architecture"; then
    dpkg --add-architecture "$cross_architecture"
  fi
  apt-get update -qq >&2
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The preset files decide how a tree is configured, and CMake does not watch them: a tree remembers
# the ones it was last configured with, so that an edit reaches it on the next build.
presets_checksum() {
  local file
  for file in CMakePresets.json CMakeUserPresets.json; do
    if [ -f "$project_root/$file" ]; then
      (cd "$project_root" && sha256sum "$file")
    fi
  done
}

# A configure that failed leaves a cache but no build.ninja; the stamp goes before configuring so
# that such a tree, and one whose presets changed, is configured again on the next run.
build_preset() {
  local preset=$1
  local build_dir="$project_root/build/$preset"
  local stamp="$build_dir/presets.sha256"
  local checksum
  checksum=$(presets_checksum)
  if [ ! -f "$build_dir/build.ninja" ] || [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$checksum" ]; then
    rm -f "$stamp"
    (cd "$project_root" && cmake --preset "$preset") >&2 || return $?
    printf '%s\n' "$checksum" >"$stamp"
  fi
  # A build preset is looked up in the working directory's preset files.
  (cd "$project_root" && cmake --build --preset "$preset") >&2
}

# The add-on validator that the content tests run, with the script API's types and the TypeScript
# checker for the packs' scripts, installed from the npm registry into the build tree at the
# versions its lock file pins, so that the tests themselves need no network. A tree
# installed from another lock file is installed again.
ensure_validator() {
  local source_dir="$project_root/tools/validator"
  local target_dir="$project_root/build/validator"
  local stamp="$target_dir/package-lock.sha256"
  local checksum
  checksum=$(cd "$source_dir" && sha256sum package.json package-lock.json)
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$checksum" ] && [ -d "$target_dir/node_modules" ]; then
    return 0
  fi
  say "Installing the add-on validator into $target_dir ..."
  rm -rf "$target_dir"
  mkdir -p "$target_dir"
  cp "$source_dir/package.json" "$source_dir/package-lock.json" "$target_dir/"
  # No package's install script runs: the checks need none of the native add-ons they would build.
  (cd "$target_dir" && npm ci --no-audit --no-fund --loglevel=error --ignore-scripts) >&2 || {
    say "Installing the add-on validator failed; the npm registry must be reachable for the set-up."
    return 1
  }
  printf '%s\n' "$checksum" >"$stamp"
}
