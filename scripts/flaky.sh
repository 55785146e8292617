#!/usr/bin/env bash
# Runs a set of tests (default: the whole suite) N times in a built tree with
# a load beside them, and prints each test that failed in any run: a test
# that passes only on some runs is flaky, and this is the way to show it.
#
#   scripts/flaky.sh [--runs N] [--dir BUILD_DIR] [-R REGEX] [-E REGEX] [-L LABEL]
#                    [--jobs N] [--cpus LIST] [--load spin|compile|none]
#                    [--load-jobs N] [--load-seconds S] [--window] [--stop] [--log DIR]
#
# --runs: how many runs (default 3); --dir: the tree (default build-ci when
# it is there, else build); -R/-E/-L: ctest's test and label regexes; --jobs: tests at
# once (default twice the cores, as .ci/run); --cpus: a taskset list that
# the tests and the load are pinned to ("0-3"; default all); --load: what
# runs beside the tests: `compile` compiles the tree's own sources again
# with the compiler cache off (a build at -j --load-jobs, its objects thrown
# away), `spin` busy loops, `none` nothing (default compile); --load-jobs:
# how many at once (default the cores the tests have); --window: the
# window tests' way (scripts/window-tests.sh: a virtual X server, the
# chapters in real windows); --stop: no run after the first that failed
# (default: every run).
#
# The load stops with the script, and by itself after --load-seconds
# (default four hours) should the script be killed. Each run's ctest output,
# and the pictures a failed chapter left, are kept in --log (default
# BUILD_DIR/flaky/<date>/). Exits 1 when any test failed in any run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=3
tree=
regex=()
cpus=
jobs=
load=compile
load_jobs=
load_seconds=14400
window=0
stop=0
log=
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --dir) tree=$2; shift 2 ;;
    -R|-E|-L) regex+=("$1" "$2"); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --load-jobs) load_jobs=$2; shift 2 ;;
    --load-seconds) load_seconds=$2; shift 2 ;;
    --window) window=1; shift ;;
    --stop) stop=1; shift ;;
    --log) log=$2; shift 2 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
cd "$root"
if [ -z "$tree" ]; then
  if [ -d build-ci ]; then tree=build-ci; else tree=build; fi
fi
tree=$(realpath "$tree")
[ -f "$tree/CTestTestfile.cmake" ] || { echo "flaky: $tree is no built tree (make build first)" >&2; exit 2; }
case "$load" in spin|compile|none) ;; *) echo "flaky: --load is spin, compile or none" >&2; exit 2 ;; esac

pin=()
if [ -n "$cpus" ]; then
  pin=(taskset -c "$cpus")
fi
cores=$("${pin[@]}" nproc)
jobs=${jobs:-$((2 * cores))}
load_jobs=${load_jobs:-$cores}
log=${log:-$tree/flaky/$(date +%Y%m%d-%H%M%S)}
mkdir -p "$log"

# --- the load ------------------------------------------------------------------
load_pids=()
stop_load() {
  local p
  for p in "${load_pids[@]}"; do kill -- "-$p" 2>/dev/null || kill "$p" 2>/dev/null || true; done
  for p in "${load_pids[@]}"; do wait "$p" 2>/dev/null || true; done
  load_pids=()
  rm -rf "$log/load"
}
trap stop_load EXIT
trap 'exit 130' INT TERM
if [ "$load" = compile ]; then
  # The tree's compile commands, each writing its object into the scratch
  # folder instead, without dependency files.
  ninja -C "$tree" -t commands 2>/dev/null | grep -E ' -c ' |
    sed -E 's/ -M(D|MD)( |$)/ /g; s/ -M[TF] [^ ]+//g; s/ -o [^ ]+/ -o @OUT@/' >"$log/load-commands.txt" || true
  [ -s "$log/load-commands.txt" ] || { echo "flaky: no compile commands in $tree for the load" >&2; exit 2; }
fi
start_load() {
  [ "$load" = none ] && return 0
  mkdir -p "$log/load"
  local i
  for i in $(seq "$load_jobs"); do
    if [ "$load" = spin ]; then
      setsid "${pin[@]}" timeout "$load_seconds" bash -c 'while :; do :; done' &
    else
      # Worker i takes every load_jobs-th command from its own offset, round
      # and round.
      setsid "${pin[@]}" timeout "$load_seconds" env CCACHE_DISABLE=1 bash -c '
        cd "$1"; n=$(wc -l <"$2"); k=$3
        while :; do
          cmd=$(sed -n "${k}p" "$2"); cmd=${cmd//@OUT@/$4/w$3.o}
          eval "$cmd" >/dev/null 2>&1 || true
          k=$(( k + $5 )); [ "$k" -le "$n" ] || k=$3
        done' load "$tree" "$log/load-commands.txt" "$i" "$log/load" "$load_jobs" &
    fi
    load_pids+=($!)
  done
}

# --- the runs ------------------------------------------------------------------
declare -A failed_in=()
failed_runs=0
start_load
echo "flaky: $runs runs of ctest -j $jobs ${regex[*]} in $tree${cpus:+ on cpus $cpus}, load: $load x $load_jobs$([ "$window" = 1 ] && echo ', in windows'); logs in $log"
for r in $(seq "$runs"); do
  out="$log/run-$r.log"
  rm -rf "$tree/tests/screens-failed"
  began=$(date +%s)
  rc=0
  if [ "$window" = 1 ]; then
    "${pin[@]}" bash scripts/window-tests.sh "$tree" "${regex[@]}" -j "$jobs" --timeout 1500 --output-on-failure >"$out" 2>&1 || rc=$?
  else
    LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "${pin[@]}" ctest --test-dir "$tree" --no-tests=error "${regex[@]}" -j "$jobs" --timeout 1500 --output-on-failure >"$out" 2>&1 || rc=$?
  fi
  took=$(( $(date +%s) - began ))
  # ctest's closing list: "  123 - Suite.Name (Failed)".
  mapfile -t names < <(sed -n '/^The following tests FAILED:/,$p' "$out" | sed -nE 's/^[[:space:]]+[0-9]+ - (.+) \(([^)]*)\)$/\1 (\2)/p')
  summary=$(grep -E '^[0-9]+% tests passed' "$out" || true)
  if [ "$rc" -ne 0 ] && [ "${#names[@]}" -eq 0 ]; then names=("ctest itself (exit $rc, see run-$r.log)"); fi
  # The host's load at the run's end: a failure under a load of 100 says
  # something else than one at 4.
  host_load=$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)
  echo "flaky: run $r/$runs, ${took} s, host load $host_load: ${summary:-no summary}"
  if [ "${#names[@]}" -gt 0 ]; then
    failed_runs=$((failed_runs + 1))
    for n in "${names[@]}"; do
      echo "flaky:   failed: $n"
      failed_in[$n]="${failed_in[$n]:-}${failed_in[$n]:+,}$r"
    done
    [ -d "$tree/tests/screens-failed" ] && cp -r "$tree/tests/screens-failed" "$log/run-$r-screens-failed"
    [ "$stop" = 1 ] && break
  fi
done
stop_load

echo "flaky: $failed_runs of $runs runs had a failing test"
for n in "${!failed_in[@]}"; do
  count=$(tr ',' '\n' <<<"${failed_in[$n]}" | wc -l)
  echo "flaky: $n failed in $count run(s): ${failed_in[$n]}"
done | sort
[ "$failed_runs" -eq 0 ]
