# bash completion of barvohm-cli: its commands, their options, the series and the colour names.
# Offers those of the words that start with the word being completed.
_barvohm_cli_offer() {
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$cur")
}

_barvohm_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="value bands nearest smd combine part bom photo"
    local series="E3 E6 E12 E24 E48 E96 E192"
    local colours="black brown red orange yellow green blue violet grey gray white gold silver"
    local global="--json --czech --separator --help --version"

    case $prev in
        --separator)
            _barvohm_cli_offer ", ."
            return
            ;;
        --series)
            _barvohm_cli_offer "$series"
            return
            ;;
        --tolerance)
            _barvohm_cli_offer "10% 5% 1% 2% 0.5% 0.25% 0.1% silver gold brown red green blue violet"
            return
            ;;
        --max)
            _barvohm_cli_offer "1 2 3"
            return
            ;;
        --value-column | --designator-column)
            return
            ;;
    esac

    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --separator) ((i++)) ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    case $command in
        "")
            _barvohm_cli_offer "$commands $global"
            ;;
        value)
            [[ $prev == --bands ]] && _barvohm_cli_offer "4 5" && return
            _barvohm_cli_offer "--bands --tolerance --smd --help"
            ;;
        bands)
            [[ $prev == --bands ]] && _barvohm_cli_offer "3 4 5 6" && return
            _barvohm_cli_offer "$colours --bands --help"
            ;;
        nearest)
            _barvohm_cli_offer "--series --help"
            ;;
        combine)
            _barvohm_cli_offer "--series --max --series-only --parallel-only --help"
            ;;
        bom)
            if [[ $cur == -* ]]; then
                _barvohm_cli_offer "--value-column --designator-column --series --help"
            else
                _filedir
            fi
            ;;
        photo)
            _filedir
            ;;
        smd | part)
            _barvohm_cli_offer "--help"
            ;;
    esac
}
complete -F _barvohm_cli barvohm-cli
