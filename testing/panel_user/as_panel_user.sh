#!/usr/bin/env bash
# Runs a command as a panel runs it: as an unprivileged user, so with the
# browser engine's sandbox on, with HOME, TMPDIR and XDG_RUNTIME_DIR in a
# scratch folder of its own that is removed afterwards.
#   as_panel_user.sh [NAME=VALUE...] COMMAND [ARGUMENT...]
# The environment is only these, PATH, LANG and the NAME=VALUE pairs given
# (QT_QPA_PLATFORM is offscreen unless given). As root the command runs as
# the system user quorant-test, created when missing; as anyone else, as
# that user itself. A command below a folder that user may not pass is
# reached through a mount namespace of its own (open_the_way.sh). The
# command's exit code is this script's.
set -euo pipefail
user=quorant-test

if [ "$(id -u)" -eq 0 ]; then
  # Several tests may start at once: one of them creates the user.
  flock "${BASH_SOURCE[0]}" sh -c "id -u $user >/dev/null 2>&1 ||
    useradd --system --user-group --home-dir /nonexistent --no-create-home --shell /usr/sbin/nologin $user"
  as=(setpriv --reuid="$user" --regid="$user" --init-groups --inh-caps=-all)
else
  user=$(id -un)
  as=()
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-panel-user.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 711 "$scratch"
own=$scratch/own
mkdir -m 700 "$own" "$own/runtime" "$own/home" "$own/tmp"
[ ${#as[@]} -eq 0 ] || chown -R "$user:" "$own"

environment=(PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 HOME="$own/home" TMPDIR="$own/tmp"
  XDG_RUNTIME_DIR="$own/runtime" QT_QPA_PLATFORM=offscreen)
while [ $# -gt 0 ] && [[ $1 == [A-Za-z_]*=* ]]; do
  environment+=("$1")
  shift
done

[[ $1 != */* ]] || set -- "$(realpath "$1")" "${@:2}"
# A build tree below a folder the user may not pass (a clone under /root)
# is reached through a mount namespace of the command's own.
if [ ${#as[@]} -gt 0 ] && ! "${as[@]}" test -x "$1"; then
  as=(unshare --mount "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/open_the_way.sh" "$user" "$1" "$scratch" "${as[@]}")
fi

cd "$own/home"
status=0
"${as[@]}" env -i "${environment[@]}" "$@" || status=$?
exit "$status"
