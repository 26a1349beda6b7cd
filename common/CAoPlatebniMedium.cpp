/*
 * Builds the name of a bank file and the designation of a payment item from the medium's stored
 * pattern. Both patterns alternate three fixed texts with three part codes, and FormatCast turns
 * each code into its digits. The file name then gets the stem, a point and the extension; the
 * numbered variant changes just the stem and uses the same assembly. `den_predani` has to be set
 * beforehand for the date parts to show real dates.
 */
#include "common/CAoPlatebniMedium.h"

#include "common/CisloNuly.h"
#include "common/OddelovacMedia.h"
#include "platform/COleDateTimeInline.h"

namespace {

QString platSouborZe(const CAoPlatebniMedium& m, const QString& kmen, qint32 cislo,
                     const COleDateTime& obdobi)
{
    return m.soub_txt1 + m.FormatCast(m.soub_cis1, cislo, obdobi) + m.soub_txt2 +
           m.FormatCast(m.soub_cis2, cislo, obdobi) + m.soub_txt3 +
           m.FormatCast(m.soub_cis3, cislo, obdobi) + kmen + u'.' + m.soubor1;
}

} // namespace

QString CAoPlatebniMedium::GetOddelovac() const
{
    return OddelovacMedia(GetOddelovacKod());
}

QString CAoPlatebniMedium::FormatCast(quint8 kod, qint32 cislo, const COleDateTime& obdobi) const
{
    const bool platne = den_predani.GetStatus() == COleDateTime::valid;
    // Date parts: the hand-over date's (1-4, 16) or the period's (11-15), with their widths.
    const auto datum = [&](const COleDateTime& d, int cast, int sirka, int modul) {
        if (!platne)
            return QString(sirka, u'0');
        int hodnota = cast == 0 ? d.GetDay() : cast == 1 ? d.GetMonth() : d.GetYear();
        // Shortens a year to its last digits: 2024 gives 24 with 100 and 4 with 10. With 0 the
        // value stays whole.
        if (modul)
            hodnota %= modul;
        return CisloNuly(hodnota, sirka);
    };
    switch (kod) {
    case 1:
        return datum(den_predani, 0, 2, 0);
    case 2:
        return datum(den_predani, 1, 2, 0);
    case 3:
        return datum(den_predani, 2, 2, 100);
    case 4:
        return datum(den_predani, 2, 4, 0);
    case 5:
        return CisloNuly(soubor_next, 3);
    case 6:
        return CisloNuly(cislo, 4);
    case 11:
        return datum(obdobi, 0, 2, 0);
    case 12:
        return datum(obdobi, 1, 2, 0);
    case 13:
        return datum(obdobi, 2, 2, 100);
    case 14:
        return datum(obdobi, 2, 4, 0);
    case 15:
        return datum(obdobi, 2, 1, 10);
    case 16:
        return datum(den_predani, 2, 1, 10);
    // An unlisted code, 0 included, adds nothing, so an unused part leaves no gap in the name.
    default:
        return {};
    }
}

QString CAoPlatebniMedium::GetNazevSouboru(qint32 cislo, const COleDateTime& obdobi) const
{
    return platSouborZe(*this, soubor2, cislo, obdobi);
}

QString CAoPlatebniMedium::GetNazevSouboruCislovany(qint32 cislo, const COleDateTime& obdobi,
                                                    int poradi) const
{
    // Has to leave before the counting below, where 0 would set the number back by one.
    if (poradi == 0)
        return GetNazevSouboru(cislo, obdobi);
    const QString& kmen = soubor2;
    qsizetype konec = kmen.size() - 1;
    // Stops at the last digit, so text behind it is kept; an empty stem or one without digits ends
    // at -1.
    while (konec >= 0 && !(kmen[konec] >= u'0' && kmen[konec] <= u'9'))
        --konec;
    if (konec < 0)
        return platSouborZe(*this, kmen + u'-' + CisloNuly(poradi, 3), cislo, obdobi);
    qsizetype zacatek = konec;
    // Digits of a longer run beyond the last five stay in front as plain text.
    while (zacatek > 0 && konec - zacatek + 1 < 5 && kmen[zacatek - 1] >= u'0' &&
           kmen[zacatek - 1] <= u'9')
        --zacatek;
    const qsizetype sirka = konec - zacatek + 1;
    const qint64 hodnota = kmen.mid(zacatek, sirka).toLongLong() + poradi - 1;
    // Cutting to the old width keeps the stem's length. Stem "K09" with `poradi` 2 gives 9 + 2 - 1
    // = 10, padded "00010", cut to "10", so "K10". A carry beyond the width is dropped: 99 goes on
    // to 00.
    const QString cislice = CisloNuly(hodnota, 5).right(sirka);
    return platSouborZe(*this, kmen.left(zacatek) + cislice + kmen.mid(konec + 1), cislo, obdobi);
}

QString CAoPlatebniMedium::GetOznaceniPolozky(qint32 cislo, const COleDateTime& obdobi) const
{
    return pol_txt1 + FormatCast(pol_cis1, cislo, obdobi) + pol_txt2 +
           FormatCast(pol_cis2, cislo, obdobi) + pol_txt3 + FormatCast(pol_cis3, cislo, obdobi);
}
