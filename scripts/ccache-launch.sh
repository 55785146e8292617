#!/usr/bin/env bash
# The compiler launcher of the trees (CMakeLists.txt): runs the compile
# through ccache so that a second checkout of the machine (a fresh CI clone
# beside a work tree, paths hashed from CCACHE_BASEDIR) is served the
# objects the first one compiled, precompiled headers included.
#
#   scripts/ccache-launch.sh CCACHE COMPILER ARGS...
#
# clang is given a precompiled header through -Xclang, whose paths ccache
# does not make relative: they are made relative here. A precompiled header
# holds the absolute paths of its checkout, so its bytes differ between two
# checkouts although it was made from the same headers. Beside each one it
# makes, this writes <pch>.sum, a fingerprint of what made it (the compile's
# arguments and every file it read, by content, paths from the base), and
# ccache hashes that in place of the header's bytes (CCACHE_PCH_EXTSUM). A
# .sum older than its header (the header made again without this launcher)
# is removed, so that ccache hashes the header itself. The header itself is
# always compiled here.
set -uo pipefail
ccache=$1
shift
base=${CCACHE_BASEDIR:-}
base=${base%/}
args=()
out=
depfile=
prev=
for a in "$@"; do
  if [ -n "$base" ] && [ "$prev" = -Xclang ] && [[ "$a" == "$base"/* ]]; then
    a=$(realpath -m --relative-to=. "$a")
  fi
  case "$prev" in
    -o) out=$a ;;
    -MF) depfile=$a ;;
  esac
  args+=("$a")
  prev=$a
done

# The precompiled headers this compile reads: a fingerprint older than its
# header is not this header's.
for ((i = 2; i < ${#args[@]}; i++)); do
  a=${args[i]}
  if [ "${args[i - 2]}" = -include-pch ] || [ "${args[i - 1]}" = -include-pch ]; then
    if [ -e "$a.sum" ] && [ "$a" -nt "$a.sum" ]; then rm -f "$a.sum"; fi
  fi
done
export CCACHE_PCH_EXTSUM=true

case "$out" in
  *.pch|*.gch) ;;
  *) exec "$ccache" "${args[@]}" ;;
esac

# A precompiled header is made here, never taken from the cache: one made in
# another checkout names that checkout's headers.
rm -f "$out.sum"
"${args[@]}"
rc=$?
if [ "$rc" -eq 0 ] && [ -n "$depfile" ] && [ -f "$depfile" ]; then
  # The depfile's prerequisites (after the first colon), one a line.
  mapfile -t deps < <(sed -e ':a' -e '/\\$/N; s/\\\n/ /; ta' "$depfile" | sed 's/^[^:]*: *//' | tr ' ' '\n' | sed '/^$/d')
  {
    for a in "${args[@]}"; do printf '%s\n' "${a//"$base"/@BASE@}"; done
    for d in "${deps[@]}"; do
      sum=$(sha256sum <"$d" 2>/dev/null | cut -d' ' -f1) || sum=missing
      printf '%s %s\n' "${d//"$base"/@BASE@}" "${sum:-missing}"
    done
  } | sha256sum | cut -d' ' -f1 >"$out.sum.tmp" && mv "$out.sum.tmp" "$out.sum"
fi
exit "$rc"
