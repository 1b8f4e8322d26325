#!/usr/bin/env bash
# Draws the demonstration's pictures again from the packaged answers into a scratch folder and
# fails, naming them, when any differs from the committed one: a changed answer (a product's
# name or price, a picture address) needs scripts/generate-demo-pictures run and its pictures
# committed with it.
# Usage: pictures-agree.sh <bexa_demo_pictures> <assets folder>
set -euo pipefail
tool=$1
assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ln -s "$assets/json" "$scratch/json"
"$tool" "$scratch" > /dev/null
status=0
while IFS= read -r -d '' picture; do
  name=${picture#"$scratch/"}
  if ! cmp -s "$picture" "$assets/$name"; then
    echo "not as the packaged answers draw it: assets/$name" >&2
    status=1
  fi
done < <(find "$scratch/images" -type f -print0)
exit $status
