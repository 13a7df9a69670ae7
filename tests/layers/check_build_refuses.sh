#!/usr/bin/env bash
# Compiles one line a header with the include paths that the build gives one layer: each header
# named +HEADER (one of a layer below it) is found, each named -HEADER (above it, or an
# implementation the layer must reach only through its interface) is not.
# Usage: check_build_refuses.sh COMPILER INCLUDE_LIST (+HEADER | -HEADER)...
set -euo pipefail
compiler=$1 include_list=$2
shift 2
flags=()
while IFS= read -r directory; do
  [ -n "$directory" ] && flags+=("-I$directory")
done <"$include_list"

compile() { printf '#include "%s"\n' "$1" | "$compiler" -std=c++20 -fsyntax-only "${flags[@]}" -x c++ - 2>&1; }

status=0
for named in "$@"; do
  header=${named:1}
  case $named in
    +*)
      if ! output=$(compile "$header"); then
        printf 'a header below the layer is not found: %s\n%s\n' "$header" "$output" >&2
        status=1
      fi
      ;;
    -*)
      if output=$(compile "$header"); then
        echo "the layer compiles an include of $header" >&2
        status=1
      elif [[ "$output" != *"$header: No such file or directory"* ]]; then
        printf 'expected %s not to be found, got:\n%s\n' "$header" "$output" >&2
        status=1
      fi
      ;;
    *) echo "expected +HEADER or -HEADER, got $named" >&2; exit 2 ;;
  esac
done
exit $status
