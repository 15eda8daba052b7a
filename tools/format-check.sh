#!/usr/bin/env bash
# Fails when any committed C++ line differs from what the committed
# .clang-format makes of it (tools/setup.sh installs clang-format).
# Mend a file it names with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# The packed Unicode table is generated; its generator owns its layout.
git ls-files -z '*.h' '*.cpp' ':!quon/text/UnicodeTableData.cpp' | xargs -0 clang-format --dry-run -Werror
