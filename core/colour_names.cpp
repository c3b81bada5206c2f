/*
 * Pairs each English colour name with its entry in the Czech band tables. Gold and silver come
 * from the tolerance table, where silver stands first, hence the indexes 1 and 0.
 */
#include "colour_names.h"

#include "band_tables.h"

namespace barvohm {

const std::array<NamedColour, kCodeColourCount>& codeColours() {
    static const std::array<NamedColour, kCodeColourCount> table = {{
        {"black", NomChiffre[0]},
        {"brown", NomChiffre[1]},
        {"red", NomChiffre[2]},
        {"orange", NomChiffre[3]},
        {"yellow", NomChiffre[4]},
        {"green", NomChiffre[5]},
        {"blue", NomChiffre[6]},
        {"violet", NomChiffre[7]},
        {"grey", NomChiffre[8]},
        {"white", NomChiffre[9]},
        {"gold", NomToler[1]},
        {"silver", NomToler[0]},
    }};
    return table;
}

}  // namespace barvohm
