#include "common/FiltrShoda.h"

#include "common/CAoFiltrPlatba.h"
#include "common/VypocetCisla.h"

#include <cstddef>

namespace {

QString OrezMezery(const QString& text)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && text.at(zacatek) == u' ')
        ++zacatek;
    while (konec > zacatek && text.at(konec - 1) == u' ')
        --konec;
    return text.mid(zacatek, konec - zacatek);
}

bool JeCastVzoruShodna(QStringView vzor, const QString& hodnota)
{
    for (qsizetype i = 0; i < vzor.size(); ++i) {
        if (vzor.at(i) != u' ' && (i >= hodnota.size() || vzor.at(i) != hodnota.at(i)))
            return false;
    }
    return true;
}

SkupinaPlatby GetPojmenovanaSkupina(quint16 kod)
{
    if ((kod >= 500 && kod <= 506) || kod == 3016 || kod == 3019 || kod == 3025)
        return SkupinaPlatby::Odvody;
    if (kod >= 4000 && kod <= 4004)
        return SkupinaPlatby::Zalohy;
    if (kod == 4020)
        return SkupinaPlatby::PenzFondy;
    if (kod == 4025)
        return SkupinaPlatby::ZivPojisteni;
    if (kod == 5000 || kod == 5001 || kod == 5003)
        return SkupinaPlatby::Exekuce;
    if (kod == 5002)
        return SkupinaPlatby::Vyzivne;
    if (kod >= 5005 && kod <= 5007)
        return SkupinaPlatby::Pujcky;
    if (kod == 5009)
        return SkupinaPlatby::Sporeni;
    if (kod >= 5097 && kod <= 5099)
        return SkupinaPlatby::Vyplaty;
    return SkupinaPlatby::Zadna;
}

} // namespace

SkupinaPlatby GetSkupinaPlatby(quint16 kod, quint8 vypocet, bool metodyZamestnavatele,
                               SkupinaPlatby zbyvajici)
{
    const SkupinaPlatby pojmenovana = GetPojmenovanaSkupina(kod);
    if (pojmenovana != SkupinaPlatby::Zadna)
        return pojmenovana;
    if (vypocet == Vypocet::POHLED_PENZPRAC ||
        (metodyZamestnavatele && vypocet == Vypocet::POHLED_PENZZAMT))
        return SkupinaPlatby::PenzFondy;
    if (vypocet == Vypocet::POHLED_ZIVPPRAC ||
        (metodyZamestnavatele && vypocet == Vypocet::POHLED_ZIVPZAMT))
        return SkupinaPlatby::ZivPojisteni;
    if (kod >= 5004 && kod <= 5096)
        return SkupinaPlatby::Ostatni;
    return zbyvajici;
}

qint32 GetBitBoxu(SkupinaPlatby skupina, const BityBoxu& bity)
{
    if (skupina == SkupinaPlatby::Zadna)
        return 0;
    return bity[static_cast<std::size_t>(skupina) - 1];
}

bool IsFiltrTextShodny(const QString& filtr, const QString& polozka)
{
    return filtr.isEmpty() || OrezMezery(filtr) == OrezMezery(polozka);
}

bool IsVzorUctuShodny(const QString& vzor, const QString& predcisli, const QString& cislo)
{
    const QStringView pohled(vzor);
    return JeCastVzoruShodna(pohled.left(6), predcisli.rightJustified(6, u'0')) &&
           JeCastVzoruShodna(pohled.mid(qMin<qsizetype>(6, vzor.size())).left(10),
                             cislo.rightJustified(10, u'0'));
}

QString DoplnUstav(const QString& ustav)
{
    return ustav.rightJustified(4, u'0');
}

QString FormatVzorUctu(const QString& vzor)
{
    const auto podtrzitka = [](QString cast) { return cast.replace(u' ', u'_'); };
    return podtrzitka(vzor.left(6)) + QStringLiteral(" - ") + podtrzitka(vzor.right(10));
}

bool IsSymbolyShodne(const QString& varsymb, const QString& konsymb, const QString& specsymb,
                     const CAoFiltrPlatba& platba)
{
    return IsFiltrTextShodny(varsymb, platba.varsymb) &&
           IsFiltrTextShodny(konsymb, platba.konsymb) &&
           IsFiltrTextShodny(specsymb, platba.specsymb);
}
