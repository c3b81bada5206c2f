#!/usr/bin/env bash
# The built barvohm-cli as a shell sees it: exit statuses, standard streams that are pipes, closed
# or full, bytes that are not text, and every JSON record checked against the published schema.
# Usage: program_test.sh PROGRAM SCHEMA VERSION MANUAL_PAGE SOURCE_DIRECTORY
set -uo pipefail
program=$1
schema=$2
version=$3
manual=$4
sources=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}
# expect_status STATUS COMMAND...: runs the command and compares its exit status.
expect_status() {
    local expected=$1
    shift
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" = "$expected" ] || fail "$* exited with $got, not $expected: $(cat "$work/err")"
}

expect_status 0 "$program" value 4,7K
expect_status 1 "$program" value 100M
[ "$(cat "$work/err")" = " Maximum 99 MOhm " ] || fail "the refusal's message: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "a refused single value wrote to standard output"
expect_status 2 "$program" value
expect_status 2 "$program" colour red
expect_status 0 "$program" --help
[ "$("$program" --version)" = "barvohm-cli $version" ] || fail "--version: $("$program" --version)"

# The locale's decimal separator: the point in C, the comma in Czech, U+066B in Pashto; the
# locales are compiled here, so that the machine needs none installed.
[ "$(LC_ALL=C "$program" value 4,7K | cut -f2)" = "4.7 K" ] || fail "the C locale's separator"
locales=$work/locales
mkdir "$locales"
localedef -i cs_CZ -f UTF-8 "$locales/cs_CZ.UTF-8" >/dev/null 2>&1
localedef -i ps_AF -f UTF-8 "$locales/ps_AF.UTF-8" >/dev/null 2>&1
czech=$(LOCPATH=$locales LC_ALL=cs_CZ.UTF-8 "$program" value 4.7K | cut -f2)
[ "$czech" = "4,7 K" ] || fail "the Czech locale's separator: $czech"
pashto=$(LOCPATH=$locales LC_ALL=ps_AF.UTF-8 "$program" --json value 4.7K |
    python3 -c 'import json, sys; v = json.load(sys.stdin)["value"]; print(v["text"], v["ohms"])')
[ "$pashto" = "4٫7 K 4700" ] || fail "the Pashto locale's separator: $pashto"

# Batch through pipes: a record per line, in order.
printf '4,7K\nabc\n2M2' | "$program" --separator , value - >"$work/out"
[ "${PIPESTATUS[1]}" = 1 ] || fail "a batch with a refused line did not exit with 1"
[ "$(cut -f2 "$work/out" | tr '\n' '|')" = "4,7 K|Nesprávně zadaná hodnota !!!|2,2 M|" ] ||
    fail "batch records: $(cat "$work/out")"

# A closed or full standard output is an error, not a success.
"$program" value 4K7 >&- 2>"$work/err"
[ $? = 3 ] || fail "a closed standard output did not exit with 3"
grep -q 'cannot write the output' "$work/err" || fail "no message for a closed standard output"
yes 4K7 | head -n 10000 | "$program" value - >/dev/full 2>"$work/err"
[ "${PIPESTATUS[2]}" = 3 ] || fail "a full standard output did not exit with 3"
# A reader that stops early ends the program by SIGPIPE (status 141), not by a crash.
yes 4K7 | head -n 200000 | "$program" value - | head -n 1 >/dev/null
[[ "${PIPESTATUS[2]}" =~ ^(0|141)$ ]] || fail "an early-closing reader gave status ${PIPESTATUS[2]}"
"$program" value - <"$work" 2>"$work/err"
[ $? = 3 ] || fail "a standard input that cannot be read did not exit with 3"

# Bytes that are not text: a NUL byte, a megabyte line, bytes that are not UTF-8.
printf '4,7K\0x\n1K\n' | "$program" --json value - >"$work/nul.jsonl"
[ "$(wc -l <"$work/nul.jsonl")" = 2 ] || fail "a NUL byte changed the number of records"
{
    head -c 1048576 /dev/zero | tr '\0' 7
    printf '\n47\n'
} | "$program" --json value - >"$work/long.jsonl"
[ "$(wc -l <"$work/long.jsonl")" = 2 ] || fail "a megabyte line changed the number of records"
printf '\xff\xfe4K7\nred \xc3 red\n' | "$program" --json value - >"$work/bytes.jsonl"
printf 'yellow violet red gold\n\xffred red red\nred red\n' |
    "$program" --json bands - >"$work/bands.jsonl"

# bom reads no further than it must into a file with no end that is no text.
timeout 20 "$program" bom /dev/zero 2>"$work/err"
[ $? = 1 ] || fail "bom on an endless binary file did not stop with 1"

# Every kind of record against the schema.
{
    "$program" --json --separator , value 4,7K
    "$program" --json value 0.47 --bands 5 --tolerance 1%
    "$program" --json value ""
    "$program" --json bands brown black black silver violet
    "$program" --json bands red red grey gold
    "$program" --json bands brown black black white grey
    "$program" --json bands red red pink gold
    "$program" --json nearest 919 --series E3 --series E192
    "$program" --json nearest 0
    printf '4,7K\n0,09\n100M\nK\n' | "$program" --json value -
    "$program" --json bands red red red
    "$program" --json bands brown black black red brown grey
    printf '472\n0R10\n68B\n97A\n' | "$program" --json smd -
    printf '4,75K\n0\n1000M\n' | "$program" --json --separator , value - --smd
    printf '777\n0\n' | "$program" --json combine - --series E6
    "$program" --json part 4k7
    "$program" --json part "NTC 10k"
    "$program" --json part 1M-DNP
    printf 'Reference;Value;DNP\nR1;10k;\nR2;4k7;DNP\nR3;10kB;\nR4;100M;\n' | "$program" --json bom -
} >"$work/kinds.jsonl"
cat "$work"/*.jsonl >"$work/all.jsonl"
python3 - "$schema" "$work/all.jsonl" <<'PYTHON' || fail "records that break the schema"
import json, sys
import jsonschema
schema = json.load(open(sys.argv[1], encoding="utf-8"))
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)
count = 0
with open(sys.argv[2], encoding="utf-8") as lines:  # not UTF-8: the decoding fails
    for number, line in enumerate(lines, 1):
        for error in validator.iter_errors(json.loads(line)):
            print(f"record {number}: {error.message}")
            sys.exit(1)
        count += 1
if count != 41:
    print(f"{count} records, not 41")
    sys.exit(1)
PYTHON

# The manual page formats without a warning.
warnings=$(groff -k -man -Tutf8 -ww -z "$manual" 2>&1)
[ -z "$warnings" ] || fail "the manual page: $warnings"
# Its date is its sources': SOURCE_DATE_EPOCH where a package build sets it, else the last commit's.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$sources" log -1 --format=%ct 2>/dev/null)}
if [ -n "$epoch" ]; then
    dated=$(sed -n 's/^\.TH [^ ]* 1 "\([^"]*\)".*/\1/p' "$manual")
    [ "$dated" = "$(date -u -d "@$epoch" +%F)" ] || fail "the manual page is dated $dated"
fi
exit "$status"
