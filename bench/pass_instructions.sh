#!/bin/sh
# Instructions of one pass of the drill on each line given, under callgrind, which the load of
# the machine does not move: the passes of 1,010 runs less those of 10, divided by 1,000.
# usage: bench/pass_instructions.sh BUILD [--letters] LINE...
set -eu
build=$1
shift
letters=
if [ "${1:-}" = --letters ]; then letters=--letters; shift; fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect=counted_passes \
    "$build/plindor_pass_loop" "$1" "$2" $letters >/dev/null 2>&1
  callgrind_annotate "$out/cg" | sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,
}
for line in "$@"; do
  many=$(count "$line" 1010)
  few=$(count "$line" 10)
  printf '%s\t%s\n' "$line" $(( (many - few) / 1000 ))
done
