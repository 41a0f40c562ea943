# Shared by the Wine scripts: the environment of one prefix and its own X display.
#   source wine-env.sh PREFIX
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
unset WINEARCH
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
