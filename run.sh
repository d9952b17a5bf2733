#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the default data root.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display. Start the program with QT_QPA_PLATFORM=offscreen ./run.sh," >&2
  echo "or under a virtual display: xvfb-run ./run.sh" >&2
  exit 1
fi
exec ./build/soccer/main/vxsoc "$@"
