#!/usr/bin/env bash
# Sets up and builds Brassola if needed, then starts the game.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/tools/setup.sh" "$top/build"
exec "$top/build/app/brassola"
