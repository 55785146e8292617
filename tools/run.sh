#!/usr/bin/env bash
# Runs the client against the local stand-ins of the sample world:
#   tools/run.sh CLIENT [client arguments...]
# starts the stand-in game server (loopback port QV_GAME_PORT, default 18701)
# with the world of tools/standin/world.py, the stand-in account service of
# the same world (QV_ACCOUNT_PORT, default 18702, the address res/system.ini
# names) and the stand-in download service (QV_DOWNLOAD_PORT, default 18703)
# serving the sample pack as the update tree of tools/make_updates.py, at
# QV_DOWNLOAD_RATE KB/s when set (to watch the download scene), the
# stand-in voice store (QV_VOICE_PORT, default 18704, the "Voice" section of
# res/system.ini) holding Bryn's voice line, runs
# the client, and stops them when it exits, however it ends. A port that is
# taken stops the run with a clear error. With QV_SAMPLE_NOTICES set the
# version check shows the notice board and then offers an update.
set -u

HERE="$(cd "$(dirname "$0")" && pwd)"
STANDIN="$HERE/standin"
GAME_PORT="${QV_GAME_PORT:-18701}"
ACCOUNT_PORT="${QV_ACCOUNT_PORT:-18702}"
DOWNLOAD_PORT="${QV_DOWNLOAD_PORT:-18703}"
VOICE_PORT="${QV_VOICE_PORT:-18704}"
RES="$(cd "$HERE/../res" && pwd)"

if [ "$#" -lt 1 ]; then
  echo "usage: tools/run.sh CLIENT [arguments...]" >&2
  exit 2
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-run-XXXXXX")"
pids=()
cleanup() {
  for p in "${pids[@]}"; do
    kill "$p" 2>/dev/null
  done
  for p in "${pids[@]}"; do
    wait "$p" 2>/dev/null
  done
  exec 3>&- 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits for a stand-in's READY line; on failure prints why and exits.
wait_ready() {
  local name="$1" pid="$2" out="$3" err="$4"
  for _ in $(seq 1 100); do
    if grep -q '^READY' "$out" 2>/dev/null; then
      return 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "run: the stand-in $name did not start: $(cat "$err")" >&2
      exit 1
    fi
    sleep 0.05
  done
  echo "run: the stand-in $name did not answer within 5 s" >&2
  exit 1
}

if ! python3 "$STANDIN/world.py" --questions --inventory --gift-pack --hud --character --bag --chat-dialogs --npc-shop --auction --enhance --guide --supply --cash-shop --gems --fashion --item-services --prologue --legion --legion-npc --pets --dungeons --payment --activities --friends --rewards --legion-manage --rankings --legion-battle --soul --avatar --mounts --events --caravan --team --mail --pvp --marriage --heroes --voice --manor --game-port "$GAME_PORT" >"$work/world.json" ||
   ! python3 "$STANDIN/world.py" --account ${QV_SAMPLE_NOTICES:+--notices} --game-port "$GAME_PORT" >"$work/account.json"; then
  echo "run: bad QV_GAME_PORT $GAME_PORT" >&2
  exit 2
fi
python3 "$STANDIN/game_server.py" --script-file "$work/world.json" --port "$GAME_PORT" \
  >"$work/game.out" 2>"$work/game.err" &
pids+=("$!")
wait_ready "game server (port $GAME_PORT)" "$!" "$work/game.out" "$work/game.err"
# The account service's server list sums up each account's roles as the
# game server holds them: it asks the game server's control port.
control="$(awk '/^READY/ {print $3; exit}' "$work/game.out")"
if [ -n "$control" ]; then
  python3 "$STANDIN/world.py" --account ${QV_SAMPLE_NOTICES:+--notices} --game-port "$GAME_PORT" \
    --game-control "$control" >"$work/account.json" || exit 2
fi

# The account service runs until its standard input closes: hold it open.
mkfifo "$work/hold"
exec 3<>"$work/hold"
python3 "$STANDIN/account_service.py" --port "$ACCOUNT_PORT" \
  --script-file "$work/account.json" \
  <"$work/hold" >"$work/account.out" 2>"$work/account.err" &
pids+=("$!")
wait_ready "account service (port $ACCOUNT_PORT)" "$!" "$work/account.out" "$work/account.err"

# The client fetches its packs from here (res/system.ini [Http] names the port).
if ! python3 "$HERE/make_updates.py" "$RES" "$work/updates"; then
  echo "run: the update tree could not be built from $RES" >&2
  exit 1
fi
python3 "$STANDIN/download_service.py" --root "$work/updates" --port "$DOWNLOAD_PORT" \
  --log "$work/download.log" --rate "${QV_DOWNLOAD_RATE:-0}" >"$work/download.out" 2>"$work/download.err" &
pids+=("$!")
wait_ready "download service (port $DOWNLOAD_PORT)" "$!" "$work/download.out" "$work/download.err"

# Recorded voice lines go up to and come down from here.
python3 "$STANDIN/voice_store.py" --root "$work/voice" --port "$VOICE_PORT" --sample bryn1.amr \
  --log "$work/voice.log" >"$work/voice.out" 2>"$work/voice.err" &
pids+=("$!")
wait_ready "voice store (port $VOICE_PORT)" "$!" "$work/voice.out" "$work/voice.err"

echo "run: stand-ins on 127.0.0.1: game server $GAME_PORT, account service $ACCOUNT_PORT, download service $DOWNLOAD_PORT, voice store $VOICE_PORT"
"$@"
status=$?
exit "$status"
