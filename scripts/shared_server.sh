# Sourced by scripts/run: a local server that several games on this machine share. Each game holds
# a shared lock on the server's lock file for as long as it runs, and the server that a game
# started stops once no game holds the lock any more, whichever game closes last.
#
# A server is known by the port asked for. Port 0 lets the system choose: the games then find the
# port in the server's record, "PORT PID" in a file beside the lock, which lasts while it runs.

# lock_file_of PORT
lock_file_of() {
    echo "${XDG_RUNTIME_DIR:-/tmp}/vendaro-server-$1.lock"
}

# record_of LOCK_FILE
record_of() {
    echo "${1%.lock}.server"
}

# is_listening PORT
is_listening() {
    (: <"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# serving_port LOCK_FILE: prints the port of the server that was started for the lock file, if it
# still runs and listens.
serving_port() {
    local port pid
    read -r port pid 2>/dev/null <"$(record_of "$1")" || return 1
    kill -0 "$pid" 2>/dev/null && is_listening "$port" && echo "$port"
}

# serve_while_used LOCK_FILE SERVER...: runs the server until no game holds the lock. The
# game that starts it holds the lock already, so the server is not stopped before it is used.
serve_while_used() {
    local lock_file=$1 record server line port='' fifo output
    shift
    record=$(record_of "$lock_file")
    # The server says where it listens on its first line, which may come only once it has
    # loaded its data; the rest of what it says goes on to this script's output.
    fifo=$(mktemp -u "$lock_file.XXXXXX")
    mkfifo -m 600 "$fifo"
    "$@" >"$fifo" &
    server=$!
    exec {output}<"$fifo"
    rm -f "$fifo"
    while read -r line <&"$output"; do
        echo "$line"
        if [[ $line =~ listening\ on\ .*:([0-9]+)$ ]]; then
            port=${BASH_REMATCH[1]}
            break
        fi
    done
    if [[ -z $port ]]; then # it could not start, and has said why
        wait "$server" || true
        return 0
    fi
    cat <&"$output" &
    echo "$port $server" >"$record.new"
    mv "$record.new" "$record"

    local lock waiter
    exec {lock}<"$lock_file"
    flock -x "$lock" &
    waiter=$!
    # Whichever ends first: the server by itself, or the last game.
    wait -n "$server" "$waiter" || true
    kill "$server" "$waiter" 2>/dev/null || true
    wait "$server" || true
    # Before the lock is let go, so that the next game finds no record of a server that has gone.
    rm -f "$record"
}

# share_local_server PORT SERVER...: takes this game's share of the local server known by PORT and
# starts the server if there is none. SERVER is the whole command, which listens on PORT. The share
# lasts until the caller and everything it starts with the share open have ended. Sets
# local_server_port to the port that the server listens on, or to nothing if it could not start.
share_local_server() {
    local port=$1 lock_file keeper
    shift
    lock_file=$(lock_file_of "$port")
    touch "$lock_file"
    exec {local_server_share}<"$lock_file"
    # Waits while a server that has just lost its last game is being stopped.
    flock -s "$local_server_share"
    if ((port != 0)) && is_listening "$port"; then # whoever started it
        local_server_port=$port
        return 0
    fi
    local_server_port=$(serving_port "$lock_file") && return 0

    # In a session of its own, so that closing this terminal leaves the server to the other games.
    setsid bash -c "source '${BASH_SOURCE[0]}' && serve_while_used \"\$@\"" serve \
        "$lock_file" "$@" {local_server_share}>&- &
    keeper=$!
    until local_server_port=$(serving_port "$lock_file") || ! kill -0 "$keeper" 2>/dev/null; do
        sleep 0.05
    done
}
