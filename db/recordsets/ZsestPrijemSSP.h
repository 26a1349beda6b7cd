#pragma once

// The work table of the income confirmations for state social support, described once.

#include "common/TruncateText.h"
#include "db/recordsets/CAoPrijemSSPRadek.h"
#include "db/recordsets/ZsestPopis.h"

#include <QLatin1Char>
#include <QString>
#include <QtGlobal>
#include <type_traits>

struct PrijemSSPZapis
{
    quint16 kodLst = 0;
    CAoPrijemSSPRadek radek;
};

struct VazbaPrijemSSP
{
    static constexpr const char* kTabulka = "ZSEST_PRIJEM_SSP";
    using Zapis = PrijemSSPZapis;
    // Writes a row (`z` const) and reads one back: the relations' lines are one text of lines.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        auto& r = z.radek;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        Zsest::KratkeCislo(p, Zsest::Short("kod_lst"), z.kodLst);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        p(Zsest::Short("rok"), r.rok);
        p(Zsest::Byte("ctvrtleti"), r.ctvrtleti);
        p(Zsest::Long("prijem_hrmes"), r.prijem_hrmes);
        p(Zsest::Long("prijem_dalsi"), r.prijem_dalsi);
        p(Zsest::Long("prijem_cistmes"), r.prijem_cistmes);
        p(Zsest::Long("dnp_pohyblive"), r.dnp_pohyblive);
        p(Zsest::Long("nahrzp"), r.nahrzp);
        Zkraceny(p, Text("uplne_jmeno", 255), r.uplne_jmeno);
        Zkraceny(p, Text("texty", 255), r.texty);
        // The department's name as the confirmation prints it.
        Zkraceny(p, Text("utvar_nazev", 255), r.utvar_nazev, 25);
        // The relation lines fit the column of 50 characters.
        constexpr CDaoSloupec pomery = Text("pomer_text", 50);
        if constexpr (std::is_const_v<std::remove_reference_t<Z>>) {
            // The four lines joined in one text made at once, for every row of a run.
            const QLatin1Char konec('\n');
            p(pomery, TruncateText(r.pomer[0] + konec + r.pomer[1] + konec + r.pomer[2] + konec +
                                       r.pomer[3],
                                   pomery.sirka));
        } else {
            QString text;
            p(pomery, text);
            for (int i = 0; i < 4; ++i)
                r.pomer[i] = text.section(QLatin1Char('\n'), i, i);
        }
    }
};
