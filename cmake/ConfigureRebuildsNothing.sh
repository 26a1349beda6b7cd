#!/usr/bin/env bash
# Configuring an unchanged checkout again must leave its build with nothing to do: the
# configure step writes the files it generates (unity batches, stubs) only when their content
# changes, so that running scripts/run or scripts/test twice compiles nothing the second time.
# Usage: ConfigureRebuildsNothing.sh <cmake> <ninja> <build folder>
# Exits 77 (skipped) when the build had work to do before, as after an edit not yet built.
set -euo pipefail
cmake=$1 ninja=$2 build=$3

# The work a build would do, as ninja explains it. A dry run of build.ninja itself stops at
# the check of the globbed source folders (always due, as it cannot tell its result before it
# runs); a copy of the manifest under another name has no rule that regenerates it.
pending() {
  local manifest=configure-check.ninja
  cp "$build/build.ninja" "$build/$manifest"
  "$ninja" -C "$build" -f "$manifest" -n -d explain 2>&1 |
    grep -v -e '^ninja: Entering directory' -e '^ninja: no work to do' || true
  rm -f "$build/$manifest"
}

before=$(pending)
if [[ -n "$before" ]]; then
  echo "The build is not up to date, so configuring again proves nothing:"
  echo "$before" | head -n 20
  exit 77
fi
"$cmake" "$build" >/dev/null
after=$(pending)
if [[ -n "$after" ]]; then
  echo "Configuring the unchanged checkout again made work for the build:"
  echo "$after" | head -n 40
  exit 1
fi
echo "Configuring again left nothing to build."
