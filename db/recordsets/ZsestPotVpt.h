#pragma once

// The work tables of the confirmations for the compensatory allowance in pregnancy and
// maternity: the confirmation (ZSEST_POT_VPT) and the months of its decisive period
// (ZSEST_POT_VPT_ROZHOBD), each described once.

#include "db/recordsets/ZsestPopis.h"
#include "db/recordsets/ZsestZadNem.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// A confirmation as its row keeps it: the key a claim has, the person, the employment, the
// allowance's code and the sort text. The start of incapacity is kept in the table but never
// written.
struct PotVptZapis
{
    ZadNemKlic klic;
    QString uplneJmeno;
    QString cisloSocPoj;
    COleDateTime zacatekNeschopnosti;
    COleDateTime zacatekZamestnani;
    COleDateTime konecZamestnani;
    quint8 druhCinnosti = 0;
    quint16 kodNepritomnosti = 0;
    QString cisloRozhodnuti;
    QString trideni;
};

struct VazbaPotVpt
{
    static constexpr const char* kTabulka = "ZSEST_POT_VPT";
    using Zapis = PotVptZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        ZsestZadNem::Klic(p, z.klic, k);
        Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 255), z.uplneJmeno);
        // The insurance number (a birth number) is never cut.
        p(Zsest::Text("cislo_socpoj", 50), z.cisloSocPoj);
        p(Zsest::Datum("dat_zacatek_nesch").BezZapisu(), z.zacatekNeschopnosti);
        p(Zsest::Datum("dat_zamest_zac"), z.zacatekZamestnani);
        p(Zsest::Datum("dat_zamest_kon"), z.konecZamestnani);
        p(Zsest::Byte("kod_zamest_cinn"), z.druhCinnosti);
        Zsest::Upraveny(p, Zsest::Short("kod_neprit"), z.kodNepritomnosti, ZsestZadNem::Kratke);
        Zsest::Zkraceny(p, Zsest::Text("cis_rozhod", 255), z.cisloRozhodnuti);
        Zsest::Zkraceny(p, Zsest::Text("trideni", 255), z.trideni);
    }
};

// A month of a confirmation's decisive period: the confirmation's key, the month's figures and
// its period code, as a claim's month has them.
struct VazbaPotVptRozhObd : VazbaZadNemRozhObd
{
    static constexpr const char* kTabulka = "ZSEST_POT_VPT_ROZHOBD";
};
