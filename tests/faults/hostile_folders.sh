#!/usr/bin/env bash
# Prepares program folders that the program cannot save into, from outside Wine (where
# root may do what the test cannot), runs the test with their Windows paths in the
# environment, and takes them down again. Each holds ぽこ丸.exe and an old Data.dat:
#   FAULTS_READONLY_FOLDER  a folder that not even root may add files to (chattr +i)
#   FAULTS_FULL_FOLDER      a small tmpfs of its own, filled to the last byte
# A folder this machine cannot make is left out, and its test says "skipped".
#   hostile_folders.sh PROGRAM.exe RUN-IN-WINE [ITS OPTIONS...] -- TEST.exe [ARGS...]
set -uo pipefail
program=$1; shift
runner=()
while [[ $# -gt 0 && $1 != -- ]]; do runner+=("$1"); shift; done
shift

old_data=$'old\r\nC:\\old.exe\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n'
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }
place() { cp "$program" "$1/" && printf '%s' "$old_data" >"$1/Data.dat"; }

readonly_dir=$(mktemp -d /tmp/faults-readonly.XXXXXX)
full_dir=$(mktemp -d /tmp/faults-full.XXXXXX)
mounted=
cleanup() {
  chattr -i "$readonly_dir" 2>/dev/null
  rm -rf "$readonly_dir"
  [[ -n $mounted ]] && umount "$full_dir"
  rm -rf "$full_dir"
}
trap cleanup EXIT

place "$readonly_dir"
if chattr +i "$readonly_dir" 2>/dev/null; then
  export FAULTS_READONLY_FOLDER=$(windows_path "$readonly_dir")
else
  echo "skipped (read-only folder): this file system cannot make a folder immutable"
fi

# Room for the exe and Data.dat and little more; then a filler takes the rest.
size_kb=$(( $(stat -c %s "$program") / 1024 + 64 ))
if mount -t tmpfs -o "size=${size_kb}k,mode=0755" faults-full "$full_dir" 2>/dev/null; then
  mounted=1
  place "$full_dir"
  dd if=/dev/zero of="$full_dir/filler" bs=4096 2>/dev/null
  dd if=/dev/zero of="$full_dir/filler-tail" bs=1 2>/dev/null
  export FAULTS_FULL_FOLDER=$(windows_path "$full_dir")
  echo "full file system: $(df -k --output=size,avail "$full_dir" | tail -1) (KB size, available)"
else
  echo "skipped (full disk): this machine does not let us mount a small file system"
fi

"${runner[@]}" "$@"
