#pragma once

// The work table of the payroll recapitulation, described once.

#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

// One row of the recapitulation as its source writes it: the list code, the row code, the
// stored text of its parts, the column block, the rule-line code and the running number.
struct CAoRekapitZapis
{
    quint16 kodLst = 0;
    qint32 kod = 0;
    QString text;
    quint8 skupina = 0;
    quint8 vyska = 0;
    qint32 poradi = 0;
};

struct VazbaRekapit
{
    static constexpr const char* kTabulka = "ZSEST_REKAPIT";
    using Zapis = CAoRekapitZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("kod"), r.kod);
        p(Zsest::Byte("skupina"), r.skupina);
        Zsest::Zkraceny(p, Zsest::Text("text", 255), r.text);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Byte("vyska"), r.vyska);
        p(Zsest::Long("poradi"), r.poradi);
        Zsest::KratkeCislo(p, Zsest::Short("kod_lst"), r.kodLst);
    }
};
