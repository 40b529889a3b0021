#!/usr/bin/env bash
# e2e_package.sh DEB POINTS SCREENS: the Debian package end to end, as root on a machine
# that may change (CI; not part of the CTest suite). `apt-get install ./DEB`; the menu
# entry and its icon where a desktop looks for them; the game started the way the entry's
# Exec line starts it, from another working folder: launcher, title, a game with a move,
# quit with status 0; then `apt-get purge` and nothing of the package left behind.
set -uo pipefail
DEB=$(readlink -f "$1") POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
((EUID == 0)) || fail "needs root: it installs and purges a package"
export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)

# Every folder the package puts files into, as it was before.
watched=(/usr/games /usr/lib/games /usr/share/games /usr/share/applications /usr/share/icons/hicolor
  /usr/share/metainfo /usr/share/man/man6 /usr/share/doc /var/lib/dpkg/info)
listing() { find "${watched[@]}" -path /usr/share/icons/hicolor/icon-theme.cache -prune -o -print 2>/dev/null | sort; }
if dpkg-query -W -f='${Status}' vellara-chess 2>/dev/null | grep -q installed; then
  log "vellara-chess is installed already; purging it first"
  apt-get purge -y -qq vellara-chess >/dev/null || fail "purging the earlier install"
fi
listing >"$work/before"

apt-get install -y -qq --no-install-recommends "$DEB" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install $DEB"; }
log "installed $(dpkg-query -W -f='${Package} ${Version}' vellara-chess)"

# What a desktop's menu reads: the entry in the applications folder, its icon by name in
# the hicolor theme at every size.
entry=/usr/share/applications/vellara-chess.desktop
[[ -f $entry ]] || fail "no menu entry $entry"
grep -qx 'Name=Vellara Chess' "$entry" || fail "the menu entry is not named Vellara Chess"
grep -qx 'Categories=Game;BoardGame;' "$entry" || fail "the menu entry is not in Game;BoardGame;"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 24 32 48 64 128 256; do
  [[ -f /usr/share/icons/hicolor/${size}x$size/apps/$icon.png ]] || fail "no $size px icon '$icon'"
done
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line != *%* && $exec_line != *' '* ]] || fail "Exec has arguments or field codes: $exec_line"
log "menu entry: Exec=$exec_line, Icon=$icon"
[[ $("$exec_line" --version) == "vellara-chess $(dpkg-query -W -f='${Version}' vellara-chess)" ]] ||
  fail "$exec_line --version does not give the package's version"

# Started as the menu starts it: the Exec line as it stands, from a folder of its own.
mkdir -p "$work/elsewhere"
start_program "$exec_line" "$work/elsewhere"
wait_launcher 20
shot 41_package_launcher
click 300 225
wait_window 1024 768 20
program=/usr/lib/games/vellara-chess/vellara-chess
data=/usr/share/games/vellara-chess
[[ $(readlink "/proc/$PID/exe") == "$program" ]] || fail "started $(readlink "/proc/$PID/exe"), not $program"
[[ $(readlink "/proc/$PID/cwd") == "$data" ]] || fail "working folder $(readlink "/proc/$PID/cwd"), not $data"
# A desktop matches the window to its menu entry (and so to its icon) by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$WIN" WM_CLASS | grep -q "\"$wm_class\"" ||
  fail "the window's class $(xprop -id "$WIN" WM_CLASS) is not the entry's $wm_class"
wait_until 20 drawn 42_package_title || fail "the installed game drew no title screen"
music_open() {
  local fd
  for fd in /proc/"$PID"/fd/*; do
    [[ $(readlink "$fd") == "$data/title_theme.mp3" ]] && return 0
  done
  return 1
}
wait_until 10 music_open || fail "the title music was not opened through $(dirname "$program")"
log "the title music plays"

click_at menu 1
sleep 1
click_at square e2
sleep 0.5
click_at square e4
sleep 1.5
shot 43_package_game
alive || fail "the installed game ended during the game"
key Escape
sleep 0.5
key Escape
sleep 0.5
click_at quit 2
wait_exit 5
((STATUS == 0)) || fail "installed game: exit status $STATUS"
log "played and quit"

apt-get purge -y -qq vellara-chess >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get purge"; }
if dpkg-query -W -f='${Status}' vellara-chess 2>/dev/null | grep -q .; then
  state=$(dpkg-query -W -f='${Status}' vellara-chess 2>/dev/null)
  [[ $state == "unknown ok not-installed" ]] || fail "dpkg still knows vellara-chess: $state"
fi
listing >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  cat "$work/left"
  fail "the purge left files behind or removed others"
fi
rm -rf "$work"
log "purged; nothing left"
log "passed"
