#!/usr/bin/env bash
# The server refuses, at start, a daily budget of rewards that the largest reward cannot fit in,
# whatever the order of the options, and says why.
# Usage: daily_budget_test.sh SERVER_PROGRAM
set -euo pipefail
readonly server=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# refused OPTION...: whether the server ends at once with the reason, and never listens.
refused() {
    local status=0 pid
    "$server" --port 0 --data-dir "$scratch" "$@" >"$scratch/out" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        if grep -q "listening on" "$scratch/out"; then
            kill "$pid"
            break
        fi
        sleep 0.1
    done
    wait "$pid" || status=$?
    if [[ $status -ne 2 ]] || ! grep -q -- "--daily-rewards takes at least --largest-reward" "$scratch/out"; then
        echo "FAILED: $* was not refused as it should be (status $status):" >&2
        cat "$scratch/out" >&2
        exit 1
    fi
}

refused --daily-rewards 0
refused --daily-rewards 19999
refused --daily-rewards 25000 --largest-reward 30000
refused --largest-reward 30000 --daily-rewards 29999
echo "passed"
