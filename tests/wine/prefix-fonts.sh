# shellcheck shell=bash
# The fonts a prefix needs to look like Japanese Windows, shared by make-template (the tests'
# template) and scripts/run (the user's prefix). Source after wine-env.sh.
#   prefix_fonts_current   true when the prefix (its server stopped) has them all
#   set_up_prefix_fonts    gives them to the prefix; run it on an X display (see wine-env.sh)

# Windows' proportional UI faces go to the proportional IPA face, its fixed-pitch one to the
# fixed-pitch face: with every face fixed-pitch, a label laid out for a proportional font is
# too narrow for its text.
prefix_font_substitutes=(
  "MS Shell Dlg=IPAPGothic"
  "MS Shell Dlg 2=IPAPGothic"
  "Tahoma=IPAPGothic"
  "MS UI Gothic=IPAPGothic"
  "MS PGothic=IPAPGothic"
  "Meiryo UI=IPAPGothic"
  "MS Gothic=IPAGothic"
)
# The title bar draws its buttons as letters of Marlett. This Wine loads no font from its own
# data folder, so without a copy in the prefix the letters fall back to a text font ("r"
# where the close box belongs).
prefix_font_files=(/usr/share/wine/fonts/marlett.ttf)

prefix_fonts_current() {
  local file pair
  for file in "${prefix_font_files[@]}"; do
    [[ -f $WINEPREFIX/drive_c/windows/Fonts/$(basename "$file") ]] || return 1
  done
  for pair in "${prefix_font_substitutes[@]}"; do
    grep -qxF "\"${pair%%=*}\"=\"${pair#*=}\"" "$WINEPREFIX/system.reg" 2>/dev/null || return 1
  done
}

set_up_prefix_fonts() {
  local file pair fonts=$WINEPREFIX/drive_c/windows/Fonts
  mkdir -p "$fonts"
  for file in "${prefix_font_files[@]}"; do
    [[ -f $file ]] || { echo "$file is missing (Debian package fonts-wine)" >&2; return 1; }
    cp "$file" "$fonts/"
  done
  for pair in "${prefix_font_substitutes[@]}"; do
    timeout 60 "$wine_native" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f >/dev/null 2>&1 || return 1
  done
}
