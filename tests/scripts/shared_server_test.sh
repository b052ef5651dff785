#!/usr/bin/env bash
# Games that share a local server: it outlives the game that started it, stops with the last one,
# and starts again with the next game. The server listens where the system lets it.
# Usage: shared_server_test.sh SHARED_SERVER_SCRIPT SERVER_PROGRAM
set -euo pipefail
source "$1"
readonly server=$2
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
readonly shared_lock=$(lock_file_of 0)

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The server that the games share, as "PORT PID", once it listens.
serving() {
    local port
    port=$(serving_port "$shared_lock") && echo "$port $(cut -d' ' -f2 "$(record_of "$shared_lock")")"
}

# has_stopped "PORT PID": whether that server has ended and left no record of itself.
has_stopped() {
    [[ ! -e $(record_of "$shared_lock") ]] && ! kill -0 "${1#* }" 2>/dev/null
}

# eventually COMMAND...: whether the command succeeds before a busy machine's patience runs out.
eventually() {
    local tries=1200
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

declare -A games
# A game that plays until it is closed. It is running once it has told so, or it has failed.
play() {
    mkfifo "$scratch/$1.started" "$scratch/$1.closed"
    (
        share_local_server 0 "$server" --port 0 --data-dir "$scratch/data" >&2
        echo "$local_server_port"
        read -r _ <"$scratch/$1.closed"
    ) >"$scratch/$1.started" &
    games[$1]=$!
    read -r port <"$scratch/$1.started" || fail "game $1 did not start"
    [[ -n $port && $(serving) == "$port "* ]] || fail "no server for game $1"
}

close() {
    echo >"$scratch/$1.closed"
    wait "${games[$1]}"
}

play first
first_server=$(serving)
play second
[[ $(serving) == "$first_server" ]] || fail "the second game started a server of its own"
close first
[[ $(serving) == "$first_server" ]] || fail "the server stopped while the second game still used it"
close second
eventually has_stopped "$first_server" || fail "the server outlived its last game"

play third
third_server=$(serving)
[[ $third_server != "$first_server" ]] || fail "the third game found the server that had stopped"
close third
eventually has_stopped "$third_server" || fail "the server of a single game outlived it"
echo "passed"
