/*
 * Keeps two sets of fixed data for the record layouts of media: the catalogue of label codes and
 * the default fields of four layouts. The constructor picks the codes of one family with their
 * value kinds, which GetTypHodnoty then looks up; GetNazevNavesti searches the whole catalogue and
 * needs no object. The two filling functions choose a table by the medium's kind and hand it to
 * naplnit, which turns its rows into items and puts them into the vector of their group. A layout
 * row refers to the catalogue by code alone, and nothing here checks that the code exists.
 */
#include "common/CAoSBMediaNavesti.h"

#include "common/CAoVetnaPolozka.h"

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Families as bits: 1 collecting, 2 accounting, 4 payment media.
struct Navesti
{
    // Codes must not repeat: GetNazevNavesti stops at the first row with the code and the
    // constructor's emplace keeps the first one it meets, so a second row would be passed over
    // without notice. Gaps such as 61 or 158 to 199 do no harm, since the code is not used as an
    // index.
    qint32 kod;
    // One kind serves all families in the row's mask. Where the kinds differ there are separate
    // codes: the amount is 14 with kind 6 for collecting and payment media, but 78 with kind 5 for
    // accounting.
    quint8 typ;
    // The bits add up: 5 is collecting and payment media, 6 is accounting and payment media, 7 is
    // all three. A row with 0 would belong to no family, and only GetNazevNavesti would still find
    // it.
    quint8 rodiny;
    // Texts are not unique, so a code can't be found back from its text: 18 and 70 are both
    // "Splatnost", 136 and 216 both "Evidenční číslo".
    QString text;
};

// The label texts are kept here and not in the string table: their numbers there (4000 + the
// code) are taken by texts of the forms.
const Navesti kNavesti[] = {
    {1, 1, 7, u"Textová konstanta"_s},
    {2, 1, 5, u"Název média"_s},
    {3, 1, 5, u"Název klienta"_s},
    {4, 2, 1, u"Číslo klienta"_s},
    {5, 1, 1, u"Kód MD"_s},
    {6, 1, 1, u"Kód DL"_s},
    {7, 1, 5, u"Název souboru"_s},
    {8, 2, 5, u"Číslo souboru"_s},
    {9, 2, 5, u"Číslo souboru od"_s},
    {10, 2, 5, u"Číslo souboru do"_s},
    {11, 2, 5, u"Počet položek v médiu"_s},
    {12, 1, 7, u"Měna"_s},
    {13, 5, 5, u"Druh platby"_s},
    {14, 6, 5, u"Částka"_s},
    {15, 5, 5, u"Zbývá"_s},
    {16, 6, 5, u"Poplatek"_s},
    {17, 9, 5, u"Datum"_s},
    {18, 9, 5, u"Splatnost"_s},
    {19, 1, 5, u"Příjemce - název 1"_s},
    {20, 1, 5, u"Příjemce - název 2"_s},
    {21, 1, 5, u"Příjemce - název 3"_s},
    {22, 1, 5, u"Příjemce - název 4"_s},
    {23, 1, 5, u"Příjemce - krátce"_s},
    {24, 1, 5, u"Příjemce - číslo banky"_s},
    {25, 1, 5, u"Příjemce - předčíslí účtu"_s},
    {26, 1, 5, u"Příjemce - číslo účtu"_s},
    {27, 1, 5, u"Příjemce - konst. symbol"_s},
    {28, 1, 5, u"Příjemce - spec. symbol"_s},
    {29, 1, 5, u"Příjemce - var.  symbol"_s},
    {30, 2, 5, u"Příjemce - domovní číslo"_s},
    {31, 2, 5, u"Příjemce - PSČ"_s},
    {32, 1, 5, u"Plátce   - název 1"_s},
    {33, 1, 5, u"Plátce   - název 2"_s},
    {34, 1, 5, u"Plátce   - název 3"_s},
    {35, 1, 5, u"Plátce   - název 4"_s},
    {36, 1, 5, u"Plátce   - krátce"_s},
    {37, 1, 5, u"Plátce   - číslo banky"_s},
    {38, 1, 5, u"Plátce   - předčíslí účtu"_s},
    {39, 1, 5, u"Plátce   - číslo účtu"_s},
    {40, 1, 5, u"Plátce   - spec. symbol"_s},
    {41, 1, 5, u"Plátce   - var. symbol"_s},
    {42, 1, 1, u"Pobočka"_s},
    {43, 1, 5, u"Avízo text 1"_s},
    {44, 1, 5, u"Avízo text 2"_s},
    {45, 1, 5, u"Avízo text 3"_s},
    {46, 1, 5, u"Avízo text 4"_s},
    {47, 1, 5, u"Příjmení, jméno"_s},
    {48, 1, 5, u"Rodné číslo"_s},
    {49, 1, 5, u"Název útvaru"_s},
    {50, 9, 7, u"Období exportu - začátek měsíce"_s},
    {51, 2, 5, u"Pořadové číslo záznamu"_s},
    {52, 1, 1, u"Sběrný účet - předčíslí"_s},
    {53, 1, 1, u"Sběrný účet - číslo účtu"_s},
    {54, 1, 1, u"Sběrný účet - kód banky"_s},
    {55, 1, 1, u"Sběrný účet - spec. symbol"_s},
    {56, 1, 1, u"Sběrný účet - var. symbol"_s},
    {57, 1, 1, u"Sběrný účet - konst. symbol"_s},
    {58, 9, 5, u"Datum vytvoření média"_s},
    {59, 9, 1, u"Datum transakce"_s},
    {60, 6, 1, u"Suma částek transakce"_s},
    {62, 2, 2, u"Účetní období - měsíc"_s},
    {63, 2, 2, u"Účetní období - rok"_s},
    {64, 2, 2, u"Měsíc generování dávky"_s},
    {65, 2, 2, u"Rok generování dávky"_s},
    {66, 2, 2, u"Číslo dokladu"_s},
    {67, 2, 2, u"Řádek dokladu"_s},
    {68, 1, 2, u"Druh dokladu"_s},
    {69, 9, 2, u"Datum dokladu"_s},
    {70, 9, 2, u"Splatnost"_s},
    {71, 1, 2, u"Účtovací klíč"_s},
    {72, 1, 6, u"Skupina účtů Dal"_s},
    {73, 1, 6, u"Syntetická část účtu Dal"_s},
    {74, 1, 6, u"Analytická část účtu Dal"_s},
    {75, 1, 6, u"Skupina účtů Má-dáti"_s},
    {76, 1, 6, u"Syntetická část účtu Má-dáti"_s},
    {77, 1, 6, u"Analytická část účtu Má-dáti"_s},
    {78, 5, 2, u"Částka"_s},
    {79, 1, 2, u"Znaménko"_s},
    {80, 1, 6, u"(KAP) Kapitola"_s},
    {81, 1, 6, u"(ODPA) Paragraf"_s},
    {82, 1, 6, u"(POL) Položka"_s},
    {83, 1, 6, u"(PPO) Podpoložka"_s},
    {84, 1, 2, u"(ZP) Záznamová položka"_s},
    {85, 1, 2, u"(UCL) Účelový zdroj"_s},
    {86, 1, 2, u"(ORJ) Kompetent"_s},
    {87, 1, 6, u"Středisko"_s},
    {88, 1, 6, u"Činnost"_s},
    {89, 1, 6, u"Zakázka"_s},
    {90, 1, 6, u"Divize"_s},
    {91, 1, 2, u"Pracovní úsek"_s},
    {92, 1, 2, u"Osobní číslo"_s},
    {93, 1, 7, u"Prázdná položka"_s},
    {94, 1, 2, u"Řádek - text"_s},
    {95, 1, 5, u"Příjmení"_s},
    {96, 1, 5, u"Jméno"_s},
    {97, 1, 5, u"Příjemce - zadaný účet"_s},
    {98, 1, 5, u"Plátce - zadaný účet"_s},
    {99, 1, 7, u"IČ"_s},
    {100, 5, 2, u"Částka Má dáti"_s},
    {101, 5, 2, u"Částka Dal"_s},
    {102, 1, 2, u"Znaménko Má dáti"_s},
    {103, 1, 2, u"Znaménko Dal"_s},
    {104, 9, 7, u"Datum výplaty vyúčtování"_s},
    {105, 9, 7, u"Datum vytvoření sestavy"_s},
    {106, 9, 7, u"Aktuální datum exportu"_s},
    {107, 6, 4, u"Součet všech částek v médiu"_s},
    {108, 6, 1, u"Součet všech sazeb (poplatků) v médiu"_s},
    {109, 1, 1, u"Poplatky účet - předčíslí"_s},
    {110, 1, 1, u"Poplatky účet - číslo ůčtu"_s},
    {111, 1, 1, u"Poplatky účet - číslo banky"_s},
    {112, 1, 1, u"Poplatky účet - spec. symbol"_s},
    {113, 1, 1, u"Poplatky účet - var. symbol"_s},
    {114, 1, 1, u"Poplatky účet - konst. symbol"_s},
    {115, 1, 1, u"Příjemce - ulice"_s},
    {116, 1, 1, u"Příjemce - obec"_s},
    {117, 1, 1, u"Příjemce - část obce"_s},
    {118, 9, 1, u"Platnost do ... (od data vyúčtování)"_s},
    {119, 1, 1, u"Pošta - var. symb. XXXXYYYYZZ(podavatel,datum předání,pořadí)"_s},
    {120, 1, 5, u"Plátce - konst. symbol"_s},
    {121, 1, 1, u"Hlavní účet - číslo banky"_s},
    {122, 1, 1, u"Hlavní účet - předčíslí čísla účtu"_s},
    {123, 1, 1, u"Hlavní účet - číslo účtu"_s},
    {124, 1, 1, u"Hlavní účet - konst. symbol"_s},
    {125, 1, 1, u"Hlavní účet - spec. symbol"_s},
    {126, 1, 1, u"Hlavní účet - variabilní symbol"_s},
    {127, 1, 1, u"Poplatky placeny z jiného účtu než médium"_s},
    {128, 1, 1, u"Pokud popl. z jin. účtu - předčíslí"_s},
    {129, 1, 1, u"Pokud popl. z jin. účtu - číslo ůčtu"_s},
    {130, 2, 1, u"Pokud popl. z jin. účtu - číslo banky"_s},
    {131, 1, 1, u"Pokud popl. z jin. účtu - spec. symbol"_s},
    {132, 1, 1, u"Pokud popl. z jin. účtu - var. symbol"_s},
    {133, 1, 1, u"Pokud popl. z jin. účtu - konst. symbol"_s},
    {134, 1, 2, u"Číslo dokladu - text"_s},
    {135, 1, 2, u"(ORG) Akce"_s},
    {136, 1, 2, u"Evidenční číslo"_s},
    {137, 1, 2, u"Příjemce - Zadaný účet"_s},
    {138, 1, 2, u"Příjemce - Předčíslí účet"_s},
    {139, 1, 2, u"Příjemce - Základní účet"_s},
    {140, 1, 2, u"Příjemce - Bankovní ústav"_s},
    {141, 1, 2, u"Příjemce - Konstantní symbol"_s},
    {142, 1, 2, u"Příjemce - Variabilní symbol"_s},
    {143, 1, 2, u"Příjemce - Specifický symbol"_s},
    {144, 1, 2, u"Plátce - Zadaný účet"_s},
    {145, 1, 2, u"Plátce - Předčíslí účet"_s},
    {146, 1, 2, u"Plátce - Základní účet"_s},
    {147, 1, 2, u"Plátce - Bankovní ústav"_s},
    {148, 1, 2, u"Plátce - Variabilní symbol"_s},
    {149, 1, 2, u"Plátce - Specifický symbol"_s},
    {150, 1, 2, u"Analytická část+rozp.info účtu Dal"_s},
    {151, 1, 2, u"Analytická část+rozp.info účtu Má-Dáti"_s},
    {152, 5, 2, u"Částka - MD(+)/DAL(-)"_s},
    {153, 1, 7, u"Textová konstanta (uvozovky)"_s},
    {154, 1, 7, u"Textová konstanta (apostrof)"_s},
    {155, 1, 2, u"Řádek - text (účtu Má-Dáti)"_s},
    {156, 1, 2, u"Řádek - text (účtu Dal)"_s},
    {157, 1, 6, u"Zdroj"_s},
    {200, 9, 7, u"Období exportu - konec měsíce"_s},
    {201, 9, 5, u"Datum předání"_s},
    {202, 2, 5, u"Kód složky - platby"_s},
    {203, 2, 5, u"Kód sběrného média"_s},
    {204, 2, 5, u"Kód bankovní pobočky"_s},
    {205, 1, 1, u"Rodné číslo - pracovníka"_s},
    {206, 1, 5, u"Osobní číslo - pracovníka"_s},
    {210, 1, 4, u"Číslo pobočky"_s},
    {211, 1, 4, u"Pevná část klíče"_s},
    {212, 1, 4, u"Proměnná část klíče"_s},
    {213, 1, 4, u"Označení položky"_s},
    {214, 1, 2, u"Příjmení a  jméno"_s},
    {215, 1, 5, u"Označení odvodu"_s},
    {216, 1, 4, u"Evidenční číslo"_s},
    {217, 1, 4, u"Platební médium - Středisko"_s},
    {218, 1, 4, u"Platební médium - Činnost"_s},
    {219, 1, 4, u"Platební médium - Zakázka"_s},
    {220, 1, 4, u"Platební médium - Divize"_s},
    {221, 1, 4, u"Platební médium - Zdroj"_s},
};

// One default field: group (1 header, 2 body, 3 trailer), order number, label, flags, length
// in the file, column width in print, format code, format text and heading.
struct Vychozi
{
    // Must be 1, 2 or 3, because naplnit uses it minus 1 as an index without a check; 0 or 4 would
    // read outside the caller's array, which lists header, body and trailer in that order.
    quint8 skupina;
    // Counts from 1 without gaps within each group. In the NOTIA table it also ties the header to
    // the body: header field 2 is the heading CASTKA and body field 2 is the amount 78, so a field
    // moved in one group has to move in the other.
    quint8 poradi;
    // Each label used in the tables is offered by the family of its medium, so that GetTypHodnoty
    // finds a kind for it. An amount is therefore 14 in the two collecting tables and 78 in the
    // two accounting ones; a collecting catalogue would give kind 0 for 78.
    qint32 navesti;
    quint16 info;
    // In the Česká pošta table the lengths of the header and those of the body both add up to 273.
    // The first 23 header fields take 134, and the last one fills up the remaining 139. Changing
    // one length there needs an opposite change in the same group to keep both records equally
    // long.
    quint16 sirkaExp;
    quint16 sirkaOp;
    // Goes together with the length and does not follow from the label: Česká spořitelna uses the
    // transaction date 59 with format 27 and length 4 in the header, but with format 28 and length
    // 6 in the body.
    quint8 format;
    QString text;
    // The NOTIA header has its column names here, and each length there is the number of
    // characters in the name: 5 for ZDROJ, 10 for ZAKAZKADAL. Renaming a column means adjusting
    // its length too.
    QString nadpis;
};

// Česká spořitelna.
const Vychozi kSporitelna[] = {
    {1, 1, 1, 0x16, 3, 0, 1, u"UZ:"_s, u""_s},      {1, 2, 1, 0x16, 1, 0, 1, u"A"_s, u""_s},
    {1, 3, 52, 0x26, 6, 0, 1, u""_s, u""_s},        {1, 4, 53, 0x26, 10, 0, 1, u""_s, u""_s},
    {1, 5, 8, 0x26, 2, 0, 2, u"01"_s, u""_s},       {1, 6, 58, 0x16, 6, 0, 28, u""_s, u""_s},
    {1, 7, 59, 0x16, 4, 0, 27, u""_s, u""_s},       {1, 8, 4, 0x26, 5, 0, 2, u""_s, u""_s},
    {1, 9, 5, 0x16, 2, 0, 1, u""_s, u""_s},         {1, 10, 6, 0x17, 2, 0, 1, u""_s, u""_s},
    {1, 11, 3, 0x35, 20, 0, 1, u"NP:"_s, u""_s},    {2, 1, 1, 0x16, 3, 0, 1, u"BZ:"_s, u""_s},
    {2, 2, 1, 0x16, 2, 0, 1, u"11"_s, u""_s},       {2, 3, 14, 0x26, 15, 0, 2, u""_s, u""_s},
    {2, 4, 59, 0x16, 6, 0, 28, u""_s, u""_s},       {2, 5, 24, 0x26, 7, 0, 1, u""_s, u""_s},
    {2, 6, 25, 0x26, 6, 0, 1, u""_s, u""_s},        {2, 7, 26, 0x26, 10, 0, 1, u""_s, u""_s},
    {2, 8, 28, 0x26, 10, 0, 1, u""_s, u""_s},       {2, 9, 57, 0x27, 4, 0, 1, u""_s, u""_s},
    {2, 10, 1, 0x36, 7, 0, 1, u"TE:MZDA"_s, u""_s}, {2, 11, 4, 0x34, 5, 0, 2, u""_s, u""_s},
    {2, 12, 47, 0x17, 8, 0, 1, u""_s, u""_s},       {2, 13, 29, 0x67, 10, 0, 1, u"VK:"_s, u""_s},
    {2, 14, 56, 0x35, 0, 0, 1, u"VS:"_s, u""_s},    {3, 1, 1, 0x16, 3, 0, 1, u"KZ:"_s, u""_s},
    {3, 2, 11, 0x26, 7, 0, 2, u""_s, u""_s},        {3, 3, 60, 0x26, 15, 0, 2, u""_s, u""_s},
    {3, 4, 1, 0x26, 7, 0, 1, u"0"_s, u""_s},        {3, 5, 1, 0x27, 15, 0, 1, u"0"_s, u""_s},
};

// Česká pošta.
const Vychozi kPosta[] = {
    {1, 1, 1, 0x16, 1, 0, 1, u"0"_s, u""_s},         {1, 2, 201, 0x16, 4, 0, 20, u""_s, u""_s},
    {1, 3, 1, 0x16, 1, 0, 2, u""_s, u""_s},          {1, 4, 8, 0x26, 2, 0, 2, u""_s, u""_s},
    {1, 5, 4, 0x16, 6, 0, 2, u""_s, u""_s},          {1, 6, 121, 0x26, 4, 0, 1, u""_s, u""_s},
    {1, 7, 1, 0x16, 3, 0, 2, u""_s, u""_s},          {1, 8, 122, 0x16, 6, 0, 2, u""_s, u""_s},
    {1, 9, 123, 0x16, 10, 0, 1, u""_s, u""_s},       {1, 10, 119, 0x16, 10, 0, 1, u""_s, u""_s},
    {1, 11, 27, 0x16, 4, 0, 1, u""_s, u""_s},        {1, 12, 28, 0x16, 10, 0, 1, u""_s, u""_s},
    {1, 13, 60, 0x16, 12, 0, 2, u""_s, u""_s},       {1, 14, 108, 0x16, 12, 0, 2, u""_s, u""_s},
    {1, 15, 11, 0x16, 5, 0, 2, u""_s, u""_s},        {1, 16, 1, 0x16, 1, 0, 1, u""_s, u""_s},
    {1, 17, 1, 0x16, 8, 0, 1, u"00000000"_s, u""_s}, {1, 18, 1, 0x16, 10, 0, 1, u""_s, u""_s},
    {1, 19, 127, 0x16, 1, 0, 1, u""_s, u""_s},       {1, 20, 130, 0x26, 4, 0, 2, u""_s, u""_s},
    {1, 21, 128, 0x16, 6, 0, 2, u""_s, u""_s},       {1, 22, 129, 0x16, 10, 0, 2, u""_s, u""_s},
    {1, 23, 133, 0x16, 4, 0, 1, u""_s, u""_s},       {1, 24, 1, 0x17, 139, 0, 2, u""_s, u""_s},
    {2, 1, 1, 0x16, 1, 0, 1, u"1"_s, u""_s},         {2, 2, 51, 0x16, 5, 0, 2, u""_s, u""_s},
    {2, 3, 48, 0x36, 15, 0, 1, u""_s, u""_s},        {2, 4, 19, 0x36, 40, 0, 1, u""_s, u""_s},
    {2, 5, 115, 0x36, 40, 0, 1, u""_s, u""_s},       {2, 6, 30, 0x36, 8, 0, 2, u""_s, u""_s},
    {2, 7, 117, 0x36, 40, 0, 1, u""_s, u""_s},       {2, 8, 116, 0x36, 40, 0, 1, u""_s, u""_s},
    {2, 9, 31, 0x36, 5, 0, 2, u""_s, u""_s},         {2, 10, 1, 0x16, 60, 0, 1, u""_s, u""_s},
    {2, 11, 1, 0x16, 1, 0, 1, u"0"_s, u""_s},        {2, 12, 1, 0x16, 8, 0, 1, u""_s, u""_s},
    {2, 13, 14, 0x17, 10, 0, 2, u""_s, u""_s},
};

// TWIST Inspire: a body only.
const Vychozi kTwist[] = {
    {2, 1, 76, 0x26, 3, 15, 1, u""_s, u"MD SY"_s},
    {2, 2, 77, 0x26, 3, 15, 1, u""_s, u"MD AN"_s},
    {2, 3, 73, 0x26, 3, 15, 1, u""_s, u"DAL SY"_s},
    {2, 4, 74, 0x26, 3, 15, 1, u""_s, u"DAL AN"_s},
    {2, 5, 78, 0x1E, 15, 25, 9, u""_s, u"Částka"_s},
    {2, 6, 87, 0x16, 20, 25, 1, u""_s, u"Středisko"_s},
    {2, 7, 89, 0x16, 20, 20, 1, u""_s, u"Zakázka"_s},
    {2, 8, 88, 0x16, 20, 20, 1, u""_s, u"Činnost"_s},
    {2, 9, 94, 0x36, 100, 40, 1, u""_s, u"Text"_s},
    {2, 10, 200, 0x17, 10, 0, 26, u""_s, u"Období"_s},
};

// NOTIA System2: the header names the file's columns, the body gives their values.
const Vychozi kNotia[] = {
    {1, 1, 1, 0x16, 5, 0, 1, u""_s, u"ZDROJ"_s},
    {1, 2, 1, 0x16, 6, 0, 1, u""_s, u"CASTKA"_s},
    {1, 3, 1, 0x16, 6, 0, 1, u""_s, u"OBDOBI"_s},
    {1, 4, 1, 0x16, 5, 0, 1, u""_s, u"US_MD"_s},
    {1, 5, 1, 0x16, 5, 0, 1, u""_s, u"UA_MD"_s},
    {1, 6, 1, 0x16, 6, 0, 1, u""_s, u"US_DAL"_s},
    {1, 7, 1, 0x16, 6, 0, 1, u""_s, u"UA_DAL"_s},
    {1, 8, 1, 0x16, 8, 0, 1, u""_s, u"UTVAR_MD"_s},
    {1, 9, 1, 0x16, 9, 0, 1, u""_s, u"UTVAR_DAL"_s},
    {1, 10, 1, 0x16, 9, 0, 1, u""_s, u"ZAKAZKAMD"_s},
    {1, 11, 1, 0x16, 10, 0, 1, u""_s, u"ZAKAZKADAL"_s},
    {1, 12, 1, 0x16, 8, 0, 1, u""_s, u"VYKON_MD"_s},
    {1, 13, 1, 0x16, 9, 0, 1, u""_s, u"VYKON_DAL"_s},
    {1, 14, 1, 0x37, 8, 0, 1, u""_s, u"POZNAMKA"_s},
    {2, 1, 1, 0x36, 7, 0, 1, u""_s, u"ZU_MZDY"_s},
    {2, 2, 78, 0x36, 17, 0, 2, u""_s, u""_s},
    {2, 3, 69, 0x16, 10, 0, 26, u""_s, u""_s},
    {2, 4, 76, 0x16, 3, 0, 1, u""_s, u""_s},
    {2, 5, 77, 0x16, 4, 0, 1, u""_s, u""_s},
    {2, 6, 73, 0x16, 3, 0, 1, u""_s, u""_s},
    {2, 7, 74, 0x16, 4, 0, 1, u""_s, u""_s},
    {2, 8, 87, 0x34, 10, 0, 1, u""_s, u""_s},
    {2, 9, 87, 0x34, 10, 0, 1, u""_s, u""_s},
    {2, 10, 89, 0x34, 10, 0, 1, u""_s, u""_s},
    {2, 11, 89, 0x34, 10, 0, 1, u""_s, u""_s},
    {2, 12, 88, 0x34, 10, 0, 1, u""_s, u""_s},
    {2, 13, 88, 0x34, 10, 0, 1, u""_s, u""_s},
    {2, 14, 94, 0x35, 50, 0, 1, u""_s, u""_s},
};

// N is taken from the array itself, so a table can grow without a count to keep in step. The 3 of
// skupiny is different: such a parameter is a plain pointer, and the compiler does not check that
// the caller's array has three entries.
template <std::size_t N>
void naplnit(const Vychozi (&polozky)[N], qint32 medium, qint32 druhMedia,
             CBoVector<CAoVetnaPolozka>* skupiny[3])
{
    for (const Vychozi& v : polozky) {
        CBoVector<CAoVetnaPolozka>* cil = skupiny[v.skupina - 1];
        // A null entry means that the caller takes no such group, and its rows are dropped
        // silently. Accounting media pass null for the trailer; neither of their tables has a row
        // of group 3, and one added there would have no effect.
        if (!cil)
            continue;
        cil->InsertByPoradi(CAoVetnaPolozka(0, medium, v.skupina, v.poradi, v.navesti, v.info,
                                            v.sirkaExp, v.sirkaOp, v.format, v.text, v.nadpis,
                                            druhMedia));
    }
}

} // namespace

CAoSBMediaNavesti::CAoSBMediaNavesti(int rodina)
{
    // The family number is not the bit: 3 stands for bit 4, and used directly as a mask it would
    // match bits 1 and 2. An unknown number gives 0, which matches no row. For family 3, code 72
    // with mask 6 is taken (6 & 4 = 4), code 52 with mask 1 is not (1 & 4 = 0).
    const int bit = rodina == 1 ? 1 : rodina == 2 ? 2 : rodina == 3 ? 4 : 0;
    for (const Navesti& n : kNavesti)
        if (n.rodiny & bit)
            m_typy.emplace(n.kod, n.typ);
}

quint8 CAoSBMediaNavesti::GetTypHodnoty(qint32 kod) const
{
    // 0 is free to mean "not offered", as the catalogue uses only the kinds 1, 2, 5, 6 and 9. Code
    // 14 gives 6 in a collecting catalogue and 0 in an accounting one.
    const auto it = m_typy.find(kod);
    return it == m_typy.end() ? 0 : it->second;
}

QString CAoSBMediaNavesti::GetNazevNavesti(qint32 kod)
{
    // The search ignores families, so code 78 gives "Částka" even where GetTypHodnoty returns 0
    // for it. A text is no proof that a family offers the code.
    const auto it = std::find_if(std::begin(kNavesti), std::end(kNavesti),
                                 [&](const Navesti& n) { return n.kod == kod; });
    return it == std::end(kNavesti) ? QString() : it->text;
}

void NaplnVychoziPolozkySM(int druh, qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                           CBoVector<CAoVetnaPolozka>& detail, CBoVector<CAoVetnaPolozka>& pata)
{
    CBoVector<CAoVetnaPolozka>* skupiny[3] = {&hlavicka, &detail, &pata};
    // Kind 1 passes 11 header, 14 body and 5 trailer rows; kind 2 passes 24 and 13 and leaves the
    // trailer as it was. The vectors are not emptied first, so a caller who wants the default
    // layout alone has to pass empty ones.
    if (druh == 1)
        naplnit(kSporitelna, medium, CAoVetnaPolozka::kSberneMedium, skupiny);
    else if (druh == 2)
        naplnit(kPosta, medium, CAoVetnaPolozka::kSberneMedium, skupiny);
}

void NaplnVychoziPolozkyUM(int druh, qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                           CBoVector<CAoVetnaPolozka>& detail)
{
    CBoVector<CAoVetnaPolozka>* skupiny[3] = {&hlavicka, &detail, nullptr};
    // These kinds are not those of a collecting medium, where GetDruh gives 3 for a pension fund
    // and 4 for an in-house bank. Kind 3 passes 10 body rows and does not touch the header; kind 4
    // passes 14 header and 14 body rows.
    if (druh == 3)
        naplnit(kTwist, medium, CAoVetnaPolozka::kUcetniMedium, skupiny);
    else if (druh == 4)
        naplnit(kNotia, medium, CAoVetnaPolozka::kUcetniMedium, skupiny);
}
