# Checks the swatches that the window shows, from pictures of it. To be sourced after
# scripts/virtual_display.sh; each function says what failed before it returns a failure.

# Count and mean column of each colour's pixels in the picture $1, as "count mean" lines in the
# order of the colours $2; fails, saying so, when the picture cannot be read.
colour_columns() {
    local pixels
    if ! pixels=$(convert "$1" -depth 8 txt:-); then
        echo "convert could not read the picture $1" >&2
        return 1
    fi
    awk -v wanted="$2" '
        BEGIN { n = split(wanted, colours, " ") }
        NR > 1 { split($1, xy, ","); count[$3]++; sum[$3] += xy[1] }
        END { for (i = 1; i <= n; i++) { c = "#" colours[i]; printf "%d %d\n", count[c], count[c] ? sum[c] / count[c] : -1 } }' \
        <<<"$pixels"
}

# Waits up to five seconds for the first of the colours $2 to show in the window, then checks
# that each of them covers a swatch, from left to right, and that the colour $3 covers none;
# pictures go to the folder $1. Says FAIL and returns 1 for each colour that is wrong.
expect_swatches() {
    local folder=$1 expected=$2 gone=$3 after found
    for _ in $(seq 50); do
        capture_window "$folder/after.png"
        after=$(colour_columns "$folder/after.png" "$expected $gone")
        mapfile -t found <<<"$after"
        [ "${found[0]%% *}" -gt 0 ] && break
        sleep 0.1
    done
    local status=0 previous_column=-1 index=0 colour count column
    for colour in $expected; do
        read -r count column <<<"${found[$index]}"
        if [ "$count" -lt 150 ]; then
            echo "FAIL: #$colour covers $count pixels, not a swatch"
            status=1
        elif [ "$column" -le "$previous_column" ]; then
            echo "FAIL: the #$colour swatch is not right of the one before it"
            status=1
        fi
        previous_column=$column
        index=$((index + 1))
    done
    # A few pixels of it may be the edges of black text on another colour.
    read -r count _ <<<"${found[$index]}"
    if [ "$count" -ge 150 ]; then
        echo "FAIL: a #$gone swatch is still shown"
        status=1
    fi
    return "$status"
}
