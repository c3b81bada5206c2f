# To be sourced after "set -euo pipefail": a command that fails and so ends the script, in a
# function or a $(...) too, says which command it was and where, before the script ends.
set -E
trap 'echo "FAILED: ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND (status $?)" >&2' ERR
