#!/usr/bin/env bash
# vellara-embed: the bytes of every file land in the written source, in order, with the
# names given; a file given as empty is allowed for the program's files only; malformed
# arguments, unreadable files and unknown modes fail with a message and write nothing.
set -u
embed=$1
. "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"

expect_failure() {  # the command's arguments
  local out
  if out=$("$embed" "$@" 2>&1); then fail "'$*' exited 0"; fi
  [[ -n $out ]] || fail "'$*' printed nothing"
}

printf 'AB\377' >"$work/three.bin"
: >"$work/empty.bin"

"$embed" files "$work/files.cpp" first="$work/three.bin" absent= second="$work/empty.bin" ||
  fail "files exited $?"
grep -q 'const std::uint8_t kFile0\[4\] = {$' "$work/files.cpp" || fail "kFile0 is not 3 bytes and its 0"
grep -qx '65,66,255,0};' "$work/files.cpp" || fail "the bytes of the first file"
grep -qF '{"first", {kFile0, 3}},' "$work/files.cpp" || fail "the first entry"
grep -qF '{"absent", {kFile1, 0}},' "$work/files.cpp" || fail "the entry without a file"
grep -qF '{"second", {kFile2, 0}},' "$work/files.cpp" || fail "the empty file's entry"

"$embed" waves "$work/waves.cpp" sound_1="$work/three.bin" sound_2="$work/three.bin" ||
  fail "waves exited $?"
grep -q 'const std::uint8_t kWave1\[3\] = {$' "$work/waves.cpp" || fail "kWave1 is not 3 bytes"
grep -qx '65,66,255,};' "$work/waves.cpp" || fail "the bytes of a wave"
grep -qF '{"sound_2", kWave1},' "$work/waves.cpp" || fail "the second wave's entry"

"$embed" pi "$work/pi.inc" || fail "pi exited $?"
[[ $(head -c 35 "$work/pi.inc") == "0x243F6A88u, 0x85A308D3u, 0x13198A2" ]] || fail "pi starts $(head -c 35 "$work/pi.inc")"
[[ $(tr -cd ',' <"$work/pi.inc" | wc -c) -eq 1042 ]] || fail "pi has not 1042 words"

expect_failure
expect_failure pi
expect_failure pi "$work/a" extra
expect_failure sounds "$work/x.cpp" a="$work/three.bin"
expect_failure files "$work/bad.cpp" =nameless
expect_failure files "$work/bad.cpp" noequals
expect_failure files "$work/bad.cpp" a="$work/missing.bin"
expect_failure waves "$work/bad.cpp" sound_1=
[[ ! -e $work/bad.cpp && ! -e $work/x.cpp ]] || fail "a failed run wrote its output"

finish "embed command line"
