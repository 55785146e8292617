#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for N seconds each from a copy
# of its seed corpus and its kept inputs (regressions/<target>/: what once
# crashed, leaked or hung), FUZZ_PARALLEL targets at a time (default 1), and
# prints one table row per target: executions per second, coverage
# (instrumented edges of the project's code) and the result. A crash, leak,
# timeout (an input taking over 10 s) or running out of memory fails the
# run; the input that did it is kept in <build>/fuzz-artifacts/<target>/.
#
# FUZZ_TOTAL=S bounds the whole run instead: S seconds of wall time shared
# out over all the targets (each gets S x FUZZ_PARALLEL / targets, at least
# FUZZ_MIN_SECONDS, default 2), so the smoke does not grow as targets are
# added; the run prints the number of targets and each one's share.
#
# FUZZ_TARGETS="ini zip_extract" limits the run to those targets. The roots
# the targets write their inputs into go to /dev/shm when it is there: the
# targets that read files run ten times faster off memory than off disk.
#
#   FUZZ_PARALLEL=2 tests/fuzz/run-all.sh build-fuzz 120
set -uo pipefail
build=${1:?fuzz build directory}
seconds=${2:-60}
parallel=${FUZZ_PARALLEL:-1}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work="$build/fuzz-work"
artifacts="$build/fuzz-artifacts"
mkdir -p "$work" "$artifacts"

if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/qvfuzz.XXXXXX) && export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Runs one target and writes its table row to $work/<name>.row.
run_one() {
  local bin=$1 name=$2
  local corpus="$work/$name" log="$work/$name.log"
  mkdir -p "$corpus" "$artifacts/$name"
  [ -d "$here/corpus/$name" ] && cp -n "$here/corpus/$name"/* "$corpus"/ 2>/dev/null
  # The kept inputs are read as seeds too (a second corpus folder is only read).
  local kept=()
  [ -d "$here/regressions/$name" ] && kept=("$here/regressions/$name")
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name/" "$corpus" "${kept[@]}" >"$log" 2>&1
  local rc=$? result=ok
  local execs cov
  execs=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | sed 's/cov: //')
  if [ $rc -ne 0 ]; then
    result="FAILED (rc $rc, see $log)"
    if grep -q 'ERROR: LeakSanitizer' "$log"; then result="LEAK (see $log)"; fi
    if grep -q 'ERROR: libFuzzer: timeout' "$log"; then result="HANG (see $log)"; fi
    if grep -q 'out-of-memory' "$log"; then result="OUT OF MEMORY (see $log)"; fi
  fi
  printf '%-16s %10s %9s   %s\n' "$name" "${execs:--}" "${cov:--}" "$result" >"$work/$name.row"
  echo "fuzz-run: $name ${seconds}s: ${execs:--} exec/s, cov ${cov:--}, $result" >&2
}

names=()
for bin in "$build"/tests/fuzz/fuzz_*; do
  name=$(basename "$bin")
  name=${name#fuzz_}
  case "$name" in replay_*|make_seeds|all) continue ;; esac
  [ -x "$bin" ] || continue
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  names+=("$name")
done
if [ "${#names[@]}" -eq 0 ]; then
  echo "fuzz-run: no fuzz targets in $build/tests/fuzz" >&2
  exit 1
fi
if [ -n "${FUZZ_TOTAL:-}" ]; then
  seconds=$(( FUZZ_TOTAL * parallel / ${#names[@]} ))
  [ "$seconds" -ge "${FUZZ_MIN_SECONDS:-2}" ] || seconds=${FUZZ_MIN_SECONDS:-2}
  echo "fuzz-run: ${#names[@]} targets, ${seconds} s each, $parallel at a time (${FUZZ_TOTAL} s in all)" >&2
else
  echo "fuzz-run: ${#names[@]} targets, ${seconds} s each, $parallel at a time" >&2
fi
for name in "${names[@]}"; do
  rm -f "$work/$name.row"
  run_one "$build/tests/fuzz/fuzz_$name" "$name" &
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
done
wait

failed=0
printf '\n%d targets, %d s each\n%-16s %10s %9s   %s\n' "${#names[@]}" "$seconds" target exec/s coverage result
for name in "${names[@]}"; do
  if [ -f "$work/$name.row" ]; then cat "$work/$name.row"; else echo "$name: no result"; failed=1; fi
  grep -q '   ok$' "$work/$name.row" 2>/dev/null || failed=1
done
exit $failed
