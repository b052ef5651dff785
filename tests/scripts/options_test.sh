#!/usr/bin/env bash
# Each option's range, at both ends, starts the server with the other options at their defaults,
# and a value past either end, or a daily budget that the largest reward cannot fit in, is refused
# at start with the reason, whatever the order of the options.
# Usage: options_test.sh SERVER_PROGRAM
set -euo pipefail
readonly server=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# run OPTION...: starts the server, stops it once it listens, and prints its exit status.
run() {
    local status=0 pid
    "$server" --port 0 --data-dir "$scratch" "$@" >"$scratch/out" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        if grep -q "listening on" "$scratch/out"; then
            kill "$pid"
            break
        fi
        sleep 0.05
    done
    wait "$pid" || status=$?
    echo "$status"
}

starts() {
    local status
    status=$(run "$@")
    if ! grep -q "listening on" "$scratch/out"; then
        echo "FAILED: $* did not start (status $status):" >&2
        cat "$scratch/out" >&2
        failures=$((failures + 1))
    fi
}

# refused REASON OPTION...
refused() {
    local reason=$1 status
    shift
    status=$(run "$@")
    if [[ $status -ne 2 ]] || ! grep -q -- "$reason" "$scratch/out"; then
        echo "FAILED: $* was not refused with \"$reason\" (status $status):" >&2
        cat "$scratch/out" >&2
        failures=$((failures + 1))
    fi
}

starts --turn-time 1000
starts --turn-time 3600000
starts --largest-reward 1
starts --largest-reward 250000
starts --largest-reward 100000000
starts --daily-rewards 20000
starts --daily-rewards 100000000
starts --wrong-codes 1
starts --wrong-codes 1000
starts --new-profiles 1
starts --new-profiles 100000
starts --daily-rewards 30000 --largest-reward 30000

readonly range="takes a number from"
refused "$range" --turn-time 999
refused "$range" --turn-time 3600001
refused "$range" --largest-reward 0
refused "$range" --largest-reward 100000001
refused "$range" --wrong-codes 0
refused "$range" --wrong-codes 1001
refused "$range" --new-profiles 0
refused "$range" --new-profiles 100001
refused "$range" --port 65536

# The budget's range starts at the largest reward, whichever of the two is given first.
readonly budget="--daily-rewards takes a number from --largest-reward"
refused "$budget (20000) to 100000000" --daily-rewards 0
refused "$budget (20000) to 100000000" --daily-rewards 19999
refused "$budget (20000) to 100000000" --daily-rewards 100000001
refused "$budget (20000) to 100000000" --daily-rewards many
refused "$budget (30000) to 100000000" --daily-rewards 25000 --largest-reward 30000
refused "$budget (30000) to 100000000" --largest-reward 30000 --daily-rewards 29999

if [[ $failures -ne 0 ]]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "passed"
