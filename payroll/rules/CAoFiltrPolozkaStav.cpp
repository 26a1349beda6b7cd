// The parts of a filter item that ask the period state: the catalogue for the participation of
// a component and its display name, the data-access object for the label names and the rows.

#include "common/CAoFiltrPolozka.h"
#include "common/CAoNavestiUziv.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZapisStavu.h"
#include "platform/StringTable.h"

#include <initializer_list>

namespace {

bool JeMezi(qint32 hodnota, std::initializer_list<qint32> hodnoty)
{
    for (const qint32 h : hodnoty) {
        if (h == hodnota)
            return true;
    }
    return false;
}

// ", Sazba: 12.50%": the rate in hundredths of a per cent with two decimals and a point.
QString SazbaTextFiltru(qint32 sazba)
{
    // Widened before the sign is turned, because the lowest qint32 has no positive counterpart in
    // 32 bits.
    const qint64 abs = sazba < 0 ? -qint64(sazba) : qint64(sazba);
    // The sign is written apart from the digits, since the whole part of a small negative rate is
    // 0: -50 gives "-0.50%".
    return QStringLiteral(", Sazba: %1%2.%3%")
        .arg(sazba < 0 ? QStringLiteral("-") : QString())
        .arg(abs / 100)
        .arg(abs % 100, 2, 10, QLatin1Char('0'));
}

// Codes go into the row as signed 16-bit numbers, so 40000 is held as -25536; the cast back to
// quint16 in CAoFiltryNavesti::AddPolozka restores it.
CDaoFiltrNavestiPolozka RadekNavestiFiltru(const CAoFiltrPolozka& p)
{
    CDaoFiltrNavestiPolozka r;
    r.vlastnik = 1;
    r.kod_navesti = static_cast<qint16>(p.kod_lst);
    r.poradi = p.poradi;
    r.typ_filtru = p.typ_filtru;
    r.typ_vyberu = p.typ_vyberu;
    r.kategorie = p.kategorie;
    r.druh = p.druh;
    r.kod_polozky = static_cast<qint16>(p.kod_polozky);
    r.kod_begin = static_cast<qint16>(p.kod_begin);
    r.kod_end = static_cast<qint16>(p.kod_end);
    r.zapocty = p.zapocty;
    r.sazba_pr = p.sazba_pr;
    return r;
}

} // namespace

// An item selects either by code or by participation, never by both. The three flags of the
// relation count for participation alone; a selection by code ignores them.
bool CAoFiltrPolozka::IsSplnena(const CBoSlozkyStav& slozky, quint16 kod, bool soc, bool zdr,
                                bool dan) const
{
    if (IsVyberKodu()) {
        switch (typ_vyberu) {
        case 1:
            return kod == kod_polozky;
        case 2:
            // Both ends belong to the range, and a range whose begin lies above its end matches
            // nothing.
            return kod_begin <= kod && kod <= kod_end;
        case 0: {
            // The thousands digit is the category and the hundreds digit the kind: 2345 belongs to
            // category 2, kind 3.
            const int skupina = kod / 1000;
            if (skupina != kategorie || skupina < 1 || skupina > 5)
                return false;
            // The mark for a whole category differs: `druh` 100 in categories 1 and 2, where 0 is
            // a kind of its own (1000 to 1099), but 0 in categories 3 to 5. Code 2345 thus matches
            // category 2 with `druh` 3 or 100.
            const quint8 vsechny = skupina <= 2 ? 100 : 0;
            return druh == vsechny || (kod % 1000) / 100 == druh;
        }
        default:
            return false;
        }
    }

    // An unknown code has no participation and tax kind 0.
    CAoPopisSlozka popis;
    popis.danzapocet = 0;
    slozky.FindPopis(kod, popis);
    bool vysledek = true;
    // Both the relation and the component must take part for `s` to be true. kSocA asks for true,
    // kSocN alone for false, so a relation outside social insurance meets kSocN whatever the
    // catalogue says. With neither bit set the insurance is not tested.
    if (zapocty & (kSocA | kSocN)) {
        const bool s = soc && (popis.danzapocet & 0x08);
        vysledek = ((zapocty & kSocA) != 0) == s;
    }
    if (zapocty & (kZdrA | kZdrN)) {
        const bool h = zdr && (popis.danzapocet & 0x10);
        // Joined to the social insurance result, so an item that names both insurances needs both
        // to hold.
        vysledek = vysledek && ((zapocty & kZdrA) != 0) == h;
    }
    if (!(zapocty & (kDanNe | kDanZakl | kDanRocni | kDanZvl | kDanSup)))
        return vysledek;
    // A relation without tax counts as tax kind 0 for every component, which leaves kDanNe as the
    // one tax bit that can accept it.
    const int druhDane = dan ? (popis.danzapocet & 0x07) : 0;
    // The rate is given for the tax kinds with a rate of their own.
    const qint32 sazba = (druhDane & 0x06) ? popis.sazbaproc : 0;
    switch (druhDane) {
    case 0:
        return vysledek && (zapocty & kDanNe);
    case 1:
        return vysledek && (zapocty & kDanZakl);
    case 2:
        return vysledek && (zapocty & kDanRocni);
    case 4:
    case 6: {
        const qint32 bit = druhDane == 4 ? kDanZvl : kDanSup;
        if (!(zapocty & bit))
            return false;
        // A filter rate of 0 takes any rate; otherwise the catalogue's rate must be equal to it,
        // with no tolerance.
        return vysledek && (sazba_pr == 0 || sazba == sazba_pr);
    }
    default:
        return vysledek;
    }
}

// Mode 1 gives the name of the way of selecting, mode 2 the name of its variant and mode 3 the
// selected value in words; any other mode gives an empty text.
QString CAoFiltrPolozka::GetText(const CBoSlozkyStav& slozky, int mode) const
{
    if (mode == 1)
        return platform::tr(IsVyberKodu() ? 6656 : 6657);
    if (mode == 2) {
        if (IsVyberKodu()) {
            // The three names have consecutive string numbers, so types 0, 1 and 2 map to 6658,
            // 6659 and 6660.
            if (typ_vyberu >= 0 && typ_vyberu <= 2)
                return platform::tr(6658 + typ_vyberu);
            return {};
        }
        if (!IsVyberZapoctu())
            return {};
        // The whole value is compared, not its single bits: a combination outside the lists, such
        // as 3, gets an empty text. A new participation bit therefore needs its combinations added
        // below.
        const qint32 z = zapocty;
        if (JeMezi(z, {1, 2}))
            return platform::tr(6661);
        if (JeMezi(z, {4, 8}))
            return platform::tr(6662);
        if (JeMezi(z, {16, 32, 64, 128, 256}))
            return platform::tr(6663);
        if (JeMezi(z, {5, 6, 9, 10}))
            return platform::tr(6664);
        if (JeMezi(z, {17, 18, 34, 66, 130, 258}))
            return platform::tr(6665);
        if (JeMezi(z, {20, 24, 40, 72, 136, 264}))
            return platform::tr(6666);
        // Each number here is a sum of one value from each of the first three lists, for example
        // 26 = 2 + 8 + 16.
        if (JeMezi(z, {21, 22, 25, 26, 38, 41, 42, 70, 73, 74, 134, 137, 138, 262, 265, 266}))
            return platform::tr(6667);
        return {};
    }
    if (mode != 3)
        return {};
    QString hodnota;
    if (IsVyberKodu()) {
        switch (typ_vyberu) {
        case 0:
            hodnota = druh == 100 ? GetKategorieText(kategorie) : GetDruhText(druh, kategorie);
            break;
        case 1:
            // Codes 0 and 100 are not looked up in the catalogue; the text of the category stands
            // for them.
            hodnota = kod_polozky != 0 && kod_polozky != 100 ? slozky.GetNazev(kod_polozky)
                                                             : GetKategorieText(kategorie);
            break;
        case 2:
            hodnota = QStringLiteral("%1-%2").arg(kod_begin).arg(kod_end);
            break;
        default:
            break;
        }
    } else if (IsVyberZapoctu()) {
        hodnota = GetZapoctyText(zapocty);
    }
    // Added after either way of selecting, even when the text before it is empty, in which case
    // the result begins with the comma.
    if (sazba_pr != 0)
        hodnota += SazbaTextFiltru(sazba_pr);
    return hodnota;
}

QString CAoFiltrPolozka::FormatVeta(const CBoCasovyStav& stav) const
{
    QString kod = QString::number(kod_polozky);
    // A label filter that refers to another label carries that label's name in place of its code;
    // in every other case the number stays.
    if (IsNavesti() && IsOdkaz()) {
        CAoNavestiUziv navesti(static_cast<qint16>(kod_polozky));
        DataCast<CDaoZulpasDataFirma>(stav.GetDataRef())->LoadNavestiUziv(stav.GetFirma(), navesti);
        kod = navesti.nazev;
    }
    QString veta = IsNavesti() ? QStringLiteral("@282|") : QStringLiteral("@202|");
    // The mark already ends in a bar, so this second one leaves an empty field after it.
    veta += u'|';
    // The order of this list is the order of the fields in the record. The casts give the list one
    // element type, which its deduction requires.
    for (const qint32 cislo : {qint32(poradi), qint32(typ_filtru), qint32(druh), qint32(kategorie),
                               qint32(typ_vyberu), sazba_pr, zapocty})
        veta += QString::number(cislo) + u'|';
    veta += kod + u'|';
    veta += QString::number(kod_begin) + u'|' + QString::number(kod_end) + u'|';
    return veta + QStringLiteral("\r\n");
}

void CAoFiltrPolozka::DbInsert(CBoCasovyStav& stav) const
{
    CDaoZulpasData& data = ZapisStavu(stav);
    const qint32 firma = stav.GetFirma();
    // The owner decides both the table and the data-access class the object is cast to; update and
    // delete choose in the same way.
    if (IsNavesti())
        DataCast<CDaoZulpasDataFirma>(&data)->InsertNavestiFiltr(firma, RadekNavestiFiltru(*this));
    else
        DataCast<CDaoZulpasDataSestavy>(&data)->InsertSestavaFiltr(firma, *this);
}

void CAoFiltrPolozka::DbUpdate(CBoCasovyStav& stav, const CAoFiltrPolozka& old) const
{
    // The row is found by the old filter's owner, type and position.
    CAoFiltrPolozka radek(*this);
    // These three are put back to their old values, so an update cannot move a filter to another
    // owner, type or position; it changes the remaining fields.
    radek.kod_lst = old.kod_lst;
    radek.typ_filtru = old.typ_filtru;
    radek.poradi = old.poradi;
    CDaoZulpasData& data = ZapisStavu(stav);
    const qint32 firma = stav.GetFirma();
    if (IsNavesti())
        DataCast<CDaoZulpasDataFirma>(&data)->UpdateNavestiFiltr(firma, RadekNavestiFiltru(radek));
    else
        DataCast<CDaoZulpasDataSestavy>(&data)->UpdateSestavaFiltr(firma, radek);
}

void CAoFiltrPolozka::DbDelete(CBoCasovyStav& stav) const
{
    CDaoZulpasData& data = ZapisStavu(stav);
    const qint32 firma = stav.GetFirma();
    if (IsNavesti())
        DataCast<CDaoZulpasDataFirma>(&data)->DeleteNavestiFiltr(firma, RadekNavestiFiltru(*this));
    else
        DataCast<CDaoZulpasDataSestavy>(&data)->DeleteSestavaFiltr(firma, *this);
}
