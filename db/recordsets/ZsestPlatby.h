#pragma once

// The work table of the payments of the deduction and payment run, described once.

#include "common/Datum.h"
#include "db/recordsets/CAoPlatbaRadek.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTimeInline.h"

#include <QString>
#include <QtGlobal>

// A payment row: the item as the source made it and what the run adds, the method it is stored
// under, its provisional position (numbered when the run ends), the open employee's texts and
// the positions and order group the numbering gives.
struct PlatbaZapis
{
    CAoPlatbaRadek platba;
    quint8 zpusob = 0;
    qint32 pozice = 0;
    qint32 pracovnik = 0;
    QString rodneCislo;
    QString osobniCislo;
    QString utvar;
    QString stredisko;
    QString zakazka;
    qint32 skupinaPrikazu = 0;
    qint32 poziceKontroly = 0;
    qint32 pozicePrikazu = 0;
    QString skupinaPpo;
    // The bank identification of both sides, which the table keeps and no row writes.
    QString dBankaBic;
    QString dBankaAdresa;
    QString dIban;
    QString cBankaBic;
    QString cBankaAdresa;
    QString cIban;
};

// The texts are cut to their columns, the dates to their day; an empty branch is stored as
// four blanks. The positions of the control list and of the orders and the order groups are
// numbered when the run ends.
struct VazbaPlatby
{
    static constexpr const char* kTabulka = "ZSEST_PLATBY_CR";
    using Zapis = PlatbaZapis;

    // A date without its time of day; null when it is not valid.
    static COleDateTime Den(const COleDateTime& datum)
    {
        if (datum.GetStatus() != COleDateTime::valid)
            return InitDatumNull();
        return COleDateTime(datum.GetYear(), datum.GetMonth(), datum.GetDay(), 0, 0, 0);
    }

    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using Zsest::Long;
        using Zsest::Text;
        using Zsest::Upraveny;
        using Zsest::Zkraceny;
        auto& r = z.platba;
        Zkraceny(p, Text("avizo1_4", 255), r.avizo);
        p(Long("bkmedium"), r.bkmedium);
        p(Text("c_bankakod", 20), r.c_bankakod);
        Zkraceny(p, Text("c_dom_cislo", 8), r.c_dom_cislo);
        Zkraceny(p, Text("c_konst_symbol", 10), r.c_konst_symbol);
        Zkraceny(p, Text("c_kratce", 20), r.c_kratce);
        Zkraceny(p, Text("c_nazev1_4", 255), r.c_nazev);
        Zkraceny(p, Text("c_pred", 6), r.c_pred);
        Zkraceny(p, Text("c_spec_symbol", 10), r.c_spec_symbol);
        Zkraceny(p, Text("c_ucet", 15), r.c_ucet);
        Zkraceny(p, Text("c_zadany_ucet", 20), r.c_zadany_ucet);
        p(Long("castka"), r.castka);
        p(Text("d_bankakod", 20), r.d_bankakod);
        Zkraceny(p, Text("d_kratce", 20), r.d_kratce);
        Zkraceny(p, Text("d_nazev1_4", 255), r.d_nazev);
        Zkraceny(p, Text("d_pred", 6), r.d_pred);
        Zkraceny(p, Text("d_spec_symbol", 10), r.d_spec_symbol);
        Zkraceny(p, Text("d_ucet", 15), r.d_ucet);
        Zkraceny(p, Text("d_var_symbol", 10), r.d_var_symbol);
        Zkraceny(p, Text("d_zadany_ucet", 20), r.d_zadany_ucet);
        Upraveny(p, Zsest::Datum("datum"), r.datum, &VazbaPlatby::Den);
        p(Long("firma_id"), k.firmaId);
        p(Long("group_hprikazy"), z.skupinaPrikazu);
        p(Long("kod"), r.kod);
        Zkraceny(p, Text("mena", 3), r.mena);
        p(Zsest::Byte("platba"), r.platba);
        Upraveny(p, Text("pobocka", 10), r.pobocka, [](const QString& pobocka) {
            const QString cut = TruncateText(pobocka, 10);
            return cut.isEmpty() ? QStringLiteral("    ") : cut;
        });
        p(Long("poplatky"), r.poplatky);
        p(Long("poz_kontr_sez"), z.poziceKontroly);
        p(Long("poz_prikazy"), z.pozicePrikazu);
        p(Long("poz_vse"), z.pozice);
        Zkraceny(p, Text("rodne_cislo", 12), z.rodneCislo);
        p(Long("sbmedium"), r.sbmedium);
        Upraveny(p, Zsest::Datum("splatnost"), r.splatnost, &VazbaPlatby::Den);
        p(Long("uzivatel_id"), k.uzivatelId);
        p(Long("zbyva"), r.zbyva);
        p(Long("minule"), r.minule);
        p(Zsest::Byte("zpusob"), z.zpusob);
        Zkraceny(p, Text("poznamka", 255), r.poznamka);
        Zkraceny(p, Text("evid_cislo", 20), r.evid_cislo);
        Zkraceny(p, Text("osobni_cislo", 12), z.osobniCislo);
        p(Zsest::Short("priorita"), r.priorita);
        p(Text("ucetni_klic", 255), r.ucetni_klic);
        Zkraceny(p, Text("c_var_symbol", 10), r.c_var_symbol);
        p(Text("ppo_skupina", 255), z.skupinaPpo);
        p(Long("pracovnik_id"), z.pracovnik);
        Zkraceny(p, Text("uplne_jmeno", 255), r.uplne_jmeno);
        Zkraceny(p, Text("utvar_nazev", 20), z.utvar);
        Zkraceny(p, Text("office_nazev", 20), z.zakazka);
        Zkraceny(p, Text("stred_nazev", 20), z.stredisko);
        p(Text("c_psc", 11), r.c_psc);
        p(Text("d_bankabic", 20).BezZapisu(), z.dBankaBic);
        p(Text("d_bankaadr", 255).BezZapisu(), z.dBankaAdresa);
        p(Text("d_iban_ucet", 40).BezZapisu(), z.dIban);
        p(Text("c_bankabic", 20).BezZapisu(), z.cBankaBic);
        p(Text("c_bankaadr", 255).BezZapisu(), z.cBankaAdresa);
        p(Text("c_iban_ucet", 40).BezZapisu(), z.cIban);
    }
};
