#!/usr/bin/env bash
# cli_test.sh PROGRAM VERSION: vellara-chess answers --help and --version without a display,
# an archive or a window (no DISPLAY, an empty working folder), and refuses other
# arguments with status 2.
set -u
program=$1 version=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT

run() {  # arguments; sets OUT, ERR, STATUS
  OUT=$(cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" "$@" 2>"$empty.err")
  STATUS=$?
  ERR=$(cat "$empty.err")
  rm -f "$empty.err"
}

for option in --help -h; do
  run "$option"
  ((STATUS == 0)) || fail "$option exited $STATUS ($ERR)"
  [[ $(head -n 1 <<<"$OUT") == "usage: vellara-chess [--help | --version]" ]] || fail "$option: '$(head -n 1 <<<"$OUT")'"
  [[ -z $ERR ]] || fail "$option wrote to the error stream: $ERR"
done
run --version
((STATUS == 0)) || fail "--version exited $STATUS"
[[ $OUT == "vellara-chess $version" ]] || fail "--version printed '$OUT'"
for args in --fullscreen "--help extra" file.pgn; do
  # shellcheck disable=SC2086
  run $args
  ((STATUS == 2)) || fail "'$args' exited $STATUS"
  [[ -z $OUT && $ERR == "vellara-chess: unexpected argument "*" (try --help)" ]] ||
    fail "'$args' printed '$OUT' / '$ERR'"
done

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
