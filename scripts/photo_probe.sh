# Builds the photo reader's probe optimised in build/photo and sets $probe to it; sourced by the
# photo scripts.
source scripts/fail_loudly.sh
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PHOTO_PACKAGES[@]}"
cmake -S . -B build/photo -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARVOHM_TOOLS=ON >/dev/null
cmake --build build/photo --target barvohm-vision-probe -j2 >/dev/null
# shellcheck disable=SC2034 # read by the scripts that source this one
probe=build/photo/vision/barvohm-vision-probe
