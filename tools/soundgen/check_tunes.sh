#!/usr/bin/env bash
# Renders every tune under MUSIC_DIR through FluidSynth with the game's SoundFont and
# checks it with sox: no clipping (peak below 0 dBFS), steady loudness (RMS of 10-second
# windows within 12 dB of each other) and no silence (below -50 dBFS) longer than 2 s.
# Prints one line of figures a tune; exits 1 when a tune fails a check.
#   check_tunes.sh MUSIC_DIR SOUNDFONT SCRATCH_DIR
set -euo pipefail
music=$1 font=$2 scratch=$3
mkdir -p "$scratch"
status=0
printf '%-32s %8s %9s %9s %10s %10s %10s\n' tune length peak_dB rms_dB win_min_dB win_max_dB cut_by_2s_rule
for mid in "$music"/*.mid; do
  name=$(basename "$mid" .mid)
  wav="$scratch/$name.wav"
  # FluidSynth renders a few seconds of nothing past the file's end; the game's player
  # stops at the end of the file, so that tail is dropped before measuring.
  fluidsynth -ni -g 0.6 -r 44100 -F "$scratch/$name.raw.wav" "$font" "$mid" > /dev/null 2>&1
  sox "$scratch/$name.raw.wav" "$wav" reverse silence 1 0.01 -50d reverse
  stats=$(sox "$wav" -n stats 2>&1)
  length=$(sox --i -D "$wav")
  peak=$(awk '/^Pk lev dB/ {print $4}' <<< "$stats")
  rms=$(awk '/^RMS lev dB/ {print $4}' <<< "$stats")
  # Loudness of each whole 10-second window.
  wmin=999 wmax=-999
  windows=$(awk -v l="$length" 'BEGIN {print int(l / 10)}')
  for ((w = 0; w < windows; w++)); do
    r=$(sox "$wav" -n trim $((w * 10)) 10 stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    wmin=$(awk -v a="$wmin" -v b="$r" 'BEGIN {print (b < a) ? b : a}')
    wmax=$(awk -v a="$wmax" -v b="$r" 'BEGIN {print (b > a) ? b : a}')
  done
  # Silence longer than 2 s: sox keeps at most 2 s of each quiet stretch, so the file
  # only gets shorter (beyond its first note) when a longer one was there.
  sox "$wav" "$scratch/$name.squeezed.wav" silence -l 1 0.01 -50d -1 2.0 -50d
  squeezed=$(sox --i -D "$scratch/$name.squeezed.wav")
  after_lead=$(sox "$wav" -n silence 1 0.01 -50d stat 2>&1 | awk '/^Length/ {print $3}')
  lost=$(awk -v a="$after_lead" -v b="$squeezed" 'BEGIN {printf "%.2f", a - b}')
  printf '%-32s %7.1fs %9s %9s %10s %10s %9ss\n' "$name" "$length" "$peak" "$rms" "$wmin" "$wmax" "$lost"
  if awk -v p="$peak" -v lo="$wmin" -v hi="$wmax" -v lost="$lost" -v len="$length" \
       'BEGIN {exit !(p >= -0.1 || hi - lo > 12 || lost > 0.05 || len < 60 || len > 180)}'; then
    echo "  FAILED: clipping, unsteady loudness, a silence over 2 s, or a length outside 1-3 minutes"
    status=1
  fi
done
exit $status
