# Sourced by the package checks: copies the sources as a checkout holds them, without any build
# folder, for dpkg-buildpackage to build from: the tracked files and the new ones that are not
# ignored, or everything but build/ outside a git checkout.
copy_source() {
  local source=$1 target=$2
  mkdir -p "$target"
  if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
       [ -e "$file" ] && printf '%s\0' "$file"; done | tar --null -T - -cf -) | tar -xf - -C "$target"
  else
    tar -C "$source" --exclude=./build --exclude='./obj-*' -cf - . | tar -xf - -C "$target"
  fi
}
