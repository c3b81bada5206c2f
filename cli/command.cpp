/*
 * Asks the parser whether this subcommand was given, and registers a --bands option that accepts
 * only the listed counts.
 */
#include "command.h"

#include <CLI/App.hpp>

namespace barvohm::cli {

bool Command::chosen() const {
    return subcommand_->parsed();
}

CLI::Option* Command::addBandCountOption(int& bandCount, const std::string& description,
                                         const std::vector<int>& counts) {
    return subcommand_->add_option("--bands", bandCount, description)->check(CLI::IsMember(counts));
}

}  // namespace barvohm::cli
