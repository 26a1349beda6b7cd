/*
 * Packs the medium's kind and flags into info_medium, builds the export file's name and works out
 * the medium's dates. The dates build on each other: GetDatumVyplaty reads the month state,
 * datumVyplatyDoplnene fills a gap from the firm configuration, and the transfer and transaction
 * dates are counted from that result. A pay-out date that is still not valid is returned
 * unshifted, so callers have to check the status.
 */
#include "common/CAoSberneMedium.h"

#include "common/CBoZdrojMedia.h"
#include "common/CisloNuly.h"
#include "platform/COleDateTimeInline.h"

void CAoSberneMedium::SetInfo(quint16 druh, bool poplatky, bool jinyUcetUhrady,
                              bool jinyUcetPoplatku, bool jinyUcetUhradyPoplatku,
                              bool priVyuctovani, bool pri1Vyuctovani, bool priZalohach,
                              bool bezRodnehoCisla)
{
    // druh has to fit into the low four bits, as a larger value would set flags. Kind 1 with
    // poplatky and priVyuctovani gives 1 + 0x10 + 0x40 = 0x51.
    qint32 info = druh;
    const std::pair<bool, qint32> priznaky[] = {
        {poplatky, 0x10},         {jinyUcetUhrady, 0x400},
        {jinyUcetPoplatku, 0x20}, {jinyUcetUhradyPoplatku, 0x800},
        {priVyuctovani, 0x40},    {pri1Vyuctovani, 0x80},
        {priZalohach, 0x100},     {bezRodnehoCisla, 0x200},
    };
    for (const auto& [zapnuto, maska] : priznaky)
        if (zapnuto)
            info |= maska;
    info_medium = info;
}

QString CAoSberneMedium::GetNazevSouboru(qint32 cislo, const COleDateTime& datum) const
{
    return soub_txt1 + FormatCastNazvu(soub_cis1, cislo, datum) + soub_txt2 +
           FormatCastNazvu(soub_cis2, cislo, datum) + soub_txt3 +
           FormatCastNazvu(soub_cis3, cislo, datum) + soubor2 + u'.' + soubor1;
}

QString CAoSberneMedium::FormatCastNazvu(quint8 kod, qint32 cislo, const COleDateTime& datum) const
{
    const bool platne = datum.GetStatus() == COleDateTime::valid;
    const auto cast = [&](int hodnota, int sirka) {
        // Without a valid date the part becomes zeros of the same width, so the parts after it
        // keep their position in the name.
        return platne ? CisloNuly(hodnota, sirka) : QString(sirka, u'0');
    };
    switch (kod) {
    case 5:
        return CisloNuly(soubor_next, 3);
    case 6:
        return CisloNuly(cislo, 4);
    case 11:
        return cast(datum.GetDay(), 2);
    case 12:
        return cast(datum.GetMonth(), 2);
    case 13:
        return cast(datum.GetYear() % 100, 2);
    case 14:
        return cast(datum.GetYear(), 4);
    case 15:
        // For the year 2024 code 13 gives 24, code 14 gives 2024 and this one gives 4.
        return cast(datum.GetYear() % 10, 1);
    default:
        return {};
    }
}

COleDateTime CAoSberneMedium::GetDatumVyplaty(const CBoZdrojMedia& zdroj) const
{
    if (IsPriVyuctovani() || IsPri1Vyuctovani()) {
        const bool jen1 = zdroj.IsBehCast1() && !zdroj.IsBehCast2();
        return zdroj.GetDatumMesice(jen1 ? CBoZdrojMedia::Vyplata::Vyuctovani1
                                         : CBoZdrojMedia::Vyplata::Vyuctovani);
    }
    return zdroj.GetDatumMesice(CBoZdrojMedia::Vyplata::Zalohy);
}

COleDateTime CAoSberneMedium::datumVyplatyDoplnene(const CBoZdrojMedia& zdroj) const
{
    const COleDateTime datum = GetDatumVyplaty(zdroj);
    if (datum.GetStatus() == COleDateTime::valid || zdroj.IsMinuleObdobi())
        return datum;
    if (IsPriVyuctovani() || IsPri1Vyuctovani()) {
        // The cases are split as in GetDatumVyplaty and have to stay in step with it, or the
        // configured date would belong to another pay-out than the missing one.
        return zdroj.IsBehCast1() && !zdroj.IsBehCast2() ? zdroj.GetDatumVyplatyKonfig()
                                                         : zdroj.GetDatumVyplatyPredKonfig();
    }
    return zdroj.GetDatumZalohyKonfig();
}

COleDateTime CAoSberneMedium::GetDatumPrevodu(const CBoZdrojMedia& zdroj, quint16 kod) const
{
    COleDateTime datum = datumVyplatyDoplnene(zdroj);
    if (datum.GetStatus() != COleDateTime::valid)
        return datum;
    qint16 posun = 0;
    if (kod == kKodPrevodu)
        posun = datum_prevodu;
    else if (kod == kKodPoplatku)
        posun = datum_popprev;
    else
        return datum;
    // 100 and more count from the day configured for the liability, the rest in working days
    // from there (back for a negative value).
    const int velikost = posun < 0 ? -posun : posun;
    // A shift of -103 first adds the firm's days for this code and then goes back 3 working days;
    // 100 adds the firm's days alone, and -2 only goes back 2.
    if (velikost >= 100)
        datum = zdroj.AddPracovniDny(datum, zdroj.GetSplatDnyFirmy(kod));
    const int dny = velikost % 100;
    return zdroj.AddPracovniDny(datum, posun < 0 ? -dny : dny);
}

COleDateTime CAoSberneMedium::GetDatumTransakce(const CBoZdrojMedia& zdroj) const
{
    COleDateTime datum = datumVyplatyDoplnene(zdroj);
    if (datum.GetStatus() != COleDateTime::valid)
        return datum;
    // The transaction days are counted from the hand-over day, so the order of the two steps
    // matters.
    datum = zdroj.AddPracovniDny(datum, datum_predani);
    return zdroj.AddPracovniDny(datum, datum_transakce);
}
