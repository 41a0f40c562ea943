# Shared by the Wine scripts: the environment of one prefix and its own X display.
#   source wine-env.sh PREFIX [win64|win32]
# The kind of prefix is the one given, else the one the prefix already is, else win64 (as
# on 64-bit Windows, where the 32-bit exe runs under WoW64). WINEARCH is always set: with
# the 64-bit Wine installed, a new prefix would otherwise become 64-bit whatever `wine`
# runs. Programs in the prefix see the kind as POKOMARU_PREFIX_ARCH.
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8

# The kind of an existing prefix, from the mark Wine writes into its registry; nothing for
# a folder that is not a prefix yet.
prefix_arch_of() {
  sed -n 's/^#arch=\(win32\|win64\)$/\1/p;/^#arch=/q' "$1/system.reg" 2>/dev/null || true
}

WINEARCH=${2:-$(prefix_arch_of "$WINEPREFIX")}
WINEARCH=${WINEARCH:-win64}
case $WINEARCH in
  win64) wine_native=/usr/lib/wine/wine64 ;;  # Debian keeps the 64-bit loader off PATH
  win32) wine_native=wine ;;
  *) echo "unknown kind of Wine prefix: $WINEARCH" >&2; return 2 ;;
esac
export WINEARCH POKOMARU_PREFIX_ARCH=$WINEARCH
xvfb_pid=

start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # -displayfd lets the server pick a free display, so parallel tests never collide.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local n
  read -r -t 30 n <"$fifo" || { rm -f "$fifo"; echo "Xvfb did not start" >&2; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$n"
}

# The folders wineserver keeps for this prefix under /tmp (Debian's Wine names the
# parent folder at random, so match the prefix's device and inode).
server_dirs() {
  local dev ino
  dev=$(stat -c %d "$WINEPREFIX" 2>/dev/null) || return 0
  ino=$(stat -c %i "$WINEPREFIX")
  compgen -G "/tmp/wine-*/server-$(printf %x "$dev")-$(printf %x "$ino")" || true
  compgen -G "/tmp/.wine-$(id -u)/server-$(printf %x "$dev")-$(printf %x "$ino")" || true
}

stop_wine_and_xvfb() {
  local sdirs d
  sdirs=$(server_dirs)
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  timeout 30 wineserver -w >/dev/null 2>&1 || true
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  for d in $sdirs; do
    rm -rf "$d"
    rmdir "$(dirname "$d")" 2>/dev/null || true
  done
}
