#!/usr/bin/env bash
# Prepares a program folder that the program cannot save into, from outside Wine (where
# root may do what the test cannot), runs the test with its Windows path in the
# environment, and takes it down again. The folder holds ぽこ丸.exe and an old Data.dat:
#   readonly  FAULTS_READONLY_FOLDER, a folder that not even root may add files to, with a
#             Data.dat that it may not write either (chattr +i on both)
#   full      FAULTS_FULL_FOLDER, a small tmpfs of its own, filled to the last byte
# When this machine cannot make the folder, the test does not run and the script exits
# with 77, which ctest counts as skipped.
#   hostile_folders.sh readonly|full PROGRAM.exe RUN-IN-WINE [ITS OPTIONS...] -- TEST.exe [ARGS...]
set -uo pipefail
obstacle=$1 program=$2; shift 2
runner=()
while [[ $# -gt 0 && $1 != -- ]]; do runner+=("$1"); shift; done
shift

old_data=$'old\r\nC:\\old.exe\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n'
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }
place() { cp "$program" "$1/" && printf '%s' "$old_data" >"$1/Data.dat"; }

dir=$(mktemp -d "/tmp/faults-$obstacle.XXXXXX")
mounted=
cleanup() {
  chattr -i "$dir/Data.dat" "$dir" 2>/dev/null
  [[ -n $mounted ]] && umount "$dir"
  rm -rf "$dir"
}
trap cleanup EXIT

case $obstacle in
  readonly)
    place "$dir" || exit 1
    if ! chattr +i "$dir/Data.dat" "$dir" 2>/dev/null; then
      echo "skipped (read-only folder): this file system cannot make a folder immutable"
      exit 77
    fi
    export FAULTS_READONLY_FOLDER=$(windows_path "$dir")
    ;;
  full)
    # Room for the exe and Data.dat and little more; then a filler takes the rest.
    size_kb=$(( $(stat -c %s "$program") / 1024 + 64 ))
    if ! mount -t tmpfs -o "size=${size_kb}k,mode=0755" faults-full "$dir" 2>/dev/null; then
      echo "skipped (full disk): this machine does not let us mount a small file system"
      exit 77
    fi
    mounted=1
    place "$dir" || exit 1
    dd if=/dev/zero of="$dir/filler" bs=4096 2>/dev/null
    dd if=/dev/zero of="$dir/filler-tail" bs=1 2>/dev/null
    export FAULTS_FULL_FOLDER=$(windows_path "$dir")
    echo "full file system: $(df -k --output=size,avail "$dir" | tail -1) (KB size, available)"
    ;;
  *) echo "hostile_folders.sh: unknown obstacle '$obstacle'" >&2; exit 2 ;;
esac

"${runner[@]}" "$@"
