# The medians and spreads of a benchmark's figures, for the benchmark
# scripts to source: $results holds a line a start, "SIDE FIGURE... RUN",
# with "-" for a figure that was not taken.

median() { # side column
  awk -v side="$1" -v col="$2" '$1 == side && $col != "-" { print $col }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { if (!NR) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Lowest to highest.
spread() { # side column
  awk -v side="$1" -v col="$2" '$1 == side && $col != "-" { print $col }' "$results" | sort -g | sed -n '1p;$p' |
    paste -sd'-'
}

# Starts each side of $sides RUNS times, in turn (the side that goes first
# takes turns from run to run), through the caller's start SIDE, which
# prints that start's figures; each start goes to $results and, under a
# header of the figures' names, to the output.
bench_alternate() { # runs figure-name...
  local runs=$1 i side figures
  shift
  printf '%-8s %4s' side run
  printf ' %14s' "$@"
  echo
  for ((i = 1; i <= runs; ++i)); do
    local order=("${sides[@]:(i - 1) % ${#sides[@]}}" "${sides[@]:0:(i - 1) % ${#sides[@]}}")
    for side in "${order[@]}"; do
      figures=$(start "$side")
      echo "$side $figures $i" >>"$results"
      printf '%-8s %4d' "$side" "$i"
      printf ' %14s' $figures
      echo
    done
  done
}

# Per figure (NAME:COLUMN of $results) each side's median and spread, and
# the ratio of its median to the REFERENCE side's.
bench_summary() { # reference name:column...
  local reference=$1 metric side
  shift
  printf '%-16s %8s %12s %20s %14s\n' figure side median spread "/ $reference"
  for metric in "$@"; do
    for side in "${sides[@]}"; do
      printf '%-16s %8s %12s %20s %14s\n' "${metric%%:*}" "$side" "$(median "$side" "${metric##*:}")" \
        "$(spread "$side" "${metric##*:}")" \
        "$(awk -v n="$(median "$side" "${metric##*:}")" -v d="$(median "$reference" "${metric##*:}")" \
          'BEGIN { printf "%.3f", n / d }')"
    done
  done
}
