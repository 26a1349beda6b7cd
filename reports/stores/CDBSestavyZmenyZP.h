#pragma once

// The store of the health-insurer change notices (ZSEST_ZMENY_ZP): the rows of the last run of
// the firm and report user, counted and read per insurer and month by the printed notice and
// its writers.

#include "common/TruncateText.h"
#include "reports/stores/CAoZmenaZP.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <type_traits>
#include <vector>

class CDaoSestZmenyZP;

struct VazbaZmenyZP
{
    static constexpr const char* kTabulka = "ZSEST_ZMENY_ZP";
    using Zapis = CAoZmenaZP;
    // Writes a row (`r` const) and reads one back; the month is written from the date and
    // read into nothing.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using SestavyVazba::Upraveny;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("zdravpoj_id", r.zdravpoj_id);
        p("pracovnik_id", r.pracovnik_id);
        Upraveny(p, "kod_zmeny", r.kod_zmeny, [](const QString& t) { return TruncateText(t, 2); });
        // The insurers know the person by this number: cut, it would name nobody (or someone
        // else), so it is kept whole; the slash of a birth number is not part of it.
        Upraveny(p, "rodne_cislo", r.rodne_cislo,
                 [](const QString& t) { return QString(t).remove(QLatin1Char('/')); });
        Upraveny(p, "uplne_jmeno", r.uplne_jmeno,
                 [](const QString& t) { return TruncateText(t, 255); });
        p("datum", r.datum);
        if constexpr (std::is_const_v<std::remove_reference_t<Z>>) {
            p("mesic", mesicDatumu(r.datum));
        } else {
            qint16 mesic = 0;
            p("mesic", mesic);
        }
    }
    // The period code of the notice's date.
    static qint16 mesicDatumu(const COleDateTime& datum);
};

class CDBSestavyZmenyZP
{
public:
    explicit CDBSestavyZmenyZP(CDBSestavy& rozsah);
    ~CDBSestavyZmenyZP();

    // Replaces the rows of the firm and user by these, in one transaction: a row that cannot
    // be written fails the whole write (CDaoException) and the previous rows stay. The insured
    // number is kept whole, without a slash.
    void WriteZmenyZP(const std::vector<CAoZmenaZP>& zmeny);
    // The (insurer, month) pairs that have rows, by insurer and month; `pracovnik` <= 0 for
    // every employee.
    void ReadPocetZdravpojMesic(std::vector<CAoZmenyZPPocet>& pocty, qint32 pracovnik) const;
    // The rows of an insurer and month by name, date and change code.
    void ReadZmenyZP(qint32 zdravpoj, qint16 mesic, std::vector<CAoZmenaZP>& zmeny,
                     qint32 pracovnik) const;

private:
    // The firm-and-user selection with the employee when one is given, bound.
    CDaoSqlText vyber(qint32 pracovnik) const;

    SestavyUloziste<VazbaZmenyZP, CDaoSestZmenyZP> m_uloziste;
};
