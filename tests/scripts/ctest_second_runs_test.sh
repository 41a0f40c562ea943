#!/usr/bin/env bash
# scripts/ctest-second-runs on a small project of flaky, steady and broken tests: the tests
# that passed only when run again are named just before ctest's summary, nothing else is
# named, the summary stays at the end and the exit status is ctest's.
#   ctest_second_runs_test.sh SCRIPT FIXTURE_SOURCE WORK_FOLDER
set -u
script=$1 fixture=$2 work=$3
rm -rf "$work"
cmake -S "$fixture" -B "$work" >/dev/null || { echo "could not configure the fixture"; exit 1; }
failures=0
fail() { echo "FAILED ($case): $*"; failures=$((failures + 1)); }
# Shown with a mark in front, so that a caller reading this output does not take ctest's
# result lines in it for its own.
show() { while IFS= read -r line; do echo "  | $line"; done <<<"$1"; }
# The names a list line gives, one a line and sorted: ctest may run the tests in any order.
names() { tr ' ' '\n' <<<"${1#passed only on the second run:}" | sed '/^$/d' | sort; }

# case | ctest selection | the line expected before the summary ("" for none)
cases=(
  "all|-R .|passed only on the second run: flaky_exit flaky_crash"
  "flaky only|-E broken|passed only on the second run: flaky_exit flaky_crash"
  "steady only|-R steady|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r case selection expected <<<"$entry"
  # shellcheck disable=SC2086  # the selection is two words
  run() { rm -f "$work"/*.ran; "$@" --test-dir "$work" $selection --repeat until-pass:2 -j1 2>&1; }
  plain=$(run ctest); plain_status=$?
  out=$(run "$script"); status=$?

  [[ $status -eq $plain_status ]] || fail "exit status $status, ctest's was $plain_status"
  summary=$(grep -n -E '^[0-9]+% tests passed, ' <<<"$out" | cut -d: -f1)
  [[ -n $summary ]] || fail "no summary line"
  named=$(grep -c '^passed only on the second run:' <<<"$out")
  if [[ -z $expected ]]; then
    [[ $named -eq 0 ]] || fail "a list of second runs where every test passed at once"
  else
    [[ $named -eq 1 ]] || fail "the list of second runs is there $named times, not once"
    before=$(sed -n "$((summary - 1))p" <<<"$out")
    [[ $before == "passed only on the second run: "* && $(names "$before") == $(names "$expected") ]] ||
      fail "before the summary: '$before', not '$expected'"
  fi
  # From the summary on, the output is ctest's own (but for the times it took).
  ours_tail=$(tail -n +"$summary" <<<"$out" | sed 's/[0-9.]* sec$//')
  plain_tail=$(sed -n '/^[0-9]*% tests passed, /,$p' <<<"$plain" | sed 's/[0-9.]* sec$//')
  [[ $ours_tail == "$plain_tail" ]] || fail "the output does not end with ctest's summary"
  if [[ $failures -gt 0 ]]; then
    echo "output:"; show "$out"; echo "ctest alone:"; show "$plain"
    exit 1
  fi
done
echo "all cases passed"
