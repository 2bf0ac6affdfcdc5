#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch to the list of sounds filled: with the catalogue server stopped and the grid filled from
# the kept copy, against the server up and nothing kept (the list filled by the server's answer).
# A CouchDB catalogue of 300 sounds; the app tells when its list is first filled
# (SONAVIA_QUIT_AFTER_CATALOGUE) and quits. The two run in turns, BENCH_REPEAT pairs (default 10);
# the ratio is the median of the pairs' ratios. Goal: at most 1.1.
set -euo pipefail
source "$(dirname "$0")/lib/cpu.sh"
build=${SONAVIA_BUILD_DIR:?}
couch=${SONAVIA_TEST_COUCHDB_URL:?run through scripts/bench}
export QT_QPA_PLATFORM=offscreen SONAVIA_QUIT_AFTER_CATALOGUE=1
pairs=${BENCH_REPEAT:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settings=$work/settings.ini
printf '[General]\nOnBoaerding=false\n' >"$settings"
db=bench_offline_launch
curl -s -X PUT "$couch/$db" >/dev/null
python3 - "$couch/$db" <<'PY'
import json, sys, urllib.request
docs = [{"id": "s%d" % i, "Name": "Sound Number %d" % i} for i in range(300)]
urllib.request.urlopen(urllib.request.Request(sys.argv[1] + "/_bulk_docs", json.dumps({"docs": docs}).encode(),
                                              {"Content-Type": "application/json"})).read()
PY
closed_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

time_ms() { # cache-folder catalogue-address -> ms from exec to the list filled
  local s e
  s=$(date +%s%N)
  XDG_CACHE_HOME=$1 "$build/src/sonavia" --settings "$settings" --catalogue "couchdb+$2" --couchdb-database "$db" \
    --sound-base "http://127.0.0.1:$closed_port/" >"$work/out.log" 2>&1 || true
  e=$(sed -n 's/^catalogue shown at \([0-9]*\) ns$/\1/p' "$work/out.log")
  [ -n "$e" ] || { echo "offline_launch: the list was never filled" >&2; tail -5 "$work/out.log" >&2; return 1; }
  echo $(((e - s) / 1000000))
}

# The kept copy: one launch with the server up fills it. The address differs from the one the
# offline runs use only in the port, so it is kept under the offline address's name by hand.
mkdir -p "$work/kept"
time_ms "$work/kept" "$couch" >/dev/null
python3 - "$work/kept/sonavia" "$couch" "http://127.0.0.1:$closed_port" <<'PY'
import glob, hashlib, json, os, sys
folder, up, down = sys.argv[1:]
path, = glob.glob(os.path.join(folder, "catalogue-*.json"))
kept = json.load(open(path))
kept["source"] = kept["source"].replace(up, down)
os.remove(path)
name = "catalogue-" + hashlib.sha256(kept["source"].encode()).hexdigest()[:16] + ".json"
json.dump(kept, open(os.path.join(folder, name), "w"))
PY
offline=() online=() ratios=()
for _ in $(seq "$pairs"); do
  a=$(time_ms "$work/kept" "http://127.0.0.1:$closed_port")
  rm -rf "$work/fresh"
  b=$(time_ms "$work/fresh" "$couch")
  offline+=("$a") online+=("$b") ratios+=("$(ratio "$a" "$b")")
done
echo "offline_launch: server down, kept copy $(spread "${offline[@]}") ms; server up, nothing kept $(spread "${online[@]}") ms"
echo "pair ratios: $(spread "${ratios[@]}")"
echo "ratio: $(median "${ratios[@]}") (goal <= 1.1)"
