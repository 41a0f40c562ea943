#!/usr/bin/env bash
# Runs the linked Data.dat case of launcher_integration_tests against a program folder
# whose Data.dat is a symbolic link to a file in another folder, made from outside (Wine
# makes no links itself), then checks that the link is still a link to that file. A second
# program folder, locked, takes no new file (chattr +i) while the file its link names lies
# in a folder that does; it is left out where the file system cannot lock a folder.
#   linked_file_test.sh RUN-IN-WINE [ITS OPTIONS...] -- TEST.exe
set -uo pipefail
runner=()
while [[ $# -gt 0 && $1 != -- ]]; do runner+=("$1"); shift; done
shift
test_exe=$1

dir=$(mktemp -d /tmp/launcher-linked.XXXXXX)
trap 'chattr -i "$dir/locked" 2>/dev/null; rm -rf "$dir"' EXIT
mkdir "$dir/program" "$dir/elsewhere" "$dir/locked" "$dir/beside"
printf 'old\r\nC:\\old.exe\r\n' >"$dir/elsewhere/real.dat"
ln -s "$dir/elsewhere/real.dat" "$dir/program/Data.dat"
printf 'old\r\nC:\\old.exe\r\n' >"$dir/beside/locked.dat"
ln -s "$dir/beside/locked.dat" "$dir/locked/Data.dat"
chattr +i "$dir/locked" 2>/dev/null || rm -rf "$dir/locked"

LAUNCHER_LINKED_FOLDER="Z:${dir//\//\\}" "${runner[@]}" "$test_exe" \
  --gtest_filter='LauncherFileLinkedTest.*'
rc=$?
[[ $rc -eq 0 ]] || exit $rc
if [[ ! -L $dir/program/Data.dat || $(readlink "$dir/program/Data.dat") != "$dir/elsewhere/real.dat" ]]; then
  echo "Data.dat is no longer the link to elsewhere/real.dat" >&2
  exit 1
fi
if [[ -d $dir/locked && $(readlink "$dir/locked/Data.dat") != "$dir/beside/locked.dat" ]]; then
  echo "locked/Data.dat is no longer the link to beside/locked.dat" >&2
  exit 1
fi
