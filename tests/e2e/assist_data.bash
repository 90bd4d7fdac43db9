# Shared by the helpers' end-to-end tests (sourced before common.bash): a copy of the
# data folder whose level set is one small board a hundred times (worker at row 4,
# column 4 under a box at row 3, column 4, its place at row 5, column 8: pushing the box
# up puts it on the top wall, where it is lost) and whose editor board is solvable in
# three pushes. Sets ASSIST_DATA; the caller removes it. start_assist_game starts the
# game on it, focused, with the logo gone.

# A level line of the game's file format from ten rows of # @ $ . and blanks.
assist_level_line() {
  printf '%s\n' "$@" | awk '
    BEGIN { code[" "] = 0; code["#"] = 1; code["@"] = 2; code["."] = 3; code["$"] = 4; code["*"] = 5; code["+"] = 6 }
    { rows[NR] = $0 }
    END {
      line = ""; k = 0;
      for (r = 1; r <= 10; r++) {
        for (c = 1; c <= 10; c++) {
          ch = substr(rows[r], c, 1); if (ch == "") ch = " ";
          k++; line = line sprintf("%c", code[ch] + 40 + k);
        }
      }
      printf "%s\r\n", line;
    }'
}

make_assist_data() {  # real data folder
  ASSIST_DATA=$(mktemp -d /tmp/qs-assist-data.XXXXXX)
  cp -r "$1"/. "$ASSIST_DATA"/
  local line i
  line=$(assist_level_line "##########" "#        #" "#  \$     #" "#  @     #" "#      . #" \
    "#        #" "##########" "" "" "")
  : > "$ASSIST_DATA/origin.dat"
  for i in $(seq 1 100); do printf '%s\n' "$line" >> "$ASSIST_DATA/origin.dat"; done
  assist_level_line "##########" "#        #" "#  \$  .  #" "#  @     #" "#        #" "#        #" \
    "##########" "" "" "" > "$ASSIST_DATA/editor.dat"
}

# Pixels of the 3D view (client 13,43, 433 x 442) that pass an awk test on r, g, b.
view_pixels() {  # window awk-condition
  window_geometry "$1"
  import -window root -crop "433x442+$((WX + 13))+$((WY + 43))" -depth 8 txt:- |
    awk -F'[(,)]' "NR > 1 { r = \$3; g = \$4; b = \$5; if ($2) n++ } END { print n + 0 }"
}

# With QS_SHOTS set, the main window as the player sees it.
assist_shot() {  # name
  [ -n "${QS_SHOTS:-}" ] || return 0
  mkdir -p "$QS_SHOTS"
  xdotool mousemove 1 1  # no tooltip in the picture
  sleep 0.3
  window_geometry "$MAIN_WIN"
  import -window root -crop "${WW}x${WH}+${WX}+${WY}" "$QS_SHOTS/$1.png"
}

# Starts the game (after common.bash is sourced) on that board, focused, logo gone.
start_assist_game() {
  start_game
  xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || click_at "$MAIN_WIN" 200 200
  xdotool key space  # dismisses the logo
  sleep 0.5
}
