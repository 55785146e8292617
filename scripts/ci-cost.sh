#!/usr/bin/env bash
# What `.ci/run` costs on a fresh machine: configures and builds the CI tree
# and its ThreadSanitizer tree cold (compiler cache off) with the flags
# `.ci/run` uses, records the CPU seconds of every compile and link step
# (scripts/cpu-launcher.sh), runs the suite, the window tests (the
# play-through's chapters in real windows under Xvfb) and the thread tests,
# and prints each build's CPU, the 20 dearest steps, the tests' and the
# chapters' times, and the estimated wall time of each step of `.ci/run` and
# of the whole on 2 cores. docs/build.md explains the estimate.
#
#   scripts/ci-cost.sh [--jobs N] [--dir DIR] [--no-tests] [--keep] [--reuse]
#
# --dir: where the trees go (default build-cost/ of this checkout, emptied
# first); --no-tests: builds only; --keep: leaves the trees for a look;
# --reuse: takes the trees and build figures a --keep run left and only
# runs the tests again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
dir="$root/build-cost"
tests=1
keep=0
reuse=0
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    --dir) dir=$(realpath -m "$2"); shift 2 ;;
    --no-tests) tests=0; shift ;;
    --keep) keep=1; shift ;;
    --reuse) reuse=1; keep=1; shift ;;
    *) echo "usage: $0 [--jobs N] [--dir DIR] [--no-tests] [--keep] [--reuse]" >&2; exit 2 ;;
  esac
done
cd "$root"
make -s --no-print-directory deps
mapfile -t flags < <(make -s --no-print-directory CI=true print-flags)
ci_flags=${flags[0]}
tsan_flags="${flags[1]} -DQV_TSAN=ON -DQV_BUILD_BENCH=OFF"
# The fuzz smoke of `.ci/run`: one total time shared out over all the
# targets (FUZZ_TOTAL), or each target this long (SECONDS), two at a time.
fuzz_total=$(sed -n 's/.*make fuzz-run.* FUZZ_TOTAL=\([0-9]*\).*/\1/p' .ci/run | head -n 1)
fuzz_seconds=$(sed -n 's/.*make fuzz-run.* SECONDS=\([0-9]*\).*/\1/p' .ci/run | head -n 1)
fuzz_seconds=${fuzz_seconds:-15}
# The tests `.ci/run` plays in windows.
window_tests=$(sed -n "s/^window_tests='\(.*\)'\$/\1/p" .ci/run | head -n 1)
[ -n "$window_tests" ] || { echo "ci-cost: no window_tests='...' line in .ci/run" >&2; exit 1; }

if [ "$reuse" = 0 ]; then
  rm -rf "$dir"
fi
mkdir -p "$dir"
# The client finds the project's res/ by looking up from its own folder, as
# it does from build-ci/app/ in the checkout; trees put elsewhere see it here.
case "$dir/" in
  "$root"/*) ;;
  *) [ -e "$dir/res" ] || ln -s "$root/res" "$dir/res" ;;
esac
export CCACHE_DISABLE=1
launcher="$root/scripts/cpu-launcher.sh"
report="$dir/report.txt"
[ "$reuse" = 1 ] || : >"$report"
say() { echo "$@" | tee -a "$report"; }

# measure <command...>: runs it, then prints "<wall> <cpu>" of it and its
# children to fd 3 (its own output goes to the log of the caller).
measure() {
  local start end
  start=$(date +%s.%N)
  ( set +e; "$@"; rc=$?; times >"$dir/.times"; exit $rc )
  local rc=$?
  end=$(date +%s.%N)
  local cpu
  cpu=$(tail -n 1 "$dir/.times" | awk 'function sec(t,  m) {
      m = index(t, "m"); return substr(t, 1, m - 1) * 60 + substr(t, m + 1, length(t) - m - 1) }
    { printf "%.1f", sec($1) + sec($2) }')
  awk -v a="$start" -v b="$end" -v c="$cpu" 'BEGIN { printf "%.1f %s\n", b - a, c }' >&3
  return $rc
}

# build <name> <flags> <target>: a cold configure and build; sets
# <name>_cpu, <name>_wall, <name>_steps, <name>_longest.
build() {
  local name=$1 cflags=$2 target=$3 tree="$dir/$1"
  if [ "$reuse" = 1 ]; then
    # shellcheck disable=SC1090
    . "$dir/$name.figures"
    return
  fi
  export QV_CPU_LOG="$dir/$name.steps"
  : >"$QV_CPU_LOG"
  local m
  # shellcheck disable=SC2086
  m=$(measure cmake -S "$root" -B "$tree" -G Ninja $cflags \
        -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
        -DCMAKE_C_LINKER_LAUNCHER="$launcher" -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" \
        3>&1 >"$dir/$name.configure.log" 2>&1) || { echo "ci-cost: configure of $name failed, see $dir/$name.configure.log" >&2; exit 1; }
  eval "${name}_configure=${m% *}"
  m=$(measure cmake --build "$tree" -j "$jobs" --target "$target" 3>&1 >"$dir/$name.build.log" 2>&1) \
    || { echo "ci-cost: build of $name failed, see $dir/$name.build.log" >&2; exit 1; }
  unset QV_CPU_LOG
  eval "${name}_wall=${m% *} ${name}_cpu=${m#* }"
  eval "${name}_steps=$(wc -l <"$dir/$name.steps")"
  eval "${name}_stepcpu=$(awk '{ s += $1 } END { printf "%.1f", s }' "$dir/$name.steps")"
  eval "${name}_longest=$(awk '$1 > m { m = $1 } END { print m + 0 }' "$dir/$name.steps")"
  local v
  for v in configure wall cpu steps stepcpu longest; do
    eval "echo ${name}_$v=\$${name}_$v"
  done >"$dir/$name.figures"
}

# A step's share of 2 cores: the build keeps both busy but cannot end before
# its dearest step does.
two_cores() { awk -v c="$1" -v l="${2:-0}" 'BEGIN { w = c / 2; if (l > w) w = l; printf "%.0f", w }'; }
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 60 }'; }

say "ci-cost: $(git -C "$root" log -1 --format='%h %s' 2>/dev/null | cut -c1-70)"
say "ci-cost: $jobs jobs on $(nproc) cores, compiler cache off, trees in $dir"
build ci "$ci_flags" all
say "$(printf 'CI tree (tests, fuzz targets):   %5d steps %8.0f CPU-s (steps %.0f)  wall here %5.0f s  on 2 cores ~%s s' \
  "$ci_steps" "$ci_cpu" "$ci_stepcpu" "$ci_wall" "$(two_cores "$ci_cpu" "$ci_longest")")"
# As `make tsan` does: only the library sources the thread tests link.
[ "$reuse" = 1 ] || python3 "$root/scripts/thread-test-sources.py" "$dir/ci" "$dir/tsan-linked.txt" | tee -a "$report"
build tsan "$tsan_flags -DQV_TSAN_LINKED=$dir/tsan-linked.txt" test_threads
say "$(printf 'ThreadSanitizer tree:            %5d steps %8.0f CPU-s (steps %.0f)  wall here %5.0f s  on 2 cores ~%s s' \
  "$tsan_steps" "$tsan_cpu" "$tsan_stepcpu" "$tsan_wall" "$(two_cores "$tsan_cpu" "$tsan_longest")")"

say ""
say "The 20 dearest steps (CPU-s, output):"
# (sorted into a file first: a pipe into head would end sort with SIGPIPE)
sort -rn "$dir/ci.steps" "$dir/tsan.steps" >"$dir/steps.sorted"
head -n 20 "$dir/steps.sorted" | sed "s|$dir/||; s|^|  |" | tee -a "$report"
say ""
say "CPU-s by kind and tree:"
for name in ci tsan; do
  awk -v t="$name" '{ k = "compile"; if ($2 ~ /cmake_pch/) k = "precompiled header"; else if ($2 !~ /\.o$/) k = "link";
      else if ($2 ~ /tests\//) k = "compile (test code)"; else if ($2 ~ /bench\//) k = "compile (bench)";
      else k = "compile (libraries)"; c[k] += $1; n[k]++ }
    END { for (k in c) printf "  %-5s %-22s %5d steps %8.0f\n", t, k, n[k], c[k] }' "$dir/$name.steps" | sort | tee -a "$report"
done

total2=$(( $(two_cores "$ci_cpu" "$ci_longest") + $(two_cores "$tsan_cpu" "$tsan_longest") ))
total2=$(awk -v a="$total2" -v b="$ci_configure" -v c="$tsan_configure" 'BEGIN { printf "%.0f", a + b + c }')
if [ "$tests" = 1 ]; then
  # Tests on 2 cores: .ci/run runs N times as many at once as there are
  # cores (its `test_jobs=$(( N * $(nproc) ))`), so the sum of their own
  # walls over 2N (most of a run test's wall is waiting on its stand-ins
  # and timers), or half their CPU when that is more, and never less than
  # the longest test.
  per_core=$(sed -n 's/^test_jobs=\$(( *\([0-9]*\) \* \$(nproc) *))$/\1/p' .ci/run | head -n 1)
  [ -n "$per_core" ] || { echo "ci-cost: no test_jobs=\$(( N * \$(nproc) )) line in .ci/run" >&2; exit 1; }
  at_once=$(( per_core * 2 ))
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # The software GL driver draws on each test's own thread (LP_NUM_THREADS
  # in the tests' environment), so this machine's core count does not count.
  # The stand-ins are Python programs, started a few thousand times by the
  # tests: a version manager's `python3` shim (a dozen shell scripts a start,
  # about 0.1 CPU-s each time) would count here and not on the machine
  # estimated, which runs the system's interpreter.
  path_python=$(command -v python3 || true)
  if [ -x /usr/bin/python3 ] && [ "$path_python" != /usr/bin/python3 ]; then
    export PATH="/usr/bin:$PATH"
    echo "ci-cost: the tests run /usr/bin/python3 (python3 on the PATH is $path_python)"
  fi
  # "<seconds> <name>" of every test of a ctest run, from its printout
  # ("  12/1197 Test  #934: <name> ....   Passed    7.60 sec"): the tree's
  # LastTest.log is written again by any other ctest started there.
  test_times() { awk '/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / && / sec$/ {
                   for (i = 1; i <= NF; i++) if ($i ~ /^#[0-9]+:$/) { print $(NF - 1), $(i + 1); break } }' "$1"; }
  # CPU-s of a process that is not a child of the measured step (the X
  # server of the window tests), from its /proc record.
  process_cpu() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.1f", ($14 + $15) / hz }' "/proc/$1/stat" 2>/dev/null || echo 0; }
  run_tests() {
    local name=$1 tree=$2; shift 2
    local m rc=0 x0=0
    [ -z "${xvfb_pid:-}" ] || x0=$(process_cpu "$xvfb_pid")
    # The stand-ins are the zygote's children, not ctest's: the zygote adds
    # their CPU to this file as it stops (tools/standin/zygote.py).
    export QV_STANDIN_CPU_LOG="$dir/$name.standin-cpu"
    : >"$QV_STANDIN_CPU_LOG"
    # So are the test processes a fork server forked (QV_TEST_FORK): each
    # server adds their CPU as it stops (tests/support/main/TestMain.cpp).
    export QV_FORK_CPU_LOG="$QV_STANDIN_CPU_LOG"
    # Each test process adds the time its main thread waited for a core
    # (tests/support/home/RunDelayLog.cpp): the measuring host's load, which
    # the 2-core machine estimated does not have.
    export QV_TEST_DELAY_LOG="$dir/$name.delays"
    : >"$QV_TEST_DELAY_LOG"
    m=$(measure ctest --test-dir "$tree" -j "$jobs" --timeout 1500 --output-on-failure "$@" 3>&1 >"$dir/$name.log" 2>&1) || rc=$?
    m=$(awk -v m="$m" '{ s += $2 } END { split(m, f, " "); printf "%s %.1f", f[1], f[2] + s }' "$QV_STANDIN_CPU_LOG")
    unset QV_STANDIN_CPU_LOG QV_FORK_CPU_LOG QV_TEST_DELAY_LOG
    if [ -n "${xvfb_pid:-}" ]; then
      m=$(awk -v m="$m" -v a="$x0" -v b="$(process_cpu "$xvfb_pid")" 'BEGIN { split(m, f, " "); printf "%s %.1f", f[1], f[2] + b - a }')
    fi
    test_times "$dir/$name.log" >"$dir/$name.times"
    local sum longest count
    sum=$(awk '{ s += $1 } END { printf "%.1f", s }' "$dir/$name.times")
    longest=$(awk '$1 > m { m = $1 } END { printf "%.1f", m + 0 }' "$dir/$name.times")
    count=$(wc -l <"$dir/$name.times")
    # The summed walls without the time the tests' processes waited for a
    # core here (never below their CPU); the longest test is taken as it
    # was measured.
    local waited own est raw
    # (the listing runs of ctest's test discovery are no test's wall)
    waited=$(awk '!/ --gtest_list_tests/ { s += $1 } END { printf "%.1f", s }' "$dir/$name.delays")
    own=$(awk -v s="$sum" -v w="$waited" -v c="${m#* }" 'BEGIN { o = s - w; if (o < c) o = c; if (o > s) o = s; printf "%.1f", o }')
    est=$(awk -v s="$own" -v j="$at_once" -v c="${m#* }" -v l="$longest" 'BEGIN { w = s / j; if (c / 2 > w) w = c / 2; if (l > w) w = l; printf "%.0f", w }')
    raw=$(awk -v s="$sum" -v j="$at_once" -v c="${m#* }" -v l="$longest" 'BEGIN { w = s / j; if (c / 2 > w) w = c / 2; if (l > w) w = l; printf "%.0f", w }')
    say "$(printf '%-32s %5d tests %7.0f CPU-s, %6.0f s in all (%.0f s waiting for a core here), longest %4.0f s, wall here %5.0f s  on 2 cores ~%s s (with the waits ~%s s)%s' \
      "$name" "$count" "${m#* }" "$sum" "$waited" "$longest" "${m% *}" "$est" "$raw" "$([ $rc -eq 0 ] || echo "  FAILED (see $dir/$name.log)")")"
    # The play-through's chapters among them, and the other run tests (the
    # client against its stand-ins, test_run).
    awk '$2 ~ /^PlayThroughRunTest[.]/ { n++; s += $1; if ($1 > m) { m = $1; c = $2 } }
      END { if (n) printf "  %d play-through chapters: %.0f s in all, the longest %.0f s (%s)\n", n, s, m, c }' \
      "$dir/$name.times" | tee -a "$report"
    if [ -f "$tree/tests/test_run" ]; then
      ctest --test-dir "$tree" -N -L '^test_run$' 2>/dev/null | awk '/Test +#/ { print $3 }' >"$dir/run-tests.txt"
      awk 'NR == FNR { run[$1] = 1; next } ($2 in run) && $2 !~ /^PlayThroughRunTest[.]/ { n++; s += $1 }
        END { if (n) printf "  %d other run tests: %.0f s in all\n", n, s }' "$dir/run-tests.txt" "$dir/$name.times" | tee -a "$report"
    fi
    total2=$((total2 + est))
    total2_raw=$((total2_raw + raw))
  }
  total2_raw=$total2
  say ""
  run_tests "suite (CI tree)" "$dir/ci"
  xnum=90
  while [ -e "/tmp/.X11-unix/X$xnum" ] || [ -e "/tmp/.X$xnum-lock" ]; do xnum=$((xnum + 1)); done
  # As scripts/window-tests.sh starts it (see there why -noreset).
  Xvfb ":$xnum" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$xnum" ] && break; sleep 0.1; done
  saved_display=${DISPLAY-}
  # As .ci/run does (see there why the GL driver is preloaded).
  LD_PRELOAD=$(ls /usr/lib/*/libEGL_mesa.so.0 /usr/lib/*/libGLX_mesa.so.0 /usr/lib/*/dri/swrast_dri.so 2>/dev/null | tr '\n' ' ' || true)
  export DISPLAY=":$xnum" QV_REQUIRE_DISPLAY=1 LD_PRELOAD
  run_tests "window tests under Xvfb" "$dir/ci" -R "$window_tests"
  unset QV_REQUIRE_DISPLAY LD_PRELOAD
  if [ -n "$saved_display" ]; then DISPLAY=$saved_display; else unset DISPLAY; fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  run_tests "thread tests under TSan" "$dir/tsan"
  targets=$(find "$dir/ci/tests/fuzz" -maxdepth 1 -name 'fuzz_*' -type f -executable | grep -cv 'fuzz_replay_\|fuzz_make_seeds' || true)
  if [ -n "$fuzz_total" ]; then
    # Each target's share (at least 2 s, as tests/fuzz/run-all.sh gives it),
    # plus a second each to start and load its seeds.
    share=$(( targets > 0 ? fuzz_total * 2 / targets : 0 ))
    [ "$share" -ge 2 ] || share=2
    fuzz2=$(( (targets + 1) / 2 * (share + 1) ))
    say "$(printf '%-32s %d targets, %d s in all (%d s each), two at a time: ~%d s' "fuzz smoke" "$targets" "$fuzz_total" "$share" "$fuzz2")"
  else
    fuzz2=$(( (targets + 1) / 2 * fuzz_seconds ))
    say "$(printf '%-32s %d targets x %d s, two at a time: ~%d s' "fuzz smoke" "$targets" "$fuzz_seconds" "$fuzz2")"
  fi
  total2=$((total2 + fuzz2))
  total2_raw=$((total2_raw + fuzz2))
fi
say ""
say "ci-cost: .ci/run on 2 cores with a cold cache: ~$total2 s ($(minutes "$total2") min)$([ "$tests" = 1 ] || echo ', tests not counted')"
[ "$tests" = 0 ] || say "ci-cost: with the tests' waits for a core here counted in: ~$total2_raw s ($(minutes "$total2_raw") min)"
[ "$keep" = 1 ] || rm -rf "$dir/ci" "$dir/tsan"
