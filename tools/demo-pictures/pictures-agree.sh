#!/usr/bin/env bash
# Fails when the packaged answers no longer give the inputs the committed pictures were drawn
# from (tools/demo-pictures/drawn-from.json: every text as drawn, the products, the colours), or
# when a picture they name is missing: a changed answer (a product's name or price, a picture
# address) needs scripts/generate-demo-pictures run and its pictures committed with it. The
# inputs are compared rather than the PNG bytes, which a font or PNG encoder update changes.
# Usage: pictures-agree.sh <bexa_demo_pictures> <assets folder> <committed inputs file>
set -euo pipefail
tool=$1
assets=$2
committed=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$tool" --inputs-only "$assets" "$scratch/drawn-from.json" > /dev/null
if ! cmp -s "$scratch/drawn-from.json" "$committed"; then
  echo "the packaged answers no longer give the inputs the pictures were drawn from:" >&2
  diff -u "$committed" "$scratch/drawn-from.json" | head -40 >&2 || true
  exit 1
fi
