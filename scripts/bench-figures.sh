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
