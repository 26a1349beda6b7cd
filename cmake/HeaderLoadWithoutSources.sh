#!/usr/bin/env bash
# scripts/headerload fails when the build it reads compiled no source of the checkout (a build
# folder of nothing, a configure that went wrong), with or without --max: a median of no
# sources is no figure.
# Usage: HeaderLoadWithoutSources.sh <checkout>
set -uo pipefail
root=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
printf 'rule nothing\n  command = true\nbuild nothing: nothing\n' >"$build/build.ninja"
for args in "" "--max 3000"; do
  # shellcheck disable=SC2086
  if "$root/scripts/headerload" --build "$build" $args >/dev/null 2>&1; then
    echo "headerload $args reported success over a build of no source" >&2
    exit 1
  fi
done
