// The 103 elements as users read them, masses as printed, in the order they are searched.
#include "chemistry/periodic_table.h"

namespace kalimbra {

namespace {
using enum MassSeparator;
using enum ReplyEnding;
}  // namespace

// Names, symbols and masses are kept letter for letter as users know them ("Oxigene",
// "Rheniunium", "Cufium", "Lw"...), and so are the separators and trailing spaces.
// clang-format off
const std::array<Element, ELEMENT_COUNT> PeriodicTable{{
    {1, "H", "Hydrogene", "1,00797", SpaceCommaSpace, Plain},
    {2, "He", "Helium", "4,0026", SpaceCommaSpace, Plain},
    {3, "Li", "Lithium", "6,939", SpaceCommaSpace, Plain},
    {4, "Be", "Beryllium", "9,0122", SpaceCommaSpace, Plain},
    {5, "B", "Bore", "10,811", SpaceCommaSpace, Plain},
    {6, "C", "Carbone", "12,0111", SpaceCommaSpace, Plain},
    {7, "N", "Azote", "14,0057", SpaceCommaSpace, Plain},
    {8, "O", "Oxigene", "15,9994", SpaceCommaSpace, Plain},
    {9, "F", "Fluor", "18,9984", SpaceCommaSpace, Plain},
    {10, "Ne", "Neon", "20,183", SpaceCommaSpace, Plain},
    {11, "Na", "Sodium", "22,9886", SpaceCommaSpace, Plain},
    {12, "Mg", "Magnesium", "24,312", SpaceComma, Plain},
    {13, "Al", "Aluminium", "26,9815", SpaceCommaSpace, Plain},
    {14, "Si", "Silicium", "28,086", SpaceCommaSpace, Plain},
    {15, "P", "Phosphore", "30,9738", SpaceCommaSpace, Plain},
    {16, "S", "Soufre", "32,064", SpaceCommaSpace, Plain},
    {17, "Cl", "Chlore", "35,453", SpaceCommaSpace, Plain},
    {18, "Ar", "Argon", "39,948", CommaSpace, Plain},
    {19, "K", "Potassium", "39,102", SpaceComma, TrailingSpace},
    {20, "Ca", "Calcium", "40", SpaceComma, Plain},
    {21, "Sc", "Scandium", "44,956", SpaceComma, Plain},
    {22, "Ti", "Titane", "47,90", SpaceCommaSpace, Plain},
    {23, "V", "Vanadium", "50,942", SpaceComma, Plain},
    {24, "Cr", "Chrome", "51,996", SpaceCommaSpace, Plain},
    {25, "Mn", "Manganese", "54,938", SpaceComma, TrailingSpace},
    {26, "Fe", "Fer", "55,847", SpaceCommaSpace, Plain},
    {27, "Co", "Cobalt", "58,933", SpaceCommaSpace, Plain},
    {28, "Ni", "Nickel", "58,71", SpaceCommaSpace, Plain},
    {29, "Cu", "Cuivre", "63,54", SpaceCommaSpace, Plain},
    {30, "Zn", "Zinc", "65,37", SpaceCommaSpace, Plain},
    {31, "Ga", "Gallium", "69,72", SpaceCommaSpace, Plain},
    {32, "Ge", "Germanium", "72,59", SpaceCommaSpace, Plain},
    {33, "As", "Arsenic", "74,922", SpaceComma, TrailingSpace},
    {34, "Se", "Selenium", "78,96", SpaceCommaSpace, Plain},
    {35, "Br", "Brome", "79,909", SpaceCommaSpace, Plain},
    {36, "Kr", "Krypton", "83,80", SpaceCommaSpace, Plain},
    {37, "Rb", "Rubidium", "85,47", SpaceCommaSpace, Plain},
    {38, "Sr", "Strontium", "87,62", SpaceComma, TrailingSpace},
    {39, "Y", "Yttrium", "88,905", SpaceCommaSpace, Plain},
    {40, "Zr", "Zirconium", "91,22", SpaceCommaSpace, Plain},
    {41, "Nb", "Niobium", "92,906", SpaceCommaSpace, Plain},
    {42, "Mo", "Molybdene", "95,94", SpaceCommaSpace, Plain},
    {43, "Tc", "Technetium", "99", SpaceComma, Plain},
    {44, "Ru", "Ruthenium", "101,07", SpaceComma, Plain},
    {45, "Rh", "Rhodium", "102,905", SpaceCommaSpace, Plain},
    {46, "Pd", "Palladium", "106,4", SpaceComma, Plain},
    {47, "Ag", "Argent", "107,870", SpaceComma, Plain},
    {48, "Cd", "Cadmium", "112,40", SpaceCommaSpace, Plain},
    {49, "In", "Indium", "114,82", SpaceCommaSpace, Plain},
    {50, "Sn", "Etain", "118,69", SpaceComma, TrailingSpace},
    {51, "Sb", "Antimoine", "121,75", SpaceCommaSpace, Plain},
    {52, "Te", "Tellure", "127,60", SpaceCommaSpace, Plain},
    {53, "I", "Iode", "126,984", SpaceComma, Plain},
    {54, "Xe", "Xenon", "131,30", SpaceCommaSpace, Plain},
    {55, "Cs", "Cesium", "132,985", SpaceCommaSpace, Plain},
    {56, "Ba", "Baryum", "137,34", SpaceCommaSpace, Plain},
    {57, "La", "Lanthane", "138,91", SpaceCommaSpace, Plain},
    {72, "Hf", "Hafnium", "178,49", SpaceCommaSpace, Plain},
    {73, "Ta", "Tantale", "180,948", TwoSpacesComma, Plain},
    {74, "W", "Tungstene", "183,85", SpaceCommaSpace, Plain},
    {75, "Re", "Rheniunium", "186,2", SpaceCommaSpace, Plain},
    {76, "Os", "Osmium", "190,2", SpaceComma, Plain},
    {77, "Ir", "Iridium", "192,2", SpaceCommaSpace, Plain},
    {78, "Pt", "Platine", "195,09", SpaceCommaSpace, Plain},
    {79, "Au", "Or", "196,967", SpaceComma, Plain},
    {80, "Hg", "Mercure", "200,59", SpaceComma, Plain},
    {81, "Tl", "Thallium", "204,37", SpaceCommaSpace, Plain},
    {82, "Pb", "Plomb", "207,19", SpaceCommaSpace, Plain},
    {83, "Bi", "Bismuth", "208,980", SpaceComma, Plain},
    {84, "Po", "Polonium", "210", SpaceCommaSpace, Plain},
    {85, "At", "Astate", "210", SpaceComma, Plain},
    {86, "Rn", "Radon", "222", SpaceComma, Plain},
    {87, "Fr", "Francium", "223", SpaceComma, Plain},
    {88, "Ra", "Radium", "226", SpaceCommaSpace, Plain},
    {89, "Ac", "Actinium", "227", SpaceCommaSpace, Plain},
    {58, "Ce", "Cerium", "140,12", SpaceComma, Plain},
    {59, "Pr", "Praseodyme", "140,907", SpaceComma, Plain},
    {60, "Nd", "Neodyme", "144,24", SpaceComma, Plain},
    {61, "Pm", "Prothium", "147", SpaceComma, Plain},
    {62, "Sm", "Samarium", "150,35", SpaceComma, Plain},
    {63, "Eu", "Europium", "151,96", SpaceComma, Plain},
    {64, "Gd", "Gadolinium", "157,25", SpaceComma, Plain},
    {65, "Tb", "Terbium", "158,924", SpaceComma, Plain},
    {66, "Dy", "Dysprosium", "162,50", SpaceComma, Plain},
    {67, "Ho", "Holmium", "164,930", SpaceComma, Plain},
    {68, "Er", "Erbium", "167,26", SpaceComma, Plain},
    {69, "Tm", "Thulium", "168,934", SpaceComma, Plain},
    {70, "Yb", "Ytterbium", "173,04", SpaceComma, Plain},
    {71, "Lu", "Lutetium", "174,97", SpaceCommaSpace, Plain},
    {90, "Th", "Thorium", "232,038", SpaceComma, Plain},
    {91, "Pa", "Protactinium", "231", SpaceComma, Plain},
    {92, "U", "Uranium", "238,04", SpaceComma, Plain},
    {93, "Np", "Neptunium", "237", SpaceComma, Plain},
    {94, "Pu", "Plutonium", "242", SpaceComma, Plain},
    {95, "Am", "Americium", "243", SpaceComma, Plain},
    {96, "Cm", "Cufium", "247", SpaceComma, Plain},
    {97, "Bk", "Berkelium", "247", SpaceComma, Plain},
    {98, "Cf", "Californium", "251", SpaceComma, Plain},
    {99, "Es", "Einsteinium", "254", SpaceComma, Plain},
    {100, "Fm", "Fermium", "253", SpaceComma, Plain},
    {101, "Md", "Mendelevium", "256", SpaceComma, Plain},
    {102, "No", "Nobelium", "254", SpaceComma, Plain},
    {103, "Lw", "Laurencium", "257", SpaceComma, Plain},
}};
// clang-format on

std::string_view separatorText(MassSeparator separator) {
    // The switch has no default, so a compiler that checks enum switches can point out a form
    // added to MassSeparator without a case here. Each returned view refers to a string literal,
    // which lives as long as the program, so a caller may keep it. Only replyToSymbol uses this
    // text, and only when the row has no symbol reply of its own: the separators in the rows of
    // hydrogen and antimoine therefore never show. The reply to a name ends at the mass and needs
    // no separator.
    switch (separator) {
        // The enumerators stand without their type's name thanks to the using enum declarations at
        // the top.
        case SpaceCommaSpace:
            // Blanks on both sides: iron reads "Fer, masse atomique 55,847 , Numeroro atomique
            // 26". The comma inside the mass is the decimal one, and the blank before the
            // separating comma helps tell the two apart.
            return " , ";
        case SpaceComma:
            // No blank follows the comma, so the next word touches it: magnesium reads "Magnesium,
            // masse atomique 24,312 ,Numeroro atomique 12". Rows 58 to 70 and 90 to 103 all use
            // this form. So do the five rows marked TrailingSpace, but that final blank is added
            // by replyToSymbol after the atomic number and is no part of this text.
            return " ,";
        case CommaSpace:
            // Argon alone uses this form: "Argon, masse atomique 39,948, Numeroro atomique 18".
            // Merging it with a more common form would change the reply to "Ar".
            return ", ";
        case TwoSpacesComma:
            // Tantalum alone uses this form, and both blanks count: the reply to "Ta" has two of
            // them between "180,948" and the comma, and none after it. Collapsing repeated blanks
            // in this literal would change that reply.
            return "  ,";
    }
    // Reached only by a value that is none of the four enumerators, for example one made by a
    // cast. The empty text then lets the reply run on from the mass straight into "Numeroro
    // atomique", with no error raised.
    return {};
}

}  // namespace kalimbra
