#!/usr/bin/env bash
# Refreshes the game's working copy of the data folder: play.sh runs the game from it,
# so playing never changes the tracked data/. Everything is copied again from the
# source, except what the player makes: qst.ini is copied only when the copy has none
# yet, and maps in Save are added but never replaced.
# Usage: scripts/play_data.sh <source data folder> <working copy>
set -euo pipefail
if [ $# -ne 2 ] || [ ! -d "$1" ]; then
  echo "usage: $0 <source data folder> <working copy>" >&2
  exit 2
fi
src=$1
dest=$2
mkdir -p "$dest"

shopt -s nullglob dotglob
for entry in "$src"/*; do
  name=${entry##*/}
  case "$name" in
    qst.ini|Save) continue ;;
  esac
  rm -rf "${dest:?}/$name"
  cp -R "$entry" "$dest/$name"
done
# Whatever the source no longer holds goes from the copy too, but never the player's files.
for entry in "$dest"/*; do
  name=${entry##*/}
  case "$name" in
    qst.ini|Save) continue ;;
  esac
  [ -e "$src/$name" ] || rm -rf "${entry:?}"
done

if [ ! -e "$dest/qst.ini" ] && [ -e "$src/qst.ini" ]; then
  cp "$src/qst.ini" "$dest/qst.ini"
fi
mkdir -p "$dest/Save"
if [ -d "$src/Save" ]; then
  cp -R -n "$src/Save/." "$dest/Save/"
fi
