#!/usr/bin/env bash
# Run under unshare --mount: makes every folder on the way to PATH one that
# USER may pass, then runs COMMAND. A folder USER may not pass (a clone
# under /root, say) is covered, in this mount namespace only, by an empty
# one it may pass (a tmpfs of mode 711) that holds just the next folder on
# the way, bound from the original; outside, nothing changes.
#   open_the_way.sh USER PATH SCRATCH COMMAND...
set -euo pipefail
user=$1 target=$2 scratch=$3
shift 3
mount --make-rprivate /
IFS=/ read -ra parts <<<"${target#/}"
path=
for ((i = 0; i < ${#parts[@]} - 1; ++i)); do
  path=$path/${parts[i]}
  setpriv --reuid="$user" --regid="$user" --init-groups test -x "$path" && continue
  original=$(mktemp -d "$scratch/way.XXXXXX")
  mount --rbind "$path" "$original"
  mount -t tmpfs -o mode=711 tmpfs "$path"
  next=${parts[i + 1]}
  if [ -d "$original/$next" ]; then mkdir "$path/$next"; else touch "$path/$next"; fi
  mount --rbind "$original/$next" "$path/$next"
done
exec "$@"
