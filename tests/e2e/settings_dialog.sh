#!/usr/bin/env bash
# The settings dialog of one real program: its window and pixels, the opacity option, the save
# folder typed into it, the colour chooser, the help and the links:
# tests/e2e/settings_dialog.sh linux|windows.
APP_PLATFORM=${1:?usage: settings_dialog.sh linux|windows}
source "$(dirname "${BASH_SOURCE[0]}")/program.sh"

# Stubs first on PATH write down what they were asked to open; Wine hands links to them too.
before_scenarios() {
  mkdir -p "$E2E_TMP/stubs"
  printf '#!/bin/sh\necho "$*" >>%s/opened\n' "$E2E_TMP" | tee "$E2E_TMP/stubs/xdg-email" >"$E2E_TMP/stubs/xdg-open"
  printf '#!/bin/sh\n' >"$E2E_TMP/stubs/xdg-mime"
  chmod +x "$E2E_TMP/stubs/"*
  export PATH="$E2E_TMP/stubs:$PATH"
}
# Opens the dialog with Image7 and finds its client area (346 x 314).
open_dialog() {
  app_click 108 12
  DIALOG=$(e2e_wait_search 10 --name '^Clipnest v1\.0 Настройки$') || { e2e_fail "the settings dialog did not open"; return 1; }
  xdotool windowactivate --sync "$DIALOG" >/dev/null 2>&1  # openbox does not focus new windows
  sleep 0.5
  app_client "$DIALOG" 346 314
}

scenario_look() {
  app_scenario look BorderColor=255 MainColor=16711680
  app_start || return 0
  open_dialog || return 0
  e2e_check "the dialog stays above other windows, off the taskbar" above_untasked "$DIALOG"
  import -window root "$E2E_TMP/dialog.png"
  local seen=() at
  for at in "0 100" "20 110" "20 134" "108 122" "60 292"; do
    seen+=("$(app_file_pixel "$E2E_TMP/dialog.png" $((CLIENT_X + ${at% *})) $((CLIENT_Y + ${at#* })))")
  done
  e2e_equal "the frame Shape3, the swatches Label4 and Label5, Label11 and the rule Line1 where the layout puts them" \
    "0,0,0 255,0,0 0,0,255 192,192,192 0,0,0" "${seen[*]}"
}

scenario_opacity_and_save_folder() {
  app_scenario options TransparentValue=200
  app_start || return 0
  mkdir "$APP_DIR/Notes-2"
  open_dialog || return 0
  app_dialog_click 14 58
  e2e_equal "ticking Прозрачность gives the panel the stored opacity" $((200 * 0x01010101)) "$(opacity)"
  # A folder copied as a whole line: the paste keeps its first line, and the saves use it.
  win_clipboard_text $'Notes-2\r\nвторая строка\r\n'
  app_dialog_click 100 266
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace ctrl+v
  sleep 0.3
  app_dialog_click 328 266
  e2e_equal "OK stores the pasted folder's first line" Notes-2 "$(app_setting SavePath)"
  win_clipboard_text 'в новую папку'
  app_click 11 11
  e2e_check "the next save goes there" win_wait_file "$APP_DIR/Notes-2/Text-*.txt"
}

scenario_colour_chooser() {
  app_scenario colours
  app_start || return 0
  open_dialog || return 0
  app_dialog_click 20 110
  CHOOSER=$(e2e_wait_search 10 --name '^(Select Color|Выбор цвета|Цвет|Color)$') || { e2e_fail "no colour chooser"; return 0; }
  sleep 0.5
  xdotool windowactivate --sync "$CHOOSER" >/dev/null 2>&1
  if [ "$APP_PLATFORM" = linux ]; then xdotool key alt+h ctrl+a; xdotool type --delay 30 '#00c000'
  else xdotool key Right Right; fi  # another of the basic colours
  sleep 0.3; xdotool key Return; sleep 1
  local stored=$(app_setting BorderColor) frame=$(app_pixel "$APP_PANEL_X" $((APP_PANEL_Y + 10)))
  e2e_check "the chosen colour, not the stored grey, is the frame's and is written as BorderColor ($frame $stored)" \
    test "$frame" = "$((stored & 255)),$(((stored >> 8) & 255)),$(((stored >> 16) & 255))" -a "$stored" != 8421504
}

scenario_help_and_links() {
  app_scenario help
  app_start || return 0
  open_dialog || return 0
  app_dialog_click 180 170
  app_dialog_click 210 182
  sleep 2
  # Wine's bridge adds a slash to the address and writes the subject's blank as %20.
  e2e_equal "the web and mail links go to the desktop's handler" \
    "$(printf 'http://clipnest.org\nmailto:mail@clipnest.org?Subject=Clipnest v1.0')" \
    "$(sed 's#^\(http://clipnest.org\)/$#\1#; s/%20/ /' "$E2E_TMP/opened" 2>/dev/null)"
  : >"$E2E_TMP/opened"
  app_dialog_click 66 178
  if [ "$APP_PLATFORM" = linux ]; then
    sleep 1
    e2e_equal "Справка opens the help as a web page" Help.html "$(cat "$E2E_TMP/opened")"
  else
    e2e_check "Справка opens Help.chm in the help viewer" e2e_wait_search 20 --class '^hh\.exe$'
  fi
}

app_run look opacity_and_save_folder colour_chooser help_and_links
