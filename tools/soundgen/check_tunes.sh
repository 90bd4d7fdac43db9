#!/usr/bin/env bash
# Renders every tune under MUSIC_DIR through FluidSynth with the game's SoundFont and
# checks it with sox: no clipping (peak below 0 dBFS), steady loudness (RMS of 10-second
# windows within 12 dB of each other) and no silence (below -50 dBFS) longer than 2 s.
# Then checks the parts: every note lies within its instrument's range (soundgen
# --inspect), and each melody part ("Melody", "Second voice"), rendered by itself, is
# heard: in every whole 10-second window it sounds through at least half of, its RMS lies
# within 20 dB of the whole tune's in that window.
# Prints the figures of each tune and part; exits 1 when a tune fails a check.
#   check_tunes.sh MUSIC_DIR SOUNDFONT SCRATCH_DIR SOUNDGEN
set -euo pipefail
music=$1 font=$2 scratch=$3 soundgen=$4
mkdir -p "$scratch"
status=0

render() {  # MIDI WAV: the file as the game's player hears it
  fluidsynth -ni -g 0.6 -r 44100 -F "$2" "$font" "$1" > /dev/null 2>&1
}
# RMS level in dBFS of seconds [$2, $2 + 10) of a WAV; -999 for digital silence.
window_rms() {
  sox "$1" -n trim "$2" 10 stats 2>&1 | awk '/^RMS lev dB/ {print ($4 == "-inf" ? -999 : $4)}'
}

for mid in "$music"/*.mid; do
  name=$(basename "$mid" .mid)
  wav="$scratch/$name.wav"
  printf '%-32s %8s %9s %9s %10s %10s %10s\n' tune length peak_dB rms_dB win_min_dB win_max_dB cut_by_2s_rule
  # FluidSynth renders a few seconds of nothing past the file's end; the game's player
  # stops at the end of the file, so that tail is dropped before measuring.
  render "$mid" "$scratch/$name.raw.wav"
  sox "$scratch/$name.raw.wav" "$wav" reverse silence 1 0.01 -50d reverse
  stats=$(sox "$wav" -n stats 2>&1)
  length=$(sox --i -D "$wav")
  peak=$(awk '/^Pk lev dB/ {print $4}' <<< "$stats")
  rms=$(awk '/^RMS lev dB/ {print $4}' <<< "$stats")
  # Loudness of each whole 10-second window.
  wmin=999 wmax=-999
  windows=$(awk -v l="$length" 'BEGIN {print int(l / 10)}')
  mix=()
  for ((w = 0; w < windows; w++)); do
    r=$(window_rms "$wav" $((w * 10)))
    mix+=("$r")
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

  # The parts: instruments, lowest and highest key, notes out of range.
  parts=$("$soundgen" --inspect "$mid" 10) && inspected=0 || inspected=$?
  [ "$inspected" -le 1 ] || { echo "  FAILED: soundgen cannot read the file"; status=1; continue; }
  printf '  %-3s %-13s %-28s %-8s %7s %14s %14s\n' ch part instruments keys outside 'solo-mix min' 'solo-mix max'
  while IFS=$'\t' read -r _ channel part instruments lowest highest _ outside sounding; do
    # Each melody part alone: its RMS against the whole tune's, window by window.
    worst=-- best=-- quiet=""
    if [ "$part" = "Melody" ] || [ "$part" = "Second voice" ]; then
      solo="$scratch/$name.ch$channel"
      "$soundgen" --solo "$channel" "$mid" "$solo.mid"
      render "$solo.mid" "$solo.wav"
      IFS=, read -r -a share <<< "$sounding"
      for ((w = 0; w < windows; w++)); do
        awk -v s="${share[w]:-0}" 'BEGIN {exit !(s >= 0.5)}' || continue
        d=$(awk -v a="$(window_rms "$solo.wav" $((w * 10)))" -v m="${mix[w]}" 'BEGIN {printf "%.1f", a - m}')
        [ "$worst" = -- ] && worst=$d best=$d
        worst=$(awk -v a="$worst" -v b="$d" 'BEGIN {print (b < a) ? b : a}')
        best=$(awk -v a="$best" -v b="$d" 'BEGIN {print (b > a) ? b : a}')
        awk -v d="$d" 'BEGIN {exit !(d < -20)}' && quiet+=" $((w * 10))-$((w * 10 + 10)) s (${d} dB)"
      done
    fi
    printf '  %-3s %-13s %-28s %-8s %7s %14s %14s\n' "$channel" "$part" "$instruments" "$lowest-$highest" \
      "$outside" "$worst" "$best"
    if [ -n "$quiet" ]; then
      echo "  FAILED: the $part part is not heard (more than 20 dB under the whole) in$quiet"
      status=1
    fi
  done < <(grep '^part' <<< "$parts")
  if [ "$inspected" -ne 0 ]; then
    outside=$(grep -c '^outside' <<< "$parts")
    echo "  FAILED: $outside notes lie outside their instrument's range, first:"
    awk -F'\t' '$1 == "outside" && n++ < 5 {print "    " $2}' <<< "$parts"
    status=1
  fi
done
exit $status
