#pragma once

// The work table of the health-insurance overview, described once.

#include "common/TruncateText.h"
#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

// One row of the health-insurance overview: a relation's month (relation number 0: the
// employee's month of 2008) with its insurer, insurance number, reason codes, base and
// premiums in whole crowns.
struct CAoZdravRadek
{
    qint32 pracovnik_id = 0;
    qint16 cislo_pp = 0;
    bool ucast_poj = false;
    qint16 ppom_stav = 0;
    quint8 koef_poj = 0;
    qint32 zdravpoj_id = 0;
    qint32 info_org = 0;
    QString uplne_jmeno;
    QString rodne_cislo;
    QString duvod;
    qint32 zap_prijem = 0;
    qint32 plati_stat = 0;
    qint32 pojist_org = 0;
    qint32 pojistne_zam = 0;
};

struct VazbaZdrav
{
    static constexpr const char* kTabulka = "ZSEST_ZDRAV";
    using Zapis = CAoZdravRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Upraveny;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Short("kod_data"), k.kodData);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        p(Zsest::Short("cislo_pp"), r.cislo_pp);
        p(Zsest::Bool("ucast_poj"), r.ucast_poj);
        p(Zsest::Short("ppom_stav"), r.ppom_stav);
        p(Zsest::Byte("koef_poj"), r.koef_poj);
        p(Zsest::Long("zdravpoj_id"), r.zdravpoj_id);
        p(Zsest::Long("info_org"), r.info_org);
        Upraveny(p, Zsest::Text("uplne_jmeno", 255), r.uplne_jmeno,
                 [](const QString& t) { return TruncateText(t, 255); });
        // The insurer knows the person by this number: cut, it would name nobody (or someone
        // else), so it is kept whole; the slash of a birth number is not part of it.
        Upraveny(p, Zsest::Text("rodne_cislo", 12), r.rodne_cislo,
                 [](const QString& t) { return QString(t).remove(QLatin1Char('/')); });
        Zsest::TextDoSirky(p, Zsest::Text("duvod", 70), r.duvod, 70);
        p(Zsest::Long("zap_prijem"), r.zap_prijem);
        p(Zsest::Long("plati_stat"), r.plati_stat);
        p(Zsest::Long("pojist_org"), r.pojist_org);
        p(Zsest::Long("pojistne_zam"), r.pojistne_zam);
    }
};
