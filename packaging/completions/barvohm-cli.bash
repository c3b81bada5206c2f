# bash completion of barvohm-cli: its commands, their options, the series and the colour names.
_barvohm_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="value bands nearest smd combine part bom"
    local series="E3 E6 E12 E24 E48 E96 E192"
    local colours="black brown red orange yellow green blue violet grey gray white gold silver"
    local global="--json --czech --separator --help --version"

    case $prev in
        --separator)
            COMPREPLY=($(compgen -W ", ." -- "$cur"))
            return
            ;;
        --series)
            COMPREPLY=($(compgen -W "$series" -- "$cur"))
            return
            ;;
        --tolerance)
            COMPREPLY=($(compgen -W "10% 5% 1% 2% 0.5% 0.25% 0.1% silver gold brown red green blue violet" -- "$cur"))
            return
            ;;
        --max)
            COMPREPLY=($(compgen -W "1 2 3" -- "$cur"))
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
            COMPREPLY=($(compgen -W "$commands $global" -- "$cur"))
            ;;
        value)
            [[ $prev == --bands ]] && COMPREPLY=($(compgen -W "4 5" -- "$cur")) && return
            COMPREPLY=($(compgen -W "--bands --tolerance --smd --help" -- "$cur"))
            ;;
        bands)
            [[ $prev == --bands ]] && COMPREPLY=($(compgen -W "3 4 5 6" -- "$cur")) && return
            COMPREPLY=($(compgen -W "$colours --bands --help" -- "$cur"))
            ;;
        nearest)
            COMPREPLY=($(compgen -W "--series --help" -- "$cur"))
            ;;
        combine)
            COMPREPLY=($(compgen -W "--series --max --series-only --parallel-only --help" -- "$cur"))
            ;;
        bom)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--value-column --designator-column --series --help" -- "$cur"))
            else
                _filedir
            fi
            ;;
        smd | part)
            COMPREPLY=($(compgen -W "--help" -- "$cur"))
            ;;
    esac
}
complete -F _barvohm_cli barvohm-cli
