# build_debian_packages OUTPUT_DIRECTORY: dpkg-buildpackage makes Barvohm's source package and
# binary packages from debian/ into OUTPUT_DIRECTORY (emptied first), with its .changes and
# .buildinfo; sets CHANGES to the .changes file's path. To be sourced, from the repository's root.
#
# The package is built from a copy of the files that git has or would add, so that no build tree
# of the work tree goes into the source package, in a folder that stays the same from one build to
# the next. CMAKE_CXX_COMPILER_LAUNCHER in the environment (ccache, say) reaches the build. The
# copy's modes are those of a checkout under umask 022 and its times the changelog's, whatever the
# caller's umask and the checkout's time.
build_debian_packages() {
    local output=$1
    local version architecture epoch sources log start file
    version=$(dpkg-parsechangelog --show-field Version)
    architecture=$(dpkg-architecture --query DEB_HOST_ARCH)
    epoch=$(dpkg-parsechangelog --show-field Timestamp)
    sources=build/package-sources/barvohm-$version
    rm -rf "$output" build/package-sources
    mkdir -p "$output" "$sources"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --create --null --files-from=- | tar --extract --directory="$sources"
    chmod -R u=rwX,go=rX "$sources"
    find "$sources" -exec touch --no-dereference --date="@$epoch" {} +

    if ! (cd "$sources" && dpkg-checkbuilddeps) >/dev/null 2>&1; then
        if [ "$(id -u)" -ne 0 ] || [ -n "${BARVOHM_NO_INSTALL:-}" ]; then
            (cd "$sources" && dpkg-checkbuilddeps) || true
            echo "Missing build dependencies; run: sudo apt-get build-dep ./" >&2
            return 1
        fi
        DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
            "./$sources" >/dev/null
    fi

    log=$output/dpkg-buildpackage.log
    start=$SECONDS
    if ! (cd "$sources" && nice -n 5 dpkg-buildpackage --no-sign -j2) >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "dpkg-buildpackage failed; its log: $log" >&2
        return 1
    fi
    echo "dpkg-buildpackage (umask $(umask), TZ=${TZ:-unset}): $((SECONDS - start)) s"
    CHANGES=build/package-sources/barvohm_${version}_$architecture.changes
    for file in $(dcmd "$CHANGES"); do
        mv "$file" "$output/"
    done
    CHANGES=$output/$(basename "$CHANGES")
}
