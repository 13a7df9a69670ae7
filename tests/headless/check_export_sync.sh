#!/usr/bin/env bash
# An export reaches the disk in the order that survives a power cut: the copy made in the kernel into
# the temporary file, the temporary file flushed, renamed over the copy, then its folder flushed, seen
# in the system calls of the demo's export. Arguments: strace, the program, the assets, the demo. The
# leak check, which cannot run under a tracer, is left to the other tests.
set -uo pipefail
strace=$1
binary=$2
assets=$3
scenario=$4
workspace=$(mktemp -d)
trap 'rm -rf "$workspace"' EXIT
if ! "$strace" -f -o "$workspace/calls" -e trace=fsync,fdatasync,rename,renameat,renameat2,openat,copy_file_range \
  env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$binary" --headless --scenario "$scenario" --assets "$assets" --data-dir "$workspace/data" >/dev/null \
  2>"$workspace/stderr"; then
  echo "the demo failed under strace:"
  cat "$workspace/stderr"
  exit 1
fi
# The calls on the export's folder and temporary file, in order; the one right after the rename must
# flush the folder.
awk -v copy=cozy_cabin_furniture.mcpack '
  { pid = $1; call = $0; sub(/^[0-9]+ +/, "", call); ok = call ~ /= [0-9]+$/; result = call; sub(/.*= /, "", result) }
  !ok && !renamed { next }
  call ~ "^openat\\(AT_FDCWD, \".*/files\"" { folder = result; owner = pid; next }
  pid != owner || folder == "" { next }
  renamed { print (call ~ "^fsync\\(" folder "\\)" ? "sync folder" : "then " call); exit }
  call ~ "^openat\\(" folder ", \"\\." copy "\\.modcatalog-" { temporary = result; print "create"; next }
  temporary == "" { next }
  call ~ "^copy_file_range\\([0-9]+, NULL, " temporary "," { if (!copied++) print "copy"; next }
  call ~ "^fsync\\(" temporary "\\)" { print "sync temporary"; next }
  call ~ "^renameat2?\\(" folder ", \"\\." copy "\\.modcatalog-[^\"]*\", " folder ", \"" copy "\"" { print "rename"; renamed = 1; next }
' "$workspace/calls" >"$workspace/order"
expected=$(printf '%s\n' create copy "sync temporary" rename "sync folder")
if [ "$(cat "$workspace/order")" != "$expected" ]; then
  echo "the export's calls came in another order:"
  cat "$workspace/order"
  echo "expected:"
  echo "$expected"
  echo "calls on the private folder:"
  grep -E 'files|mcpack|fsync|rename|copy_file_range' "$workspace/calls" | head -40
  exit 1
fi
