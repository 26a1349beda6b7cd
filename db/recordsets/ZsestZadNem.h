#pragma once

// The work tables of the sickness-benefit claims: the claim (ZSEST_ZAD_NEM), its earlier
// incapacities (ZSEST_ZAD_NEM_NESCH) and the months of its decisive period
// (ZSEST_ZAD_NEM_ROZHOBD), each described once.

#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The employee, relation and claim number every row of a claim carries.
struct ZadNemKlic
{
    qint32 pracovnik = 0;
    quint16 pomer = 0;
    quint16 cisloObj = 0;
};

// A claim as its row keeps it: the person, the incapacity, the employment and the period.
struct ZadNemZapis
{
    ZadNemKlic klic;
    QString uplneJmeno;
    QString cisloSocPoj;
    qint16 druhDuchodu = 0;
    COleDateTime datumDuchodu;
    COleDateTime zacatekNeschopnosti;
    COleDateTime zacatekZamestnani;
    COleDateTime konecZamestnani;
    quint8 druhCinnosti = 0;
    quint16 kodNepritomnosti = 0;
    qint16 pracovniDny = 0;
    qint16 zbyvaZacatek = 0;
    qint16 smenaZacatek = 0;
    COleDateTime obdobiOd;
    COleDateTime obdobiDo;
    QString trideni;
    qint32 malyRozsah = 0;
    qint32 prijemMalyRozsah = 0;
    QString cisloRozhodnuti;
};

// An earlier incapacity of a claim, numbered from 1.
struct ZadNemNeschZapis
{
    ZadNemKlic klic;
    qint16 kod = 0;
    QString nazev;
    COleDateTime od;
    COleDateTime doDne;
    qint32 dny = 0;
    qint16 poradi = 0;
};

// A month of a decisive period: its figures and its period code.
struct ZadNemRozhObdZapis
{
    ZadNemKlic klic;
    quint16 kod = 0;
    qint32 vydelek = 0;
    qint16 dny = 0;
    qint16 vylouceno1 = 0;
    qint16 vylouceno2 = 0;
    qint16 vylouceno3 = 0;
};

namespace ZsestZadNem {

inline qint16 Kratke(quint16 cislo)
{
    return static_cast<qint16>(cislo);
}

template <class Pruchod, class R, class K> void Klic(Pruchod& p, R& klic, K& k)
{
    p(Zsest::Long("firma_id"), k.firmaId);
    p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    p(Zsest::Long("pracovnik_id"), klic.pracovnik);
    Zsest::Upraveny(p, Zsest::Short("pomer_id"), klic.pomer, Kratke);
    Zsest::Upraveny(p, Zsest::Short("cislo_obj"), klic.cisloObj, Kratke);
}

} // namespace ZsestZadNem

namespace Zsest {

// The columns of a decisive-period month that the claims' and the confirmations' month tables
// share: the month's figures (`mesic` holds vydelek, dny and vylouceno1 to 3) and its period
// code.
template <class Pruchod, class Kod, class Mesic>
void RozhObdMesic(Pruchod& p, Kod& kod, Mesic& mesic)
{
    p(Long("zap_prijem"), mesic.vydelek);
    p(Short("obd_rozhod_dny"), mesic.dny);
    p(Short("vylouc_doby_01"), mesic.vylouceno1);
    p(Short("vylouc_doby_02"), mesic.vylouceno2);
    p(Short("vylouc_doby_03"), mesic.vylouceno3);
    Upraveny(p, Short("mes_ulozeni"), kod,
             [](quint16 cislo) { return static_cast<qint16>(cislo); });
}

} // namespace Zsest

struct VazbaZadNem
{
    static constexpr const char* kTabulka = "ZSEST_ZAD_NEM";
    using Zapis = ZadNemZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        ZsestZadNem::Klic(p, z.klic, k);
        p(Zsest::Text("uplne_jmeno", 255), z.uplneJmeno);
        p(Zsest::Text("cislo_socpoj", 50), z.cisloSocPoj);
        p(Zsest::Short("druh_duchodu"), z.druhDuchodu);
        p(Zsest::Datum("dat_duchod_pob"), z.datumDuchodu);
        p(Zsest::Datum("dat_zacatek_nesch"), z.zacatekNeschopnosti);
        p(Zsest::Datum("dat_zamest_zac"), z.zacatekZamestnani);
        p(Zsest::Datum("dat_zamest_kon"), z.konecZamestnani);
        p(Zsest::Byte("kod_zamest_cinn"), z.druhCinnosti);
        Zsest::Upraveny(p, Zsest::Short("kod_neprit"), z.kodNepritomnosti, ZsestZadNem::Kratke);
        p(Zsest::Short("prac_dny"), z.pracovniDny);
        p(Zsest::Short("zbyva_zac"), z.zbyvaZacatek);
        p(Zsest::Short("smena_zac"), z.smenaZacatek);
        p(Zsest::Datum("obdobi_zac"), z.obdobiOd);
        p(Zsest::Datum("obdobi_kon"), z.obdobiDo);
        p(Zsest::Text("trideni", 255), z.trideni);
        Zsest::Upraveny(p, Zsest::Short("cinn_mr"), z.malyRozsah,
                        [](qint32 cinnost) { return static_cast<qint16>(cinnost); });
        p(Zsest::Long("prij_mr"), z.prijemMalyRozsah);
        p(Zsest::Text("cis_rozhod", 255), z.cisloRozhodnuti);
    }
};

struct VazbaZadNemNesch
{
    static constexpr const char* kTabulka = "ZSEST_ZAD_NEM_NESCH";
    using Zapis = ZadNemNeschZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        ZsestZadNem::Klic(p, z.klic, k);
        p(Zsest::Short("nesch_kod"), z.kod);
        p(Zsest::Text("nesch_druh", 255), z.nazev);
        p(Zsest::Datum("nesch_zacatek"), z.od);
        p(Zsest::Datum("nesch_konec"), z.doDne);
        Zsest::Upraveny(p, Zsest::Short("poc_kaldnu"), z.dny,
                        [](qint32 dny) { return static_cast<qint16>(dny); });
        p(Zsest::Short("poradi"), z.poradi);
    }
};

struct VazbaZadNemRozhObd
{
    static constexpr const char* kTabulka = "ZSEST_ZAD_NEM_ROZHOBD";
    using Zapis = ZadNemRozhObdZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        ZsestZadNem::Klic(p, z.klic, k);
        Zsest::RozhObdMesic(p, z.kod, z);
    }
};
