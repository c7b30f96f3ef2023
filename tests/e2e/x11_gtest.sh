#!/usr/bin/env bash
# Runs a test program of widgets on a private X server, through the X11
# platform, for what the offscreen platform cannot show.
# Usage: x11_gtest.sh <test program> [gtest arguments...]
source "$(dirname "$0")/xsession.sh"
"$@" || fail "$(basename "$1") failed"
