#!/usr/bin/env bash
# install.sh BUILD_DIR NAME=DIALOGUE...: cmake --install into a fresh prefix puts
# exactly these programs into its bin/, and each runs its dialogue from there.
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
# Runs from bin/ may change a setting (a new password): they get a copy of it.
if [ -n "${CANINOS_PASSWORD_FILE:-}" ]; then
  cp "$CANINOS_PASSWORD_FILE" "$prefix/password"
  export CANINOS_PASSWORD_FILE=$prefix/password
fi
failed=0
declare -A declared
for entry in "$@"; do
  name=${entry%%=*} dialogue=${entry#*=}
  declared[$name]=1
  if [ ! -x "$prefix/bin/$name" ]; then
    echo "FAILED: $name is not in bin/"
    failed=1
  elif ! (cd "$prefix" && setsid --wait "$prefix/bin/$name" <"$dialogue" >/dev/null); then
    echo "FAILED: $name did not run its dialogue from bin/"
    failed=1
  fi
done
# A table lookup, not a pipe into a reader that may stop early: the answer must not
# depend on how fast the writer runs.
extra=$(cd "$prefix/bin" && for f in *; do
  [ -n "${declared[$f]:-}" ] || echo "$f"
done)
[ -z "$extra" ] || { echo "FAILED: not declared but installed: $extra"; failed=1; }
echo "installed $# programs into bin/ of a fresh prefix, each ran from there"
exit $failed
