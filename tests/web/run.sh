#!/usr/bin/env bash
# The page's tests in Chromium and Firefox ESR, headless, and in WebKitGTK under
# an X server of its own (Xvfb, started by the tests: no display is needed):
# installs the three drivers from package-lock.json and runs tests/web with
# node's test runner against build-web/kolbrin.html (scripts/web.sh makes it)
# and the plain build's render-run (KOLBRIN_RENDER_RUN, else
# build/tools/render-run). A failing test leaves the browser's screenshot in
# build-web/browser-test-failures.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/install-deps.sh browsers
[ -f build-web/kolbrin.html ] || { echo "run.sh: no build-web/kolbrin.html; run scripts/web.sh first" >&2; exit 2; }
export KOLBRIN_RENDER_RUN=${KOLBRIN_RENDER_RUN:-$PWD/build/tools/render-run}
[ -x "$KOLBRIN_RENDER_RUN" ] || { echo "run.sh: no render-run at $KOLBRIN_RENDER_RUN" >&2; exit 2; }

npm ci --no-audit --no-fund
rm -rf build-web/browser-test-failures
node --test tests/web/*.test.mjs
