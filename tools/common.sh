# Shared by the scripts in this folder: where the cache is, and how to fail.

cache=${QUILVO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quilvo}
wine_bin=$cache/wine/root/lib/wine

export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

fail() {
  printf '%s: %s\n' "${0##*/}" "$1" >&2
  [[ -z ${2:-} ]] || printf '  %s\n' "$2" >&2
  exit 2
}

wine() { "$wine_bin/wine-preloader" "$wine_bin/wine" "$@"; }

# Starts an X server that nobody else uses and points DISPLAY at it.
start_display() {
  local number
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$scratch/display" &>/dev/null &
  xvfb=$!
  read -r number <"$scratch/display" || fail "Xvfb did not start" "Run 'make setup'."
  export DISPLAY=:$number
}

clean_up() {
  [[ -z ${WINEPREFIX:-} ]] || "$wine_bin/wineserver" --kill 2>/dev/null || true
  [[ -z ${xvfb:-} ]] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}

unset WINEPREFIX
scratch=$(mktemp -d)
trap clean_up EXIT
