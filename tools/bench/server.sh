#!/usr/bin/env bash
# Measures the server's CPU and memory beside a bare npm relay. Takes about two minutes.
source "$(dirname "$0")/../../scripts/common.sh"

install_dependencies
build default vendaro-server >&2
ctest --test-dir "$root/build/tests/interop" --quiet --tests-regex '^Interop.InstallPeers$'

ulimit -n 12000
NODE_PATH=$root/build/tests/interop/node_modules \
    node "$root/tools/bench/server_load/load.js" "$root/build/bin/vendaro-server"
