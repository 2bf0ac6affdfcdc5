# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that weigh a running process: CPU time and wake-ups of all its
# threads, read from /proc. Sums are printed with "%.0f": mawk's printf "%d" caps at 2^31 - 1,
# so a process past 2.1 s of CPU would read as using none.

threads() { # pid -> one line per thread: "TID NS WAKEUPS"
  local t ns _ key value w
  for t in /proc/"$1"/task/*; do
    read -r ns _ <"$t/schedstat" 2>/dev/null || continue
    w=0
    while read -r key value; do
      case $key in voluntary_ctxt_switches:|nonvoluntary_ctxt_switches:) w=$((w + value)) ;; esac
    done <"$t/status" 2>/dev/null || true
    echo "${t##*/} $ns $w"
  done
}

# pid seconds -> "NS WAKEUPS" used by the process over the next SECONDS. Counted per thread:
# a thread that ends meanwhile (an idle pool thread expiring) takes its earlier time with it,
# which a sum over the threads alive at each end would count as negative.
weigh() {
  local before after
  before=$(threads "$1")
  sleep "$2"
  after=$(threads "$1")
  kill -0 "$1" 2>/dev/null || { echo "process $1 ended while it was weighed" >&2; return 1; }
  awk 'NR == FNR { ns[$1] = $2; w[$1] = $3; next }
       { dn += $2 - ns[$1]; dw += $3 - w[$1] }
       END { printf "%.0f %.0f\n", dn, dw }' <(echo "$before") <(echo "$after")
}

# pid seconds -> one line per thread that ran over the next SECONDS: "name: X ms, N wake-ups",
# busiest first. For telling which thread of a process the time goes to.
weigh_threads() {
  local before after
  before=$(threads "$1")
  sleep "$2"
  after=$(threads "$1")
  awk 'NR == FNR { ns[$1] = $2; w[$1] = $3; next }
       ($1 in ns) && ($2 > ns[$1] || $3 > w[$1]) { printf "%.0f %.0f %s\n", $2 - ns[$1], $3 - w[$1], $1 }' <(echo "$before") <(echo "$after") |
    sort -rn | while read -r dn dw tid; do
      printf '  %s: %.1f ms, %s wake-ups\n' "$(cat /proc/"$1"/task/"$tid"/comm 2>/dev/null || echo "$tid")" \
        "$(awk -v n="$dn" 'BEGIN { print n / 1e6 }')" "$dw"
    done
}

ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }'; }
# numbers... -> "min-max (median)"
spread() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%s-%s (median %s)", a[1], a[NR], m }'; }
# numbers... -> the middle one (the mean of the two middle ones of an even count: taking the lower
# one alone would flatter every ratio measured an even number of times)
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
