#pragma once

#include "db/CDaoHodnota.h"
#include "db/CDaoSqlKey.h"
#include "db/CDaoZdrojRadku.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CDaoODBCDatabase;
class CDaoRadekSelectu;
class CDaoSqlText;
class CDaoSqliteProud;
class CDaoZapisRadku;

// The rows of a block of employees read ahead, for a walk that opens them one after another
// (the pay run). A select of one employee's rows by the firm and the employee (and the month)
// is answered from one select of the whole block, run at its first use; the rows of each
// employee come in the order the employee's own select gives, because the block's select looks
// them up employee by employee the same way, and its values are read through SQLite's own
// interface as Qt's driver reads them. Only the desktop kind takes part; the others run every
// select as before.
//
// Rows an employee's save changes must never be answered from the block: every write to a table
// with an employee column marks that employee's rows of the table as read no longer (SQLite
// tells of each changed row before it changes, also of rows written by cascades and triggers),
// and they are read from the database again. So are rows the program may undo without a write
// (a rollback to a savepoint): an employee marked stays marked for the block's whole life, which
// is why a block is made outside any savepoint (what a savepoint undoes was then written in the
// block's life). The block serves one transaction: a commit or a rollback ends it, as then
// other programs' changes may show. It registers itself with the database while it lives.
//
// A walk that only reads, row by row, may instead step one select of the whole block held open
// (RadkyPoRadcich): it reads the table as it stands, so it serves only while nobody writes the
// table, and goes with the block, before its transaction ends.
//
// The same holds for the firm's rows the walk reads again for each employee (a code list):
// a select of one table that nobody has written while the block lives is run once for each set
// of values, and its rows serve its next runs.
class CDaoBlokPracovniku : public CDaoZdrojRadku
{
public:
    CDaoBlokPracovniku(CDaoODBCDatabase& databaze, qint32 firma, const QList<qint32>& pracovnici);
    ~CDaoBlokPracovniku() override;
    CDaoBlokPracovniku(const CDaoBlokPracovniku&) = delete;
    CDaoBlokPracovniku& operator=(const CDaoBlokPracovniku&) = delete;

    // The rows are kept and handed by their values' own types; Radky makes them into the
    // QVariants Qt's driver would read.
    bool Radky(const CDaoSqlText& statement, QStringList& sloupce,
               std::vector<std::vector<QVariant>>& radky) override;
    bool RadkyHodnot(const CDaoSqlText& statement, QStringList& sloupce,
                     std::vector<std::vector<CDaoHodnota>>& radky) override;
    // An employee's rows read for the block are lent, not copied, while the block hands each
    // employee's rows again (a walk that counts them takes them over instead).
    bool RadkyHodnotPujcene(const CDaoSqlText& statement, QStringList& sloupce,
                            std::vector<std::vector<CDaoHodnota>>& radky,
                            const std::vector<std::vector<CDaoHodnota>>*& pujcene) override;
    // For a walk that only reads (a report run), which reads each employee's rows once: an
    // employee's select the block has read for the block answers how many rows it gives, so
    // that a read of no rows needs no recordset, and the rows are handed over, not copied.
    // Off by default, and the block then answers nothing (as for a pay run).
    qsizetype PocetRadkuPracovnika(std::string_view tabulka, std::string_view sloupec, qint32 firma,
                                   qint32 pracovnik, qint64 mesic) override;
    void SetPocitatRadky(bool pocitat) { m_pocitatRadky = pocitat; }
    // The period codes of the first and the last month of the walk that only reads: the first
    // select of a table by employee and month of one of them then reads all of them of that
    // month's year for the whole block at once. Without them, each month is read apart.
    void SetMesice(qint64 od, qint64 po)
    {
        m_mesiceOd = od;
        m_mesiceDo = po;
    }
    // For the same walk, reading row by row: an employee's select of a table (by the firm and
    // the employee alone) that nobody has written while the block lives is answered from one
    // select of all the block's employees, which looks each up as his own select does, in the
    // block's order. It is left open and stepped on as the walk asks for the next employee:
    // an employee asked again, or after a later one, is read from the database.
    bool RadkyPoRadcich(const CDaoSqlText& statement,
                        const std::function<void(const CDaoRadekSelectu&)>& radek) override;
    // Rows the walk looked up and did not find (a department an employee without one is asked
    // for), known while the block answers and the table is not written.
    bool IsZnamoChybejici(std::string_view tabulka, qint32 firma, qint64 klic) override;
    void ZapamatovatChybejici(std::string_view tabulka, qint32 firma, qint64 klic) override;
    // The database was closed: its connection took the hooks with it, and the block touches
    // it no more (not even when it is destroyed).
    void OdpojitDatabazi() override;
    // The program's own write tells the employees of the rows it changes by the values it
    // binds: where they are known for every employee column of its table, SQLite's word of
    // each row the statement itself changes is taken without reading the row's values.
    void ZapisZacina(const CDaoZapisRadku& prikaz, const CDaoRadekZapisu& hodnoty) override;
    void ZapisSkoncil() override { m_ohlaseny.platny = false; }

    // Whether the block answers for the employee (it is one of the block's).
    bool Obsahuje(qint32 pracovnik) const { return m_pracovnici.contains(pracovnik); }
    // Whether the block still answers at all (no commit or rollback has ended it).
    bool IsPlatny() const { return m_platny; }

private:
    // The rows of one employee of a block's read, by his place in the block (the first, for
    // one the block lists twice).
    struct RadkyPracovnika
    {
        qsizetype misto = 0;
        std::vector<std::vector<CDaoHodnota>> radky;
        // A walk that only reads took them: asked again, his rows come from the database.
        bool vzate = false;
    };

    // The block's rows of one select and month.
    struct Nacteni
    {
        QStringList sloupce;
        // The rows of each employee who has any, in the order of their places in the block.
        std::vector<RadkyPracovnika> radky;
        // Where the next look-up begins: a walk asks of the employees in the block's order,
        // each perhaps twice (how many rows, then the rows), so an employee's rows are found
        // where the last look-up ended, without a look-up by his id for every table and month.
        mutable std::size_t dalsi = 0;

        // The employee's rows at the place, none when he has no rows. Made where it is called
        // for the walk's look-ups: one at the last one's entry or after it, before the next.
        Q_ALWAYS_INLINE const RadkyPracovnika* najit(qsizetype misto) const
        {
            const std::size_t i = dalsi;
            if (i <= radky.size() && (i == 0 || radky[i - 1].misto < misto)) {
                if (i == radky.size() || radky[i].misto > misto)
                    return nullptr;
                if (radky[i].misto == misto)
                    return &radky[i];
            }
            return najitJinde(misto);
        }
        RadkyPracovnika* najit(qsizetype misto)
        {
            return const_cast<RadkyPracovnika*>(std::as_const(*this).najit(misto));
        }
        // The same for an employee after the next entry's or before the last one's.
        const RadkyPracovnika* najitJinde(qsizetype misto) const;
        // The entry of the employee at the place, made when he has none yet.
        RadkyPracovnika& pridat(qsizetype misto);
    };

    // A select of a table's rows with the values it was run with, and its rows.
    struct Vysledek
    {
        QVariantList hodnoty;
        QStringList sloupce;
        std::vector<std::vector<CDaoHodnota>> radky;
    };

    // The block's select of one employee's rows left open (RadkyPoRadcich).
    struct Proud
    {
        std::unique_ptr<CDaoSqliteProud> prikaz;
        bool radek = false; // it stands on a row not yet handed
        // The employee of that row, read once as it is stepped to: the row of the next
        // employee is looked at again when he is asked for.
        qint64 klic = 0;
        qsizetype pozice = 0; // the place in the block of the employee of that row
        qsizetype dalsi = 0;  // the first place whose employee has not been asked for
        bool vadny = false;   // it cannot serve (it failed, or the block lists an employee twice)
        Proud();
        Proud(Proud&&) noexcept;
        Proud& operator=(Proud&&) noexcept;
        ~Proud();
    };

    // A select as the block recognises it: the same for every block of the same tables.
    struct TvarSelectu
    {
        bool vhodny = false;
        bool pracovnika = false; // of one employee's rows (else of a table's)
        QString tabulka;         // as the statement names it
        std::string jmeno;       // without brackets, as SQLite names it
        std::string sloupec;     // of one employee's rows: the employee column, lower case
        QString blokText;        // the block's select after its list of employees, before the firm
        QString firmaText;       // the condition on the list, before the firm
        // The places of the employee's and the month's columns in the select's own list, where
        // it lists them; else the block's select reads them after the list (-1).
        int mistoPracovnika = -1;
        int mistoMesice = -1;
        // Of one employee's rows by the firm and the employee: the select for them all held
        // open, by a list of the employees and the firm.
        QString proudText;
        bool mesic = false;
        // Of one employee's rows by the month: the block's select of a range of months, after
        // its list of employees, before the firm.
        QString rokText;
        // Whether SQLite looks the rows of that range up as it looks up the month's: compared
        // at the first block that reads the range and kept with the select for the blocks
        // after it, as the plans change only with the schema (comparing them again for each
        // block cost as much as some of its employees' rows).
        enum class PlanRoku : char
        {
            Neovereny,
            Shodny,
            Odlisny
        };
        PlanRoku planRoku = PlanRoku::Neovereny;
    };

    // A select as the block recognises it, with what the block read for it.
    struct Tvar : TvarSelectu
    {
        // The range of months cannot serve in this block (its plan differs, or it failed).
        bool rokVadny = false;
        // The select as the blocks made meanwhile share it, which keeps the comparison of the
        // plans (none past the shared ones' bound).
        TvarSelectu* sdileny = nullptr;
        // Of one employee's rows: the block's rows by the month selected (-1 without one).
        std::map<qint64, Nacteni> nacteni;
        // The months of the year read last together (nactiRok) by their number in the year,
        // from the code of the year's month 0 (-1 before any): a walk asks of each table month
        // after month, and the look-up in the map cost a share of each answer.
        qint64 rokMesicu = -1;
        std::array<Nacteni*, 12> mesiceRoku{};
        // Of a table's rows: its runs so far.
        std::vector<Vysledek> vysledky;
        Proud proud;
        // Of one employee's rows: the employees whose rows of the table were changed (an
        // element of m_zmeneno, which stays where it is while the block lives).
        const QSet<qint32>* zmeneni = nullptr;
    };

    Tvar& tvar(const CDaoSqlText& statement);
    // The block's rows of the select and month (-1 for a select without one), when read.
    template <class T> static auto nacteniMesice(T& tvar, qint64 mesic)
    {
        if (const qint64 i = mesic - tvar.rokMesicu - 1; tvar.rokMesicu >= 0 && i >= 0 && i < 12)
            if (auto* nacteni = tvar.mesiceRoku[std::size_t(i)])
                return static_cast<decltype(&tvar.nacteni.begin()->second)>(nacteni);
        const auto it = tvar.nacteni.find(mesic);
        return it == tvar.nacteni.end() ? nullptr : &it->second;
    }
    // The place of the block's employee in the block (the first, for one listed twice); -1
    // for one not of the block. A walk asks of the same employee table after table: the last
    // one found is known without a look-up.
    Q_ALWAYS_INLINE qsizetype mistoClena(qint32 pracovnik)
    {
        if (m_posledniClen && *m_posledniClen == pracovnik)
            return m_posledniMisto;
        return mistoClenaHledat(pracovnik);
    }
    qsizetype mistoClenaHledat(qint32 pracovnik)
    {
        const auto it = m_pracovnici.constFind(pracovnik);
        if (it == m_pracovnici.constEnd())
            return -1;
        m_posledniClen = pracovnik;
        m_posledniMisto = *it;
        return *it;
    }
    // How the block recognises the select of this text.
    TvarSelectu rozebrat(const QString& text);
    bool radkyTabulky(const CDaoSqlText& statement, Tvar& tvar, QStringList& sloupce,
                      std::vector<std::vector<CDaoHodnota>>& radky);
    // The block's rows of the select (read at the first call); null when it cannot be run.
    Nacteni* nacti(Tvar& tvar, const QVariantList& hodnoty);
    // The block's rows of a select by the month for the walk's months of the month's year, the
    // month's own returned; null when they cannot be read so.
    Nacteni* nactiRok(Tvar& tvar, const QVariant& firma, qint64 mesic);
    // The head of a block's select: the employees given as its list.
    CDaoSqlText prikazBloku(const QList<qint32>& pracovnici);
    // The same for a select of one employee's rows of the firm, which passes over the list
    // where the table holds no row of the firm at all.
    CDaoSqlText prikazBloku(const QList<qint32>& pracovnici, const Tvar& tvar,
                            const QVariant& firma);
    QStringList planHledani(const CDaoSqlText& prikaz);
    // The block's employees in its order as a list of JSON numbers.
    const QString& seznamPracovniku();
    // The employees as a list of JSON numbers, in their order.
    static QString seznamJson(const QList<qint32>& pracovnici);
    // The rows of the employee at `misto` in the block from the open select.
    bool radkyProudu(Tvar& tvar, const QVariantList& hodnoty, qsizetype misto,
                     const std::function<void(const CDaoRadekSelectu&)>& radek);
    // Steps the open select to its next row, with that row's employee.
    static void dalsiRadek(Proud& proud);
    void sledovatZapisy();
    // What SQLite tells of the connection's writes, commits and rollbacks.
    friend struct CDaoBlokPracovnikuHaky;

    CDaoODBCDatabase& m_databaze;
    void* m_spojeni = nullptr;
    qint32 m_firma = 0;
    QList<qint32> m_poradi;
    QString m_seznam; // seznamPracovniku, made at its first use
    // The block's employees, each with his first place in it.
    QHash<qint32, qsizetype> m_pracovnici;
    bool m_platny = true;
    bool m_registrovana = false; // the database took the block as its source of rows
    bool m_odpojena = false;     // the database was closed under the block
    bool m_pocitatRadky = false; // answers PocetRadkuPracovnika
    qint64 m_mesiceOd = 0;       // SetMesice
    qint64 m_mesiceDo = -1;
    // The selects seen so far (their nodes stay where they are while the block lives).
    std::unordered_map<CDaoSqlKey, Tvar, CDaoSqlKey::Hash> m_tvary;
    // The selects asked by RadkyPoRadcich whose whole text is a numbered head, by its number.
    std::vector<std::pair<quint64, Tvar*>> m_tvaryHlav;
    // The selects of one employee's rows by their table (the key is the name the select keeps).
    std::unordered_map<std::string_view, std::vector<const Tvar*>> m_tvaryTabulek;
    // Every table of the database, as read for an open of the database and a version of its
    // schema, with the positions of the employee columns of those a block needed so far:
    // shared by the blocks made meanwhile (a change of the schema makes new ones). Reading the
    // columns of every table for the first block cost as much as the rows of many employees.
    struct TabulkyDatabaze
    {
        std::unordered_set<std::string> tabulky;
        // The tables whose definition names an employee column, which may then have one.
        std::unordered_set<std::string> sPracovnikem;
        // The positions read so far, by table (none for a table without such a column).
        std::unordered_map<std::string, std::vector<int>> sloupcePracovnika;
        // The names of the same columns, in lower case.
        std::unordered_map<std::string, std::vector<std::string>> nazvyPracovnika;
        // The selects the blocks recognised so far (up to a bound): working a select out
        // again for each block cost as much as some of its employees' rows.
        std::unordered_map<CDaoSqlKey, TvarSelectu, CDaoSqlKey::Hash> tvary;
    };
    std::shared_ptr<TabulkyDatabaze> m_tabulkyDatabaze;
    // The positions of the table's employee columns, read at the first need (never while
    // SQLite tells of a write); null for a table without one.
    const std::vector<int>* sloupcePracovnika(const std::string& tabulka);
    // The employees whose rows of a table were changed while the block lives.
    std::unordered_map<std::string, QSet<qint32>> m_zmeneno;
    // The values of the rows written to a table whose employee columns were not read yet
    // (they cannot be while SQLite tells of the write): each column's position and whole
    // number. The employees among them are marked at the block's next answer (dohnatZapisy),
    // as a savepoint may yet undo the write without a word. Past a bound they are dropped,
    // and every employee's rows of the table count as changed.
    struct CekajiciZapisy
    {
        std::vector<std::pair<int, qint64>> hodnoty;
        bool preplneno = false;
    };
    std::unordered_map<std::string, CekajiciZapisy> m_cekajici;
    // The tables whose changed employees are not known: none of their rows is answered.
    std::unordered_set<std::string> m_zmenenoVse;
    // Marks the employees of the writes kept in m_cekajici as changed.
    void dohnatZapisy();
    // Whether the employee's rows of the select's table were changed while the block lives
    // (asked for every employee's every table: made where it is called).
    bool isZmeneno(const Tvar& tvar, qint32 pracovnik) const
    {
        if (!m_zmenenoVse.empty() && m_zmenenoVse.count(tvar.jmeno))
            return true;
        return tvar.zmeneni && tvar.zmeneni->contains(pracovnik);
    }
    // The employee mistoClena found last, with his place.
    std::optional<qint32> m_posledniClen;
    qsizetype m_posledniMisto = 0;
    // The tables a walk counted rows of, by the name it gave, each with its selects of one
    // employee's rows (held by m_tvaryTabulek), or none for a table the block has no such
    // select of: the walk asks of the same tables, some twenty of them, employee after
    // employee, and a look-up by the name cost more than its answer. Those without a select go
    // when a select of a table new to the block comes.
    struct ZnamaTabulka
    {
        std::string tabulka;
        const std::vector<const Tvar*>* tvary = nullptr;
    };
    static constexpr std::size_t kZnamychTabulek = 64;
    std::vector<ZnamaTabulka> m_znameTabulky;
    std::size_t m_dalsiZnama = 0; // where the next look-up begins
    // The tables written while the block lives.
    std::unordered_set<std::string> m_zapsane;
    // The table of the last row written, as SQLite named it, with its employee columns and its
    // changed employees (none when it has no employee column). Elements of the maps above stay
    // where they are while the block lives, and none loses any.
    struct PosledniZapis
    {
        bool platny = false;
        std::string jmeno;
        const std::vector<int>* sloupce = nullptr;
        QSet<qint32>* zmeneni = nullptr;
        CekajiciZapisy* cekajici = nullptr; // its employee columns are not read yet
    };
    PosledniZapis m_posledniZapis;
    // The tables the program's writes named so far (ZapisZacina), in no order: some ten of
    // them, written in turn row after row.
    struct TabulkaZapisu
    {
        QString tabulka;                                 // as the program names it
        std::string klic;                                // as the block keys it
        const std::vector<std::string>* nazvy = nullptr; // its employee columns
        QSet<qint32>* zmeneni = nullptr; // its changed employees (null: it has no such column)
        bool zapsana = false;            // it is among m_zapsane
        // The employee marked last: a walk writes row after row of the same employee, who
        // stays among the changed ones while the block lives.
        std::optional<qint32> posledniZmeneny;
    };
    std::vector<TabulkaZapisu> m_tabulkyZapisu;
    // The program's statements told of so far, each with its table's place there and whether
    // it binds the values of every employee column of the table: a walk writes by some ten
    // statements in turn, row after row, and finding the table by its name cost more than the
    // rest of the notice. Each one's text is held, so that while it is no other text takes its
    // place in memory: a statement at the same place with the same text is that one or a copy
    // of it, of the same table and columns.
    struct ZnamyPrikaz
    {
        const CDaoZapisRadku* prikaz = nullptr;
        QString text;
        std::size_t tabulka = 0; // in m_tabulkyZapisu
        bool sPracovniky = false;
    };
    // Found by the statement's place, in one of two slots (a statement new to them takes an
    // empty one, else the second, whose statement is then told of anew when it comes again).
    static constexpr int kBituPrikazu = 7;
    std::vector<ZnamyPrikaz> m_znamePrikazy;
    const ZnamyPrikaz& znamyPrikaz(const CDaoZapisRadku& prikaz);
    // The same for a statement not found in its slots.
    const ZnamyPrikaz& novyPrikaz(const CDaoZapisRadku& prikaz, std::size_t prvni);
    // The place in m_tabulkyZapisu of the table the statement writes (added where it is new),
    // and whether the statement binds the values of every employee column of it.
    std::pair<std::size_t, bool> tabulkaPrikazu(const CDaoZapisRadku& prikaz);
    // The program's write running now, with the employees of every row it changes itself.
    struct OhlasenyZapis
    {
        bool platny = false;
        int operace = 0;         // SQLite's code of the change each of its rows makes
        std::size_t tabulka = 0; // in m_tabulkyZapisu
        std::vector<qint32> pracovnici;
    };
    OhlasenyZapis m_ohlaseny;
    // The look-ups that found no row, by table: the firm and the key.
    std::unordered_map<std::string, std::set<std::pair<qint32, qint64>>> m_chybejici;
};
