#!/usr/bin/env bash
# Runs a command as a fresh machine would: with an empty home folder and a
# temp folder of its own, both made for this run and removed after it, and
# without the desktop session's runtime, config and cache folders or its
# sound server. The data steps run this way in CTest, so a generator whose
# output depends on what an earlier run left in the home folder, in /tmp or
# in a running session fails on a used machine too, not only on a new one.
# A command that leaves anything in the home folder fails as well: what it
# wrote there would change the next run on the same machine.
set -euo pipefail
base="$(mktemp -d "${TMPDIR:-/tmp}/fresh-home.XXXXXX")"
trap 'rm -rf "$base"' EXIT
mkdir "$base/home" "$base/tmp"
status=0
env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
  -u PULSE_SERVER -u PULSE_RUNTIME_PATH -u PULSE_COOKIE -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY \
  HOME="$base/home" TMPDIR="$base/tmp" "$@" || status=$?
left="$(cd "$base/home" && find . -mindepth 1 | sort)"
if [[ -n "$left" ]]; then
  echo "the command left files in its fresh home folder (it would change the next run):" >&2
  echo "$left" >&2
  [[ $status -ne 0 ]] || status=1
fi
exit "$status"
