#!/usr/bin/env bash
# Compiler and linker launcher for scripts/ci-cost.sh: runs the step and
# appends "<cpu seconds> <output file>" to $QV_CPU_LOG, the CPU (user + system)
# of the step and everything it started, as the kernel counted it.
"$@"
rc=$?
if [ -n "${QV_CPU_LOG:-}" ]; then
  out=
  prev=
  for a in "$@"; do
    if [ "$prev" = "-o" ]; then out=$a; break; fi
    prev=$a
  done
  # `times` (in this shell, not a subshell, which would count nothing): its
  # second line is the children's user and system time, as XmY.YYYs.
  t="$QV_CPU_LOG.$$"
  times >"$t"
  read -r cu cs < <(tail -n 1 "$t")
  rm -f "$t"
  awk -v u="$cu" -v s="$cs" -v o="${out:-?}" 'function sec(t,  m) {
      m = index(t, "m"); return substr(t, 1, m - 1) * 60 + substr(t, m + 1, length(t) - m - 1) }
    BEGIN { printf "%.2f %s\n", sec(u) + sec(s), o }' >>"$QV_CPU_LOG"
fi
exit $rc
