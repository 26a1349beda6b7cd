#pragma once

// The work table of the accounting batch, described once.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One row of the accounting batch (ZSEST_DAVKA_UCETNI) as a posting fills it. The batch writer
// adds what the row takes from the medium and the period (the medium, the sign text, the
// currency, the document kind and the accounting month).
struct CAoUcetniZapis
{
    QString uctovani_klic; // the medium's turnover key of the row's side
    QString uhrada_typ;
    QString ukontace_typ;
    QString doklad_text;
    qint32 doklad_cislo = 0;
    COleDateTime doklad_den = InitDatumNull();
    COleDateTime splatnost = InitDatumNull();
    QString mducet_skup;
    QString mducet_synt;
    QString mducet_anal;
    QString dalucet_skup;
    QString dalucet_synt;
    QString dalucet_anal;
    qint32 castka_mddal = 0; // hundredths of a crown
    // The signed amount of the posting: it decides the sign text when the medium writes
    // negative amounts reversed and keeps their sign.
    qint32 castka_znamenko = 0;
    QString rozp_kapitola;
    QString rozp_polozka;
    QString rozp_paragraf;
    QString rozp_podpoloz;
    QString rozp_zazpoloz;
    QString rozp_ucelzdroj;
    QString rozp_kompetent;
    QString rozp_akce;
    QString zdroj;
    QString stredisko;
    QString cinnost;
    QString zakazka;
    QString divize;
    QString prac_usek;
    QString osobni_cislo;
    QString evid_cislo;
    QString uplne_jmeno;
    QString radek_text;
    QString banka_text;
};

// A row of the batch as it is stored: the posting with what the batch writer added from the
// medium and the period.
struct CAoUcetniDavkaRadek
{
    CAoUcetniZapis zapis;
    quint8 ucetni_mes = 0;
    qint16 ucetni_rok = 0;
    quint8 gener_mes = 0;
    qint16 gener_rok = 0;
    QString doklad_druh;
    QString znam_mddal;
    QString mena_kod;
    qint32 umedium_id = 0;
};

struct VazbaDavkaUcetni
{
    static constexpr const char* kTabulka = "ZSEST_DAVKA_UCETNI";
    using Zapis = CAoUcetniDavkaRadek;
    // Writes a row and reads one back.
    template <class Pruchod, class R, class K> void operator()(Pruchod& p, R&& r, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        auto& z = r.zapis;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("umedium_id"), r.umedium_id);
        p(Zsest::Byte("ucetni_mes"), r.ucetni_mes);
        p(Zsest::Short("ucetni_rok"), r.ucetni_rok);
        p(Zsest::Byte("gener_mes"), r.gener_mes);
        p(Zsest::Short("gener_rok"), r.gener_rok);
        Zkraceny(p, Text("doklad_text", 255), z.doklad_text);
        p(Zsest::Long("doklad_cislo"), z.doklad_cislo);
        // The kind, the turnover key, the sign and the currency are cut as the medium's
        // definition keeps them.
        Zkraceny(p, Text("doklad_druh", 255), r.doklad_druh, 6);
        p(Zsest::Datum("doklad_den"), z.doklad_den);
        p(Zsest::Datum("splatnost"), z.splatnost);
        Zkraceny(p, Text("uctovani_klic", 255), z.uctovani_klic, 6);
        Zkraceny(p, Text("mducet_skup", 255), z.mducet_skup);
        Zkraceny(p, Text("mducet_synt", 255), z.mducet_synt);
        Zkraceny(p, Text("mducet_anal", 255), z.mducet_anal);
        Zkraceny(p, Text("dalucet_skup", 255), z.dalucet_skup);
        Zkraceny(p, Text("dalucet_synt", 255), z.dalucet_synt);
        Zkraceny(p, Text("dalucet_anal", 255), z.dalucet_anal);
        p(Zsest::Long("castka_mddal"), z.castka_mddal);
        Zkraceny(p, Text("znam_mddal", 255), r.znam_mddal, 3);
        Zkraceny(p, Text("mena_kod", 255), r.mena_kod, 3);
        Zkraceny(p, Text("rozp_kapitola", 255), z.rozp_kapitola);
        Zkraceny(p, Text("rozp_polozka", 255), z.rozp_polozka);
        Zkraceny(p, Text("rozp_paragraf", 255), z.rozp_paragraf);
        Zkraceny(p, Text("rozp_podpoloz", 255), z.rozp_podpoloz);
        Zkraceny(p, Text("rozp_zazpoloz", 255), z.rozp_zazpoloz);
        Zkraceny(p, Text("rozp_ucelzdroj", 255), z.rozp_ucelzdroj);
        Zkraceny(p, Text("rozp_kompetent", 255), z.rozp_kompetent);
        Zkraceny(p, Text("zdroj", 255), z.zdroj);
        Zkraceny(p, Text("stredisko", 255), z.stredisko);
        Zkraceny(p, Text("cinnost", 255), z.cinnost);
        Zkraceny(p, Text("zakazka", 255), z.zakazka);
        Zkraceny(p, Text("divize", 255), z.divize);
        Zkraceny(p, Text("prac_usek", 255), z.prac_usek);
        Zkraceny(p, Text("radek_text", 255), z.radek_text);
        Zkraceny(p, Text("rozp_akce", 255), z.rozp_akce);
        Zkraceny(p, Text("evid_cislo", 255), z.evid_cislo);
        Zkraceny(p, Text("osobni_cislo", 255), z.osobni_cislo);
        Zkraceny(p, Text("uplne_jmeno", 255), z.uplne_jmeno);
        Zkraceny(p, Text("banka_text", 255), z.banka_text);
        Zsest::TextDoSirky(p, Text("uhrada_typ", 255), z.uhrada_typ);
        Zsest::TextDoSirky(p, Text("ukontace_typ", 255), z.ukontace_typ);
    }
};
