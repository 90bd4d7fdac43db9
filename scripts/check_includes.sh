#!/usr/bin/env bash
# Checks that each folder of the program includes only its own headers and those of
# the layers under it. Prints every breach as FILE:LINE and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder: the folders its files may include from (besides itself). A nested folder
# is a layer of its own: "scene" does not allow "scene/gl".
declare -A ALLOWED=(
  [base]=""
  [glkit]=""
  [audio]="base"
  [game]="base"
  [scene]="base audio game"
  [editor]="base audio game scene"
  [controls]="base"
  [solver]="base game"
  [assist]="base game solver"
  [shell]="base audio game scene editor controls assist"
  [platform]="base glkit"
  [scene/gl]="base glkit scene"
  [painters]="base controls platform"
  [audio/sdl]="base audio platform"
  [shell/app]="base audio audio/sdl game scene scene/gl editor controls shell platform painters glkit"
)

# Bash's own matching only: no process per include, so the check takes a moment even
# on a busy machine.
INCLUDE_RE='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
failures=0
for layer in "${!ALLOWED[@]}"; do
  [ -d "$layer" ] || continue
  allowed=" $layer ${ALLOWED[$layer]} "
  while IFS= read -r hit; do
    file=${hit%%:*}; rest=${hit#*:}; line=${rest%%:*}
    [[ ${rest#*:} =~ $INCLUDE_RE ]] || continue
    header=${BASH_REMATCH[1]}
    # The folder a header path like "scene/gl/mesh.h" belongs to.
    target=${header%/*}
    [ "$target" = "$header" ] && target=""
    # A header beside the file, named without its folder.
    [ -z "$target" ] && [ -f "$layer/$header" ] && continue
    if [[ "$allowed" != *" $target "* ]]; then
      echo "$file:$line: $layer/ may not include \"$header\""
      failures=$((failures + 1))
    fi
  done < <(find "$layer" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 \
             | xargs -0 -r grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)
done

# System libraries of the display side stay out of the headless layers.
for layer in base audio game scene editor controls solver assist shell; do
  [ -d "$layer" ] || continue
  while IFS= read -r hit; do
    echo "${hit%%:*}:$(cut -d: -f2 <<<"$hit"): $layer/ is headless and may not include $(grep -o '<[^>]*>' <<<"$hit")"
    failures=$((failures + 1))
  done < <(find "$layer" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 \
             | xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL|GL/|epoxy/|gtk/|fontconfig/)' || true)
done

if [ "$failures" -ne 0 ]; then
  echo "check_includes: $failures include(s) break the layer rules" >&2
  exit 1
fi
echo "check_includes: every include follows the layer rules"
