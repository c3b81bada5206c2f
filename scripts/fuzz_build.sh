# How the fuzzers are built, for scripts/fuzz.sh and scripts/test.sh: with clang, libFuzzer's
# coverage, AddressSanitizer and UndefinedBehaviorSanitizer, into build/fuzz, and without the
# window, which no fuzzer drives. To be sourced.

configure_fuzz_build() {
    CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBARVOHM_TESTS=OFF -DBARVOHM_FUZZ=ON -DBARVOHM_WINDOW=OFF -DBARVOHM_WERROR=ON \
        -DCMAKE_CXX_FLAGS='-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer'
}
