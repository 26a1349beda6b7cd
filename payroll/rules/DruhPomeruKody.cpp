/*
 * Handles relation kinds coded in two tables, one for periods before 2009 and one from 2009 on.
 * The functions taking a period ask IsObdobiOd2009 once and pass the matching code to the function
 * of that table, so callers hand in both codes and need not choose. Two arrays translate codes
 * between the tables. The rest decodes the participation bits into a type from 0 to 4, and turns
 * such a type into texts or flags for display. No state is kept between calls.
 */
#include "payroll/rules/DruhPomeruKody.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DruhPomeru.h"

#include <array>

namespace {

// The same number in both tables. It lies beyond the end of both translation arrays, so the
// mappings and the predicates name it separately.
constexpr quint8 kDruhKodBezUcasti = 40;

bool druhKodyMezi(quint8 kod, quint8 od, quint8 do_)
{
    return kod >= od && kod <= do_;
}

// The old code of each new code 0 to 24 (index 0 is outside the table).
constexpr std::array<quint8, 25> kDruhKodyZ09 = {1,  0,  1,  2,  10, 11, 12, 3, 6, 13, 14, 15, 16,
                                                 17, 18, 19, 20, 4,  9,  12, 1, 8, 8,  7,  7};
// The new code of each old code 0 to 22.
constexpr std::array<quint8, 23> kDruhKodyNa09 = {1,  2, 3,  7,  17, 8,  8,  24, 21, 18, 4, 5,
                                                  19, 9, 10, 11, 12, 13, 14, 15, 16, 40, 40};

} // namespace

QString FormatKodDruhu(quint8 kod)
{
    // Codes that differ by a multiple of 50 print alike: 62 becomes 12 and gives "C". The
    // predicates below do no such reduction.
    kod %= 50;
    if (kod <= 9)
        return QString(QChar(u'0' + kod));
    if (kod <= 20)
        return QString(QChar(u'A' + (kod - 10)));
    switch (kod) {
    case 21:
        return QStringLiteral("T");
    case 22:
        return QStringLiteral("Z");
    case kDruhKodBezUcasti:
        return QStringLiteral("X");
    default:
        return QString();
    }
}

QString FormatKodCinnosti09(quint8 kod)
{
    kod %= 50;
    if (druhKodyMezi(kod, 1, 6))
        return QString(QChar(u'0' + kod));
    if (druhKodyMezi(kod, 7, 22))
        return QString(QChar(u'A' + (kod - 7)));
    switch (kod) {
    case 23:
        return QStringLiteral("R");
    case 24:
        return QStringLiteral("S");
    case kDruhKodBezUcasti:
        return QStringLiteral("X");
    default:
        return QString();
    }
}

QString FormatDruhTextObdobi(const CAoObdobi& obdobi, quint8 kod)
{
    return IsObdobiOd2009(obdobi) ? FormatDruhCinnostiText(kod) : FormatDruhText(kod);
}

QString FormatKodCinnostiObdobi(const CAoObdobi& obdobi, quint8 kod)
{
    return IsObdobiOd2009(obdobi) ? FormatKodCinnosti09(kod) : FormatKodDruhu(kod);
}

QString FormatDruhTextObdobi2(const CAoObdobi& obdobi, quint8 druh, quint8 druh09)
{
    return IsObdobiOd2009(obdobi) ? FormatDruhCinnostiText(druh09) : FormatDruhText(druh);
}

// Several old codes share a new one, so a round trip can change the code: old 5 gives new 8, which
// MapDruh09NaDruh turns into 6. Old 21 and 22 both become 40 and stay 40 on the way back.
quint8 MapDruhNaDruh09(quint8 druh)
{
    if (druh < kDruhKodyNa09.size())
        return kDruhKodyNa09[druh];
    return druh == kDruhKodBezUcasti ? kDruhKodBezUcasti : 1;
}

quint8 MapDruh09NaDruh(quint8 druh09)
{
    if (druh09 >= 1 && druh09 < kDruhKodyZ09.size())
        return kDruhKodyZ09[druh09];
    return druh09 == kDruhKodBezUcasti ? kDruhKodBezUcasti : 1;
}

// Together with IsPomerDo2008 and IsVypomocDo2008 this splits the old codes without overlap. Code
// 4 belongs to none of the three.
bool IsDohodaDo2008(quint8 druh)
{
    return druh == 3 || druh == 6 || druhKodyMezi(druh, 13, 20) || druh == kDruhKodBezUcasti;
}

bool IsDohodaNeboVypomocDo2008(quint8 druh)
{
    return IsDohodaDo2008(druh) || IsVypomocDo2008(druh);
}

bool IsVypomocDo2008(quint8 druh)
{
    return druh == 5;
}

bool IsPomerDo2008(quint8 druh)
{
    return druh <= 2 || druhKodyMezi(druh, 7, 12) || druh == 21 || druh == 22;
}

bool IsDohoda09(quint8 druh09)
{
    return druhKodyMezi(druh09, 7, 16) || druh09 == kDruhKodBezUcasti;
}

bool IsPomer09(quint8 druh09)
{
    return druhKodyMezi(druh09, 1, 6);
}

// Complements IsDohoda09: each code from 1 to 24, and 40, satisfies exactly one of the two, while
// 0 satisfies neither.
bool IsPomerNeboClen09(quint8 druh09)
{
    return IsPomer09(druh09) || druhKodyMezi(druh09, 17, 24);
}

// Code 17 passes here and also in IsPomerNeboClen09, so the two tests do not exclude each other.
// Unlike IsDohoda09, this one refuses 40.
bool IsDohodaNeboDobrovolnik09(quint8 druh09)
{
    return druhKodyMezi(druh09, 7, 17);
}

bool IsClenNeboSpolecnik09(quint8 druh09)
{
    return druhKodyMezi(druh09, 22, 24);
}

bool IsDohodaNeboClen09(quint8 druh09)
{
    return druhKodyMezi(druh09, 7, 17) || druh09 == 21 || druh09 == kDruhKodBezUcasti;
}

bool IsPomerObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09)
{
    return IsObdobiOd2009(obdobi) ? IsPomerNeboClen09(druh09) : IsPomerDo2008(druh);
}

bool IsDohodaObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09)
{
    return IsObdobiOd2009(obdobi) ? IsDohoda09(druh09) : IsDohodaDo2008(druh);
}

// From 2009 the answer equals that of IsDohodaObdobi, because the separate old code 5 has no test
// of its own in the new table; MapDruhNaDruh09 sends it to 8, which IsDohoda09 accepts.
bool IsDohodaNeboVypomocObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09)
{
    return IsObdobiOd2009(obdobi) ? IsDohoda09(druh09) : IsDohodaNeboVypomocDo2008(druh);
}

bool IsBezUcastiObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09)
{
    return (IsObdobiOd2009(obdobi) ? druh09 : druh) == kDruhKodBezUcasti;
}

// The old code is ignored: before 2009 the answer is false whatever it holds. IsVypomocObdobi is
// the mirror case and is false from 2009.
bool IsClenNeboSpolecnikObdobi(const CAoObdobi& obdobi, quint8 /*druh*/, quint8 druh09)
{
    return IsObdobiOd2009(obdobi) && IsClenNeboSpolecnik09(druh09);
}

bool IsVypomocObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 /*druh09*/)
{
    return !IsObdobiOd2009(obdobi) && IsVypomocDo2008(druh);
}

bool IsDobaDelsi14Dni(const COleDateTime& od, const COleDateTime& do_)
{
    // An open end, or an empty start (the earliest), makes the relation long.
    if (do_.GetStatus() != COleDateTime::valid || od.GetStatus() != COleDateTime::valid)
        return true;
    // The added 1 counts the first day too: from the 1st to the 14th is 13 + 1 = 14 and not
    // longer, to the 15th it is 15 and longer.
    return GetRozdilDnu(do_, od) + 1 > 14;
}

quint8 MapTypUcastiKod(quint32 bity)
{
    const bool bit1 = bity & 0x1;
    const bool bit2 = bity & 0x2;
    if (!bit1 && !bit2)
        return 0;
    if (bit1)
        return bit2 ? 3 : 1;
    // Bit 0x4 matters only when 0x2 is set without 0x1: 0x6 gives 2 and 0x2 gives 4, whereas 0x5
    // still gives 1 and 0x4 alone gives 0.
    return (bity & 0x4) ? 2 : 4;
}

bool IsUcastTyp0nebo4(quint32 bity, bool priznak)
{
    switch (MapTypUcastiKod(bity)) {
    case 0:
    case 4:
        return true;
    case 2:
        return priznak;
    default:
        return false;
    }
}

bool IsUcastTyp1(quint32 bity)
{
    return MapTypUcastiKod(bity) == 1;
}

// The state text depends on the two flags and the end date, the other three texts on the type. The
// state is built first because an unknown type must be able to empty it again in the switch.
void FormatUcastTexty(int typ, QString& prijem, QString& doba, QString& ucast, QString& stav,
                      bool ucastnil, bool prijemDostatecny, const COleDateTime& konec)
{
    prijem.clear();
    doba.clear();
    ucast.clear();
    const bool sKoncem = konec.GetStatus() == COleDateTime::valid;
    // Not having participated outranks the income test, and the end date is then not shown even
    // when it is valid.
    if (!ucastnil)
        stav = QStringLiteral(" NE, NEBYLA");
    else if (prijemDostatecny)
        stav =
            sKoncem ? QStringLiteral(" ANO, konec:") + FormatDatum(konec) : QStringLiteral(" ANO");
    else
        stav = sKoncem ? QStringLiteral(" NE, MALÝ PŘÍJEM, konec:") + FormatDatum(konec)
                       : QStringLiteral(" NE, MALÝ PŘÍJEM");

    const QString prijemAno = QStringLiteral(" ANO, 2 000 Kč a více");
    const QString prijemNe = QStringLiteral(" NE, MALÝ/NENÍ SJEDNÁN");
    const QString dobaAno = QStringLiteral(" ANO, 15 dní a delší");
    const QString dobaNe = QStringLiteral(" NE, KRÁTKÁ");
    const QString ucastNe = QStringLiteral(" NE, NENÍ");
    const QString ucastOdZacatku = QStringLiteral(" ANO, od začátku");
    switch (typ) {
    case 0:
        prijem = prijemAno, doba = dobaAno, ucast = ucastOdZacatku;
        break;
    case 1:
        prijem = prijemNe, doba = dobaAno, ucast = QStringLiteral(" ANO, pouze v měsících");
        break;
    case 2:
        prijem = prijemAno, doba = dobaNe;
        // Type 2 is the only one whose participation text depends on ucastnil.
        ucast = ucastnil ? QStringLiteral(" ANO, z předchozího zaměstnání") : ucastNe;
        break;
    case 3:
        prijem = prijemNe, doba = dobaNe, ucast = ucastNe;
        break;
    case 4:
        prijem = prijemAno, doba = dobaNe, ucast = ucastOdZacatku;
        break;
    default:
        stav.clear();
        break;
    }
}

void GetUcastPriznaky(int typ, bool& prijem, bool& doba, bool& ucast, bool& stav,
                      bool prijemDostatecny)
{
    // Set before the switch so that the known types keep it and only the default branch overrides
    // it with false.
    stav = prijemDostatecny;
    switch (typ) {
    case 0:
        prijem = true, doba = true, ucast = true;
        break;
    case 1:
        prijem = false, doba = true, ucast = false;
        break;
    case 2:
        prijem = true, doba = false, ucast = prijemDostatecny;
        break;
    case 3:
        prijem = false, doba = false, ucast = false;
        break;
    case 4:
        prijem = true, doba = false, ucast = true;
        break;
    default:
        prijem = true, doba = true, ucast = true;
        stav = false;
        break;
    }
}
