#!/usr/bin/env bash
# Games that share a local server: it outlives the game that started it, stops with the last one,
# and starts again with the next game.
# Usage: shared_server_test.sh SHARED_SERVER_SCRIPT SERVER_PROGRAM
set -euo pipefail
source "$1"
readonly server=$2
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

port=$((30000 + RANDOM % 30000))
while is_listening "$port"; do
    port=$((30000 + RANDOM % 30000))
done

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# within SECONDS COMMAND...: whether the command succeeds within that many seconds.
within() {
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

is_quiet() { ! is_listening "$port"; }

# A game that plays until its file is made.
play() {
    (
        share_local_server "$port" "$server" --port "$port" --data-dir "$scratch/data"
        while [[ ! -e $scratch/$1 ]]; do sleep 0.05; done
    ) &
    within 10 is_listening "$port" || fail "no server for game $1"
}

close() {
    touch "$scratch/$1"
    sleep 1
}

play first
play second
close first
is_listening "$port" || fail "the server stopped while the second game still used it"
close second
within 5 is_quiet || fail "the server outlived its last game"

play third
close third
within 5 is_quiet || fail "the server of a single game outlived it"
echo "passed"
