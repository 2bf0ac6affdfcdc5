#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Catalogue load: 10,000 documents from the CouchDB-compatible server until the app's list holds
# them, against curl fetching the same pages over one connection. Median of 5 runs each.
set -euo pipefail
build=${SONAVIA_BUILD_DIR:?}
couch=${SONAVIA_TEST_COUCHDB_URL:?run through scripts/bench}
db=bench_catalogue
count=10000

curl -s -X PUT "$couch/$db" >/dev/null
python3 - "$couch/$db" "$count" <<'PY'
import json, sys, urllib.request
url, count = sys.argv[1], int(sys.argv[2])
docs = [{"_id": "sound-%06d" % i, "id": "s%d" % i, "Name": "Sound Number %d" % i} for i in range(count)]
for start in range(0, count, 5000):
    body = json.dumps({"docs": docs[start:start + 5000]}).encode()
    urllib.request.urlopen(urllib.request.Request(url + "/_bulk_docs", body, {"Content-Type": "application/json"})).read()
# The page addresses the app asks for, for curl to fetch the same.
pages, last = [], None
while True:
    q = "include_docs=true&limit=1000"
    if last is not None:
        q += "&startkey=" + urllib.parse.quote(json.dumps(last), safe="") + "&skip=1"
    pages.append(url + "/_all_docs?" + q)
    rows = json.load(urllib.request.urlopen(pages[-1]))["rows"]
    if len(rows) < 1000:
        break
    last = rows[-1]["id"]
open("/tmp/sonavia-bench-pages.txt", "w").write("\n".join(pages) + "\n")
PY

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mapfile -t pages < /tmp/sonavia-bench-pages.txt
app_ms=$(for _ in 1 2 3 4 5; do "$build/bench/bench_catalogue" "couchdb+${couch}/$db" "$count"; done | median)
curl_ms=$(for _ in 1 2 3 4 5; do
  s=$(date +%s%N); curl -s -H 'Accept: application/json' "${pages[@]}" >/dev/null; e=$(date +%s%N)
  echo $(( (e - s) / 1000000 ))
done | median)
echo "catalogue: app ${app_ms} ms, curl ${curl_ms} ms for ${#pages[@]} pages of $count documents"
awk -v a="$app_ms" -v c="$curl_ms" 'BEGIN { printf "ratio: %.2f (goal <= 1.5)\n", a / (c > 0 ? c : 1) }'
