# Sourced by the benchmarks that weigh a running process: CPU time and wake-ups of all its
# threads, read from /proc. Sums are kept in bash's 64-bit integers (mawk's printf "%d" caps at
# 2^31 - 1, so a process past 2.1 s of CPU would read as using none).

run_ns() { # pid -> nanoseconds on CPU so far, all its threads (0 once it has gone)
  local sum=0 ns _ f
  for f in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$f" 2>/dev/null || continue
    sum=$((sum + ns))
  done
  echo "$sum"
}

wakeups() { # pid -> context switches so far, all its threads: how often it was woken
  local sum=0 key value f
  for f in /proc/"$1"/task/*/status; do
    while read -r key value; do
      case $key in voluntary_ctxt_switches:|nonvoluntary_ctxt_switches:) sum=$((sum + value)) ;; esac
    done <"$f" 2>/dev/null || true
  done
  echo "$sum"
}

# pid seconds -> "NS WAKEUPS" used by the process over the next SECONDS
weigh() {
  local ns0 w0 ns1 w1
  ns0=$(run_ns "$1"); w0=$(wakeups "$1")
  sleep "$2"
  ns1=$(run_ns "$1"); w1=$(wakeups "$1")
  kill -0 "$1" 2>/dev/null || { echo "process $1 ended while it was weighed" >&2; return 1; }
  echo "$((ns1 - ns0)) $((w1 - w0))"
}

ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }'; }
# numbers... -> "min-max (median)"
spread() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { printf "%s-%s (median %s)", a[1], a[NR], a[int((NR + 1) / 2)] }'; }
