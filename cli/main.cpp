// barvohm-cli: the calculator of the Barvohm window on the command line.
#include <iostream>

#include "program.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Output is written as a whole at the end or when the buffer fills, not before each line read.
    std::cin.tie(nullptr);
    return barvohm::cli::runProgram(argc, argv, std::cin, std::cout, std::cerr);
}
