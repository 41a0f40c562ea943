#!/usr/bin/env bash
# Runs the read-only folder cases of launcher_integration_tests against two folders that
# not even root may add files to (chattr +i), each with an old Data.dat: in file-writable
# the file itself may be written, in file-readonly it is immutable too.
#   readonly_folder_test.sh RUN-IN-WINE [ITS OPTIONS...] -- TEST.exe
set -uo pipefail
runner=()
while [[ $# -gt 0 && $1 != -- ]]; do runner+=("$1"); shift; done
shift
test_exe=$1

dir=$(mktemp -d /tmp/launcher-readonly.XXXXXX)
cleanup() { chattr -i "$dir"/*/Data.dat "$dir"/* 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
for case in file-writable file-readonly; do
  mkdir "$dir/$case"
  printf 'old\r\nC:\\old.exe\r\n' >"$dir/$case/Data.dat"
done
if ! chattr +i "$dir/file-readonly/Data.dat" "$dir/file-readonly" "$dir/file-writable" 2>/dev/null; then
  echo "skipped: this file system cannot make a folder immutable"
  exit 77
fi
LAUNCHER_READONLY_FOLDER="Z:${dir//\//\\}" "${runner[@]}" "$test_exe" \
  --gtest_filter='LauncherFileReadOnlyFolderTest.*'
