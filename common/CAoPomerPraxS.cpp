#include "common/CAoPomerPraxS.h"

#include "common/CAoObdobi.h"
#include "common/DatumInline.h"
#include "common/Money.h"

#include <algorithm>

CAoPomerPraxS::CAoPomerPraxS(quint16 cislo, const QString& zamestnavatel, const QString& pozice,
                             const QString& kzam, const COleDateTime& praxe_zac,
                             const COleDateTime& praxe_kon, qint16 vzdel_kod, qint16 kraceni_kod,
                             quint16 delka_dny, quint8 kratit_vzdel)
    : cislo(cislo)
{
    SetUdaje(zamestnavatel, pozice, kzam, praxe_zac, praxe_kon, vzdel_kod, kraceni_kod, delka_dny,
             kratit_vzdel);
}

void CAoPomerPraxS::SetUdaje(const QString& zamestnavatel_, const QString& pozice_,
                             const QString& kzam_, const COleDateTime& praxe_zac_,
                             const COleDateTime& praxe_kon_, qint16 vzdel_kod_, qint16 kraceni_kod_,
                             quint16 delka_dny_, quint8 kratit_vzdel_)
{
    zamestnavatel = zamestnavatel_;
    pozice = pozice_;
    kzam = kzam_;
    praxe_zac = praxe_zac_;
    praxe_kon = praxe_kon_;
    vzdel_kod = vzdel_kod_;
    kraceni_kod = kraceni_kod_;
    delka_dny = delka_dny_;
    kratit_vzdel = kratit_vzdel_;
}

bool CAoPomerPraxS::IsEqual(const CAoPomerPraxS& o) const
{
    return znacka == o.znacka && cislo == o.cislo && zamestnavatel == o.zamestnavatel &&
           pozice == o.pozice && kzam == o.kzam && IsDatumEqual(praxe_zac, o.praxe_zac) &&
           IsDatumEqual(praxe_kon, o.praxe_kon) && vzdel_kod == o.vzdel_kod &&
           kraceni_kod == o.kraceni_kod && delka_dny == o.delka_dny &&
           kratit_vzdel == o.kratit_vzdel;
}

bool CAoPomerPraxS::IsAfterCislo(const CAoPomerPraxS& o) const
{
    if (cislo == 0 || o.cislo == 0)
        return cislo == 0 && o.cislo != 0;
    return cislo > o.cislo;
}

bool CAoPomerPraxS::IsAfterObdobi(const CAoPomerPraxS& o) const
{
    if (!IsDatumEqual(praxe_kon, o.praxe_kon))
        return IsDatumAfterDo(praxe_kon, o.praxe_zac);
    if (!IsDatumEqual(praxe_zac, o.praxe_zac))
        return IsDatumGreaterOd(praxe_zac, o.praxe_kon);
    return IsAfterCislo(o);
}

void CAoPomerPraxS::SetNoveCislo(const CAoPomerPraxS* predchozi)
{
    if (cislo != 0)
        return;
    cislo = predchozi ? quint16(predchozi->cislo + 1) : 1;
}

quint16 CAoPomerPraxS::ComputeDelkaDny(const CAoObdobi& zpracovane, const COleDateTime* limit,
                                       const COleDateTime* od, const COleDateTime* do_,
                                       std::optional<qint16> kraceni)
{
    const COleDateTime mez =
        limit && limit->GetStatus() == COleDateTime::valid ? *limit : InitDatum(2999, 12, 31);
    const COleDateTime zacatek = od ? *od : praxe_zac;
    const COleDateTime konec = do_ ? *do_ : praxe_kon;

    COleDateTime efektivniKonec = IsDatumLessDo(konec, mez) ? konec : mez;
    const COleDateTime konecMesice =
        InitDatum(zpracovane.GetRok(), zpracovane.GetMesic(),
                  quint16(GetPocetDnu(zpracovane.GetMesic(), zpracovane.GetRok())));
    if (!IsDatumLessDo(efektivniKonec, konecMesice))
        efektivniKonec = konecMesice;

    const qint64 dny = std::max<qint64>(0, qint64(GetRozdilDnu(efektivniKonec, zacatek)) + 1);
    qint64 uznano = dny;
    switch (kraceni.value_or(kraceni_kod)) {
    case 5633:
        uznano = RoundToLong(double(dny) / 2.0);
        break;
    case 5634:
        uznano = RoundToLong(double(dny) / 3.0);
        break;
    case 5635:
        uznano = RoundToLong(double(dny) * 0.6666666666666666);
        break;
    case 5636:
    case 5638:
        uznano = 0;
        break;
    case 5637:
    case 5639:
        uznano = std::min<qint64>(dny, kMaxDnuMaterska);
        break;
    default:
        break;
    }
    delka_dny = quint16(std::min<qint64>(uznano, 65535));
    return delka_dny;
}
