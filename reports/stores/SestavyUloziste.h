#pragma once

// The store of one report work table: its row binding, its begin, insert and close, its
// replacement of a run's rows and its reads, all through the schema description. The source
// that writes the table owns its store; the pages and writers that read the table back make
// one over the same run scope (CDBSestavy: the firm, the report user, the database).
//
// A table's store is SestavyUloziste<Vazba>, `Vazba` the table's one description
// (db/recordsets/ZsestPopis.h), whose recordset (CDaoSestTabulka) the begin deletes and opens
// the run's rows through; a store's .cpp includes db/recordsets/CDaoSestTabulka.h. The rows read
// back come through the binding (SestavyTabulka::Nacti); counts, sums and lists of one column
// through SestavyDotaz.

#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoSqlText.h"
#include "reports/stores/SestavyDotaz.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CDBSestavy;
class CDaoODBCDatabase;
class CDaoODBCRecordset;
class CDaoTransactionScope;
class SestavyVlozeni;
struct SestavyKontext;
// A table's binding is needed only where a store's rows are written or read, so its header
// (reports/stores/SestavyTabulka.h) goes with the store's .cpp and not with every page that
// names the store.
template <class Vazba> class SestavyTabulka;

// What every store does whatever its table: the run scope's filters, the transactions and the
// reads of composed statements.
class SestavyUlozisteZaklad
{
public:
    explicit SestavyUlozisteZaklad(CDBSestavy& rozsah) : m_rozsah(&rozsah) {}

    CDBSestavy& GetRozsah() const { return *m_rozsah; }
    // The report user's rows, and of the data code when given: "firma_id=<firm> AND
    // uzivatel_id=<user> " with "AND kod_data=<code>".
    CDaoSqlText Filtr(std::optional<qint16> kodData = std::nullopt) const;
    // The same rows of a data code, the firm, the user and the code bound.
    CDaoSqlText Vyber(quint16 kodData) const;
    // The firm and report user, bound.
    CDaoSqlText VyberUzivatele() const;
    int DruhDatabaze() const;
    CDaoODBCDatabase* GetDatabase() const { return databaze(); }

    // Each row of the read handed to `radek` while it is the current one (the recordset's
    // sort `trideni`); a failure is passed on, shown first unless `ukazatChybu` is false.
    void Projit(const CDaoSqlText& sql, const QString& trideni,
                const std::function<void(CDaoODBCRecordset&)>& radek,
                bool ukazatChybu = true) const;
    // The first row of the read, when there is one.
    void Prvni(const CDaoSqlText& sql, const std::function<void(CDaoODBCRecordset&)>& radek) const;
    // The data service's transaction scope, for the writes of several tables at once.
    CDaoTransactionScope& GetTransScope() const;
    // One row of a table through its binding: shown on failure, the run going on; in the
    // caller's transaction, a text wider than its column refused and a failure passed on.
    template <class Vazba>
    void VlozitRadek(const SestavyTabulka<Vazba>& tabulka, const typename Vazba::Zapis& radek,
                     quint16 kodData = 0)
    {
        vlozit(tabulka.GetVlozeni(), tabulka.Hodnoty(DruhDatabaze(), radek, kontext(kodData)));
    }
    template <class Vazba>
    void ZapsatRadek(const SestavyTabulka<Vazba>& tabulka, const typename Vazba::Zapis& radek,
                     quint16 kodData = 0) const
    {
        tabulka.GetVlozeni().ZapsatVeSirce(
            *databaze(), tabulka.Hodnoty(DruhDatabaze(), radek, kontext(kodData)));
    }
    // The same in a transaction scope of the period state of its own; a failure is passed on.
    template <class Vazba>
    void ZapsatRadekVTransakci(const SestavyTabulka<Vazba>& tabulka,
                               const typename Vazba::Zapis& radek, quint16 kodData = 0) const
    {
        zapsatVTransakci(tabulka.GetVlozeni(),
                         tabulka.Hodnoty(DruhDatabaze(), radek, kontext(kodData)));
    }
    // The whole numbers of one column of every row (NULL as 0).
    std::vector<qint32> Cisla(const CDaoSqlText& sql, const QString& sloupec) const;

protected:
    // The begin: the report user's rows (of the data code) deleted and the table opened on
    // them. A failed delete or open is shown; the run goes on.
    void zacit(CDaoODBCRecordset& slot, std::optional<qint16> kodData);
    // One row in a transaction scope of the period state; a failure is shown and the run goes
    // on.
    void vlozit(const SestavyVlozeni& vlozeni, const CDaoRadekZapisu& hodnoty);
    void zapsatVTransakci(const SestavyVlozeni& vlozeni, const CDaoRadekZapisu& hodnoty) const;
    // The rows the filter selects replaced by `pocet` rows in one transaction, the values of
    // row i appended to a list by `pripojit(i, list)`: a failed write leaves the previous rows
    // and is passed on.
    void nahradit(CDaoODBCRecordset& rs, const CDaoSqlText& filtr, const SestavyVlozeni& vlozeni,
                  std::size_t pocet,
                  const std::function<void(std::size_t, CDaoRadekZapisu&)>& pripojit);
    SestavyKontext kontext(quint16 kodData) const;
    CDaoODBCDatabase* databaze() const;
    static void smazat(CDaoODBCRecordset& rs, const CDaoSqlText& filtr);

private:
    CDBSestavy* m_rozsah;
};

template <class Vazba> class CDaoSestTabulka;

template <class Vazba, class Recordset = CDaoSestTabulka<Vazba>>
class SestavyUloziste : public SestavyUlozisteZaklad
{
public:
    using Zapis = typename Vazba::Zapis;

    using SestavyUlozisteZaklad::SestavyUlozisteZaklad;
    SestavyUloziste(const SestavyUloziste&) = delete;
    SestavyUloziste& operator=(const SestavyUloziste&) = delete;
    ~SestavyUloziste() = default;

    static SestavyDotaz Dotaz() { return SestavyDotaz(Vazba::kTabulka); }

    // The begin of a run's rows, written one by one (Vlozit) until the close.
    void Zacit(std::optional<qint16> kodData)
    {
        if (!m_slot)
            m_slot = std::make_unique<Recordset>(databaze());
        zacit(*m_slot, kodData);
    }
    // One row of the run; a failure is shown and the run goes on.
    void Vlozit(const Zapis& radek, quint16 kodData = 0)
    {
        tabulka().Hodnoty(DruhDatabaze(), radek, kontext(kodData), m_radek);
        vlozit(tabulka().GetVlozeni(), m_radek);
    }
    void Zavrit() { m_slot.reset(); }

    // The rows the filter selects deleted, and one row written, in the caller's transaction (of
    // several tables written together); a text wider than its column is refused, a failure is
    // passed on.
    void Smazat(const CDaoSqlText& filtr) const
    {
        Recordset rs(databaze());
        smazat(rs, filtr);
    }
    void ZapsatRadek(const Zapis& radek, quint16 kodData = 0) const
    {
        tabulka().GetVlozeni().ZapsatVeSirce(*databaze(), hodnoty(radek, kodData));
    }

    // The rows the filter selects in place of the run's rows, in one transaction.
    void Nahradit(const CDaoSqlText& filtr, const std::vector<Zapis>& radky, quint16 kodData = 0)
    {
        Recordset rs(databaze());
        nahradit(rs, filtr, tabulka().GetVlozeni(), radky.size(),
                 [&](std::size_t i, CDaoRadekZapisu& hodnoty) {
                     tabulka().Pripojit(DruhDatabaze(), radky[i], kontext(kodData), hodnoty);
                 });
    }

    // The rows `podminka` selects read through the binding, in the order `trideni`, in place
    // of the list's (which a failed read leaves as it was); defined in SestavyCteni.h.
    void Cist(const CDaoSqlText& podminka, const QString& trideni, std::vector<Zapis>& radky,
              bool ukazatChybu = true) const;
    // The same rows, without an order, each handed to `radek` as it is read: on the desktop
    // kind through the binding straight from the select's current row (SQLite's own interface,
    // no recordset), on the server kinds as Cist reads them. A failure is passed on, unshown.
    void CistKazdy(const CDaoSqlText& podminka, const std::function<void(Zapis&&)>& radek) const;

private:
    static const SestavyTabulka<Vazba>& tabulka()
    {
        static const SestavyTabulka<Vazba> popis;
        return popis;
    }
    CDaoRadekZapisu hodnoty(const Zapis& radek, quint16 kodData) const
    {
        return tabulka().Hodnoty(DruhDatabaze(), radek, kontext(kodData));
    }
    std::unique_ptr<Recordset> m_slot;
    // The values of the row Vlozit writes, their room kept from row to row.
    CDaoRadekZapisu m_radek;
};
