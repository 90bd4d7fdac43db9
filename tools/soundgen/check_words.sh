#!/usr/bin/env bash
# Listens to each spoken victory word with pocketsphinx and its US English model: the
# word must be what pocketsphinx hears. The MP3 is decoded with sox, padded with half a
# second of quiet on each side and resampled to 16 kHz as the model expects.
#   check_words.sh SYS_DIR SCRATCH_DIR
set -euo pipefail
sys=$1 scratch=$2
model=/usr/share/pocketsphinx/model/en-us
mkdir -p "$scratch"
status=0
for word in amazing brilliant excellent; do
  wav="$scratch/$word.16k.wav"
  sox "$sys/$word.mp3" -r 16000 -c 1 -b 16 "$wav" pad 0.5 0.5
  heard=$(pocketsphinx_continuous -infile "$wav" -hmm "$model/en-us" -lm "$model/en-us.lm.bin" \
            -dict "$model/cmudict-en-us.dict" -logfn /dev/null 2> /dev/null | tr -d '\r' | xargs)
  if [ "$heard" = "$word" ]; then
    echo "$word.mp3: heard \"$heard\""
  else
    echo "$word.mp3: heard \"$heard\", expected \"$word\""
    status=1
  fi
done
exit $status
