# The figures of a benchmark's results file, sourced by the benchmark
# scripts: $results has a line per start, "SIDE FIGURE... RUN".

median() { # side column
  awk -v side="$1" -v col="$2" '$1 == side { print $col }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
spread() { # side column
  awk -v side="$1" -v col="$2" '$1 == side { print $col }' "$results" | sort -g | sed -n '1p;$p' | paste -sd'-'
}
