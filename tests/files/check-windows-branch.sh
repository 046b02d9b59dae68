#!/usr/bin/env bash
# Compiles the files library's Windows branch and its shared part with MinGW-w64 (syntax and types
# only). Skips when the cross compiler is missing, except under CI, where that is a failure.
set -euo pipefail
root=$1
compiler=x86_64-w64-mingw32-g++
if ! command -v "$compiler" >/dev/null; then
    if [[ "${CI:-}" == true ]]; then
        echo "FAIL: $compiler is missing (package g++-mingw-w64-x86-64)" >&2
        exit 1
    fi
    echo "SKIP: $compiler is missing (package g++-mingw-w64-x86-64)"
    exit 77
fi
for source in files/WindowsReplace.cpp files/SafeReplace.cpp; do
    "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I"$root" "$root/$source"
    echo "compiled for Windows: $source"
done
