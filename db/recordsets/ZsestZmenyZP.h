#pragma once

// The work table of the health-insurer change notices, described once.

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <type_traits>

// One row of a health-insurer change notice: the insurer, the employee, the two-character
// change code, the insured person's number, the identification block (six lines) and the date
// of the change.
struct CAoZmenaZP
{
    qint32 zdravpoj_id = 0;
    qint32 pracovnik_id = 0;
    QString kod_zmeny;
    QString rodne_cislo;
    QString uplne_jmeno;
    COleDateTime datum = InitDatumNull();
};

// How many change rows an insurer has in a month (period key YYMM, 0 for rows without a
// valid date).
struct CAoZmenyZPPocet
{
    qint32 mesic = 0;
    qint32 zdravpoj_id = 0;
    qint32 pocet = 0;
};

struct VazbaZmenyZP
{
    static constexpr const char* kTabulka = "ZSEST_ZMENY_ZP";
    using Zapis = CAoZmenaZP;
    // Writes a row (`r` const) and reads one back; the month is written from the date and
    // read into nothing. The texts' columns have no width of their own.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        Zsest::Zkraceny(p, Zsest::Text("kod_zmeny", 0), r.kod_zmeny, 2);
        // The insurers know the person by this number: cut, it would name nobody (or someone
        // else), so it is kept whole; the slash of a birth number is not part of it.
        Zsest::Upraveny(p, Zsest::Text("rodne_cislo", 0), r.rodne_cislo,
                        [](const QString& t) { return QString(t).remove(QLatin1Char('/')); });
        p(Zsest::Datum("datum"), r.datum);
        p(Zsest::Long("zdravpoj_id"), r.zdravpoj_id);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 0), r.uplne_jmeno, 255);
        const CDaoSloupec mesic = Zsest::Short("mesic");
        if constexpr (std::is_const_v<std::remove_reference_t<Z>>) {
            // The period code of the notice's date.
            p(mesic, static_cast<qint16>(GetObdobiKodDatumu(r.datum)));
        } else {
            qint16 prectene = 0;
            p(mesic, prectene);
        }
    }
};
