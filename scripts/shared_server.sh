# Sourced by scripts/run: a local server that several games on this machine share. Each game holds
# a shared lock on the server's lock file for as long as it runs, and the server that a game
# started stops once no game holds the lock any more, whichever game closes last.

# lock_file_of PORT
lock_file_of() {
    echo "${XDG_RUNTIME_DIR:-/tmp}/vendaro-server-$1.lock"
}

# is_listening PORT
is_listening() {
    (: <"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# serve_while_used LOCK_FILE PORT SERVER...: runs the server until no game holds the lock. The
# game that starts it holds the lock already, so the server is not stopped before it is used.
serve_while_used() {
    local lock_file=$1 port=$2 server
    shift 2
    "$@" &
    server=$!
    until is_listening "$port" || ! kill -0 "$server" 2>/dev/null; do
        sleep 0.05
    done
    local lock waiter
    exec {lock}<"$lock_file"
    flock -x "$lock" &
    waiter=$!
    # Whichever ends first: the server by itself, or the last game.
    wait -n "$server" "$waiter" || true
    kill "$server" "$waiter" 2>/dev/null || true
    wait "$server" || true
}

# share_local_server PORT SERVER...: takes this game's share of the local server on PORT and starts
# the server if nothing listens there. The share lasts until the caller and everything it starts
# with the share open have ended.
share_local_server() {
    local port=$1 lock_file keeper
    shift
    lock_file=$(lock_file_of "$port")
    touch "$lock_file"
    exec {local_server_share}<"$lock_file"
    # Waits while a server that has just lost its last game is being stopped.
    flock -s "$local_server_share"
    is_listening "$port" && return 0

    # In a session of its own, so that closing this terminal leaves the server to the other games.
    setsid bash -c "source '${BASH_SOURCE[0]}' && serve_while_used \"\$@\"" serve \
        "$lock_file" "$port" "$@" {local_server_share}>&- &
    keeper=$!
    until is_listening "$port" || ! kill -0 "$keeper" 2>/dev/null; do
        sleep 0.05
    done
}
