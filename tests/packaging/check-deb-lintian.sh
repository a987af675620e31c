#!/bin/bash
# Runs lintian on the Debian package: any error fails; warnings are printed for the reader.
set -euo pipefail
deb=$1

# Following the symbolic link keeps lintian's reports under the package's real file name.
lintian --fail-on error --display-info --tag-display-limit 0 "$(readlink -f "$deb")"
