#pragma once

// The work table of the annual tax settlement sheets, described once.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One employee's annual income-tax computation as finished texts: what printing and export
// need and nothing else.
struct CAoVypDaneRadek
{
    QString uplne_jmeno;
    QString obdobi;
    COleDateTime zuctovani = InitDatumNull();
    QString text_popl;
    QString text_castky;
    qint32 pracovnik_id = 0;
};

struct VazbaVypDane
{
    static constexpr const char* kTabulka = "ZSEST_VYP_DANE";
    using Zapis = CAoVypDaneRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 255), r.uplne_jmeno);
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        Zsest::Zkraceny(p, Zsest::Text("obdobi", 4), r.obdobi);
        p(Zsest::Datum("zuctovani"), r.zuctovani);
        // The sheet prints every line of them: a cut text would lose amounts.
        p(Zsest::Memo("text_popl"), r.text_popl);
        p(Zsest::Memo("text_castky"), r.text_castky);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
    }
};
