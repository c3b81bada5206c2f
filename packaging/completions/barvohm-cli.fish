# fish completion of barvohm-cli: its commands, their options, the series and the colour names.
set -l commands value bands nearest smd combine part bom photo
set -l series E3 E6 E12 E24 E48 E96 E192
set -l colours black brown red orange yellow green blue violet grey gray white gold silver

complete -c barvohm-cli -f
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -l json -d 'One JSON object per input'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -l czech -d 'Colours as the window describes them'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -l separator -x -a ', .' -d 'The decimal separator'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'The version'
complete -c barvohm-cli -l help -d 'Help'

complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a value -d 'The bands of a typed value'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a bands -d 'What the colours of the bands show'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a nearest -d 'The nearest standard values'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a smd -d 'The value of an SMD code'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a combine -d 'Combinations of standard resistors'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a part -d "A parts list's value field"
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a bom -d 'The resistors of a CSV parts list'
complete -c barvohm-cli -n "not __fish_seen_subcommand_from $commands" -a photo -d 'The colour codes read from photos'
complete -c barvohm-cli -n "__fish_seen_subcommand_from photo" -F

complete -c barvohm-cli -n "__fish_seen_subcommand_from value" -l bands -x -a '4 5' -d 'Band count'
complete -c barvohm-cli -n "__fish_seen_subcommand_from value" -l tolerance -x -a '10% 5% 1% 2% 0.5% 0.25% 0.1% silver gold brown red green blue violet' -d 'Tolerance'
complete -c barvohm-cli -n "__fish_seen_subcommand_from value" -l smd -d 'The SMD codes of the value'
complete -c barvohm-cli -n "__fish_seen_subcommand_from bands" -a "$colours"
complete -c barvohm-cli -n "__fish_seen_subcommand_from bands" -l bands -x -a '3 4 5 6' -d 'Band count'
complete -c barvohm-cli -n "__fish_seen_subcommand_from nearest combine bom" -l series -x -a "$series" -d 'Series'
complete -c barvohm-cli -n "__fish_seen_subcommand_from combine" -l max -x -a '1 2 3' -d 'The most resistors'
complete -c barvohm-cli -n "__fish_seen_subcommand_from combine" -l series-only -d 'Resistors in series only'
complete -c barvohm-cli -n "__fish_seen_subcommand_from combine" -l parallel-only -d 'Resistors in parallel only'
complete -c barvohm-cli -n "__fish_seen_subcommand_from bom" -F
complete -c barvohm-cli -n "__fish_seen_subcommand_from bom" -l value-column -x -d 'The value column'
complete -c barvohm-cli -n "__fish_seen_subcommand_from bom" -l designator-column -x -d 'The designator column'
