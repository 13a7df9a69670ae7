#!/usr/bin/env bash
# Writes the dynamic list of the program: the symbols the drawing module takes from it, that is the
# module's undefined symbols that the program's own libraries define. Nothing of the C++ runtime is
# among them: the program may carry its own copy, and the module binds to the shared one.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 OUTPUT MODULE LIBRARY..." >&2; exit 2; }
output=$1
module=$2
shift 2
runtime_names='^(_ZN?K?St|_ZZN?K?St|_ZN?K?9__gnu_cxx|_ZT[ISV]N?K?St|_Zn[wa]|_Zd[la]|__cxa_|__gxx_)'
# What it calls, and the static data of inline code it carries a copy of (a function's static, an
# inline variable), which must stay one object: the program's, as before the list.
wanted=$( (nm -D --undefined-only --format=just-symbols "$module"
  nm -D --defined-only --format=posix "$module" | awk '$2 == "u" || $2 == "V" {print $1}') |
  grep -Ev "$runtime_names" | sort -u)
defined=$(nm --defined-only --format=posix "$@" | awk 'NF >= 2 && $2 ~ /^[TDBRVWGSu]$/ {print $1}' | sort -u)
exports=$(comm -12 <(printf '%s\n' "$wanted") <(printf '%s\n' "$defined"))
[ -n "$exports" ] || { echo "$0: the module $module takes nothing from the program's libraries" >&2; exit 1; }
{
  echo '{'
  printf '  %s;\n' $exports
  echo '};'
} >"$output.new"
mv "$output.new" "$output"
