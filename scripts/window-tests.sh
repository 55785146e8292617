#!/usr/bin/env bash
# The window tests as CI runs them: a virtual X server of their own (on the
# first free display number), ctest in BUILD_DIR with the display that the
# run must use (QV_REQUIRE_DISPLAY turns a skip into a failure), then the
# server stopped. Exits with ctest's code.
#
#   scripts/window-tests.sh BUILD_DIR [ctest arguments...]
#
# .ci/run and scripts/flaky.sh --window run the window suites through it.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [ctest arguments...]" >&2; exit 2; }
tree=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
xnum=90
while [ -e "/tmp/.X11-unix/X$xnum" ] || [ -e "/tmp/.X$xnum-lock" ]; do xnum=$((xnum + 1)); done
# -noreset: by default the server resets when its last client goes, and a
# window opened during the reset fails ("x11 not available"): a test that
# closes its window and opens another, or two tests side by side, would
# hang on whether another client happened to be connected at that moment.
Xvfb ":$xnum" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$xnum" ] && break; sleep 0.1; done
# The GL driver's modules stay loaded to the end, so that the leak check can
# name the module of each leak it finds and apply tests/lsan.supp: clang's
# runtime keeps one frame of an allocation made in code without frame
# pointers, and a driver unloaded by the exit has no name left.
gl_modules=$(ls /usr/lib/*/libEGL_mesa.so.0 /usr/lib/*/libGLX_mesa.so.0 /usr/lib/*/dri/swrast_dri.so 2>/dev/null | tr '\n' ' ' || true)
rc=0
DISPLAY=":$xnum" QV_REQUIRE_DISPLAY=1 LD_PRELOAD="$gl_modules" \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir "$tree" --no-tests=error "$@" || rc=$?
exit "$rc"
