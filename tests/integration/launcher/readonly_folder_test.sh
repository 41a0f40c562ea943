#!/usr/bin/env bash
# Runs the read-only folder case of launcher_integration_tests against a folder that not
# even root may add files to (chattr +i), with an old Data.dat in it.
#   readonly_folder_test.sh RUN-IN-WINE [ITS OPTIONS...] -- TEST.exe
set -uo pipefail
runner=()
while [[ $# -gt 0 && $1 != -- ]]; do runner+=("$1"); shift; done
shift
test_exe=$1

dir=$(mktemp -d /tmp/launcher-readonly.XXXXXX)
cleanup() { chattr -i "$dir" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
printf 'old\r\nC:\\old.exe\r\n' >"$dir/Data.dat"
if ! chattr +i "$dir" 2>/dev/null; then
  echo "skipped: this file system cannot make a folder immutable"
  exit 77
fi
LAUNCHER_READONLY_FOLDER="Z:${dir//\//\\}" "${runner[@]}" "$test_exe" \
  --gtest_filter='LauncherFileReadOnlyFolderTest.*'
