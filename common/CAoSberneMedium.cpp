#include "common/CAoSberneMedium.h"

#include "common/CisloNuly.h"

void CAoSberneMedium::SetInfo(quint16 druh, bool poplatky, bool jinyUcetUhrady,
                              bool jinyUcetPoplatku, bool jinyUcetUhradyPoplatku,
                              bool priVyuctovani, bool pri1Vyuctovani, bool priZalohach,
                              bool bezRodnehoCisla)
{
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
        return cast(datum.GetYear() % 10, 1);
    default:
        return {};
    }
}
