/*
 * Writes, numbers and reads the rows of user-defined reports, which share one table and are told
 * apart by firm, user and report code. A report starts by deleting its old rows, and new ones then
 * get falling negative numbers in the order of writing. After the last row one of the renumbering
 * methods turns these into the final positive line numbers, with the heading first and the total
 * last; the range readers rely on that. The writing counter is kept in memory per report code, so
 * beginning, adding and renumbering belong together in that order. Group rows are not made here:
 * renumbering only reserves their numbers in the caller's map.
 */
#include "reports/stores/CDBSestavyUzivSest.h"

#include "common/CAoUSestSloupec.h"
#include "db/CDaoException.h"
#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestUzivSest.h"
#include "payroll/base/KlicePolozek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTabulka = VazbaUzivSest::kTabulka;
constexpr int kMaxBunek = VazbaUzivSest::kBunek;

QString sloupecT(int i)
{
    return QString::fromLatin1(VazbaUzivSest::kBunky[std::size_t(i)]);
}

// The cells of the current row, t1 to tn (NULL reads as an empty text).
QStringList ctiBunky(CDaoODBCRecordset& rs, int n)
{
    QStringList texty;
    // Stops at the smaller of n and the table's number of cell columns, so a larger n cannot ask
    // for a column that does not exist.
    for (int i = 0; i < n && i < kMaxBunek; ++i) {
        QString t;
        rs.GetFieldString(sloupecT(i), t);
        texty.append(t);
    }
    return texty;
}

// Limits the rows to kind a, or to kind a or b; -1 in a means no limit and then b is ignored.
void appendDruhy(CDaoSqlText& sql, int a, int b)
{
    if (a == -1)
        return;
    if (b == -1) {
        sql += QStringLiteral(" AND typ_radku=");
        sql.appendValue(a);
        return;
    }
    // The brackets are needed because AND binds tighter than OR in SQL. Without them every row of
    // kind b would match, whatever its firm, user or report.
    sql += QStringLiteral(" AND (typ_radku=");
    sql.appendValue(a);
    sql += QStringLiteral(" OR typ_radku=");
    sql.appendValue(b);
    sql += QStringLiteral(")");
}

// The rows of one kind of one employee.
void appendPracovnik(CDaoSqlText& sql, quint8 typ, qint32 pracovnik)
{
    sql += QStringLiteral(" AND typ_radku=");
    sql.appendValue(qint32(typ));
    sql += QStringLiteral(" AND pracovnik_id=");
    sql.appendValue(pracovnik);
}

// The INSERT of a row with its first n cells (the others stay NULL), composed once for each
// n from the table's description; the values are bound.
const SestavyVlozeni& vlozeniUzivSest(int n)
{
    // Built at the first call and kept for the life of the program. The empty row passed to the
    // binding serves only to obtain the column names and widths; its values are not used.
    static const std::vector<SestavyVlozeni> vlozeni = [] {
        SestavyVazba::Zapisovane popis;
        VazbaUzivSest()(popis, CAoUzivSestRadek{}, SestavyKontext{});
        std::vector<SestavyVlozeni> v;
        v.reserve(kMaxBunek + 1);
        // Both ends are included, so the index equals the number of cells: entry 0 has the head
        // columns alone and entry 3 has the head columns plus three cells. The caller must keep n
        // between 0 and kMaxBunek.
        for (int i = 0; i <= kMaxBunek; ++i) {
            const qsizetype pocet = VazbaUzivSest::kHlava + i;
            v.emplace_back(QString::fromLatin1(kTabulka), popis.sloupce.first(pocet),
                           std::vector<int>(popis.sirky.begin(), popis.sirky.begin() + pocet));
        }
        return v;
    }();
    return vlozeni[std::size_t(n)];
}

} // namespace

CDBSestavyUzivSest::CDBSestavyUzivSest(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyUzivSest::~CDBSestavyUzivSest() = default;

// The condition under every statement of this class. The code is compared as a signed 16-bit
// number, so 40000 becomes -25536.
CDaoSqlText CDBSestavyUzivSest::vyber(quint16 kodLst) const
{
    CDaoSqlText sql(m_uloziste.Filtr());
    sql += QStringLiteral(" AND kod_lst=");
    sql.appendValue(qint32(qint16(kodLst)));
    return sql;
}

// Walks the whole result but passes on only the first row. When there is none the callback is not
// called, so callers set their default value beforehand.
void CDBSestavyUzivSest::prvni(const SestavyDotaz& dotaz,
                               const std::function<void(CDaoODBCRecordset&)>& radek) const
{
    bool prvni = true;
    m_uloziste.Projit(
        dotaz.Text(), {},
        [&](CDaoODBCRecordset& rs) {
            if (prvni)
                radek(rs);
            prvni = false;
        },
        false);
}

qint32 CDBSestavyUzivSest::pocet(const SestavyDotaz& dotaz) const
{
    qint32 pocet = 0;
    prvni(dotaz, [&](CDaoODBCRecordset& rs) { rs.GetFieldLong(QStringLiteral("pocet"), pocet); });
    return pocet;
}

void CDBSestavyUzivSest::BeginUzivSest(quint16 kodLst)
{
    // The count starts at -1 and falls, so the first rows get -1, -2 and -3. The sign marks them
    // as not yet renumbered.
    m_citace[kodLst] = -1;
    DeleteUzivSest(kodLst);
    // Raised only after the delete, so a delete that throws does not leave the report counted as
    // open.
    ++m_otevreno;
}

void CDBSestavyUzivSest::DeleteUzivSest(quint16 kodLst)
{
    CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
    CDaoSqlText sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(kTabulka) +
                    QStringLiteral(" WHERE "));
    sql += vyber(kodLst);
    m_uloziste.GetDatabase()->Execute(sql);
    scope.Commit();
}

void CDBSestavyUzivSest::AddUzivSestRadek(CAoUzivSestRadek& radek, bool ponechatCislo)
{
    if (!ponechatCislo) {
        // The total has a fixed number and takes none from the counter, so it can be written at
        // any moment without leaving a gap in the other rows.
        if (radek.typ_radku == CAoUzivSestRadek::kCelkem) {
            radek.cislo_radku = CAoUzivSestRadek::kCisloCelkem;
        } else {
            // Without a BeginUzivSest for this code the count starts at 0 instead of -1. The
            // number is handed out first and lowered afterwards.
            auto it = m_citace.try_emplace(radek.kod_lst, 0).first;
            radek.cislo_radku = it->second--;
        }
    }
    static const SestavyTabulka<VazbaUzivSest> tabulka;
    // Cells beyond kMaxBunek are dropped without a message.
    const int n = int(qMin<qsizetype>(radek.texty.size(), kMaxBunek));
    const CDBSestavy& rozsah = m_uloziste.GetRozsah();
    CDaoRadekZapisu hodnoty = tabulka.Hodnoty(m_uloziste.DruhDatabaze(), radek,
                                              {rozsah.GetFirmaId(), rozsah.GetUzivatelId(), 0});
    // The values must match the columns of the statement chosen by the same n, so those of the
    // unused cells are cut off before binding.
    hodnoty.resize(VazbaUzivSest::kHlava + n);
    try {
        CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
        vlozeniUzivSest(n).ZapsatVeSirce(*m_uloziste.GetDatabase(), hodnoty);
        scope.Commit();
    } catch (const CDaoException& e) {
        // The clerk sees why the report stops; the program goes on, the caller drops the
        // report's rows.
        ReportDaoError(e, __func__, __FILE__, __LINE__, QStringLiteral("ZdrojUzivSest_Add"));
        throw;
    }
}

void CDBSestavyUzivSest::AddUzivSestRadky(quint16 kodLst, qint32 pracovnik, const QString& jmeno,
                                          const std::map<qint32, QStringList>& radky,
                                          bool ponechatCislo)
{
    // The map's key only sets the order of writing: keys 7, 1 and 3 are written as 1, 3 and 7.
    // Each row is committed on its own, so a failure at the third leaves the first two in the
    // table.
    for (const auto& [klic, texty] : radky) {
        Q_UNUSED(klic);
        CAoUzivSestRadek radek;
        radek.kod_lst = kodLst;
        radek.pracovnik_id = pracovnik;
        radek.uplne_jmeno = jmeno;
        radek.texty = texty;
        radek.cislo_radku = 0;
        AddUzivSestRadek(radek, ponechatCislo);
    }
}

void CDBSestavyUzivSest::EndUzivSest()
{
    // A surplus call does not take the count below zero.
    if (m_otevreno > 0)
        --m_otevreno;
}

void CDBSestavyUzivSest::SetUzivSestKrajniCisla(quint16 kodLst, qint32 posledni)
{
    // Both updates share one transaction, so the heading and the total change together. A report
    // without one of these rows is no error; that update matches nothing.
    CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
    const auto cislo = [&](qint32 hodnota, quint8 typ) {
        CDaoSqlText sql(QStringLiteral("UPDATE ") + QString::fromLatin1(kTabulka) +
                        QStringLiteral(" SET cislo_radku="));
        sql.appendValue(hodnota);
        sql += QStringLiteral(" WHERE ");
        sql += vyber(kodLst);
        sql += QStringLiteral(" AND typ_radku=");
        sql.appendValue(qint32(typ));
        m_uloziste.GetDatabase()->Execute(sql);
    };
    cislo(1, CAoUzivSestRadek::kNadpis);
    cislo(posledni, CAoUzivSestRadek::kCelkem);
    scope.Commit();
}

// Numbering for a report that keeps its order of writing. Heading -1, data rows -2, -3, -4 and a
// total make five rows: the data rows become 2, 3 and 4, the heading gets 1 and the total 5. It
// counts on the heading being written first.
void CDBSestavyUzivSest::RenumberUzivSestAbs(quint16 kodLst)
{
    const qint32 pocet = CountUzivSest(kodLst, -1, -1);
    {
        CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
        CDaoSqlText sql(QStringLiteral("UPDATE ") + QString::fromLatin1(kTabulka) +
                        QStringLiteral(" SET cislo_radku=ABS(cislo_radku) WHERE "));
        sql += vyber(kodLst);
        sql += QStringLiteral(" AND (typ_radku=1 OR typ_radku=2 OR typ_radku=4)");
        m_uloziste.GetDatabase()->Execute(sql);
        scope.Commit();
    }
    SetUzivSestKrajniCisla(kodLst, pocet);
}

namespace {

// The key lists of a row at every group level (the key columns' cells up to and including
// the group column), by the group column's position among the columns 0 .. n-1.
std::map<quint8, QStringList> klicePodle(const std::vector<CAoUSestSloupec>& sloupce,
                                         const QStringList& bunky, size_t n)
{
    // With key and group marks on columns 0 and 2 and the cells A, x, B, the result is [A] for
    // level 0 and [A, B] for level 2. Inner levels thus include the outer keys, and a change
    // outside also changes every level inside.
    std::map<quint8, QStringList> urovne;
    QStringList klic;
    for (size_t j = 0; j < n && j < sloupce.size(); ++j) {
        // A missing cell gives an empty text, so the key lists of a level have the same length for
        // all rows.
        if (sloupce[j].GetInfoBit0())
            klic.append(j < size_t(bunky.size()) ? bunky[qsizetype(j)] : QString());
        if (sloupce[j].GetInfoBit14())
            urovne[quint8(j)] = klic;
    }
    return urovne;
}

} // namespace

// Numbers the data rows in report order and leaves room for group rows. Rows A/B, A/B, A/C, D/C
// grouped by both columns get 2, 3, 6 and 11; group A/B gets 4, A/C 7, A 9, D/C 12 and D 14, and
// the total ends at 16.
void CDBSestavyUzivSest::RenumberUzivSest(
    quint16 kodLst, const QString& trideni, CAoUzivSestSkupiny* skupiny,
    const std::vector<CAoUSestSloupec>& sloupce,
    const std::function<bool(const QStringList&, const QStringList&)>& mensi)
{
    const bool sSkupinami = skupiny != nullptr && !skupiny->empty();
    const int n = int(qMin<size_t>(sloupce.size(), size_t(kMaxBunek)));
    // The data rows in the report's order, each with its number of writing and its cells.
    std::vector<std::pair<qint32, QStringList>> radky;
    {
        CDaoSqlText podminka = vyber(kodLst);
        podminka += QStringLiteral(" AND typ_radku=1");
        m_uloziste.Projit(
            SestavyDotaz(kTabulka)
                .Kde(podminka)
                .Seradit(trideni.isEmpty() ? QStringLiteral("cislo_radku DESC") : trideni)
                .Text(),
            {},
            [&](CDaoODBCRecordset& rs) {
                qint32 cislo = 0;
                rs.GetFieldLong(QStringLiteral("cislo_radku"), cislo);
                // Cells are read only when groups or a comparison need them; otherwise the number
                // alone is enough.
                radky.emplace_back(cislo, sSkupinami || mensi ? ctiBunky(rs, n) : QStringList());
            },
            true);
    }
    if (mensi)
        std::stable_sort(radky.begin(), radky.end(),
                         [&](const auto& a, const auto& b) { return mensi(a.second, b.second); });
    // Number 1 is left for the heading.
    qint32 dalsi = 2;
    // Closes the groups of the previous row from level n inward: the deepest level whose keys
    // differ (or, at the end, every level) first.
    const auto zavrit = [&](const QStringList& predchozi, const QStringList* soucasny) {
        size_t m = size_t(n);
        for (;;) {
            const auto pred = klicePodle(sloupce, predchozi, m);
            int uroven = -1;
            if (soucasny) {
                const auto souc = klicePodle(sloupce, *soucasny, m);
                for (const auto& [u, klic] : pred) {
                    const auto it = souc.find(u);
                    if (it == souc.end() || CompareKlicNoCase(klic, it->second) != 0)
                        uroven = u > uroven ? u : uroven;
                }
            } else if (!pred.empty()) {
                uroven = pred.rbegin()->first;
            }
            if (uroven < 0)
                return;
            // Only the number is filled in. Rows of one group must stand together: if a key comes
            // back later, its number is overwritten by the later one. Whoever writes the group
            // rows afterwards must pass ponechatCislo, or AddUzivSestRadek replaces the number.
            CAoUzivSestRadek& skupina = (*skupiny)[quint8(uroven)][pred.at(quint8(uroven))];
            skupina.cislo_radku = dalsi;
            // The step of two leaves the number after each group row unused.
            dalsi += 2;
            // The next pass looks only at levels outside the one just closed, so the loop moves
            // outward and ends.
            m = size_t(uroven);
        }
    };
    // All data rows are renumbered in one transaction, so a failure halfway does not leave old and
    // new numbers mixed.
    CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
    const QStringList* predchozi = nullptr;
    for (const auto& [cislo, bunky] : radky) {
        if (sSkupinami && predchozi)
            zavrit(*predchozi, &bunky);
        CDaoSqlText sql(QStringLiteral("UPDATE ") + QString::fromLatin1(kTabulka) +
                        QStringLiteral(" SET cislo_radku="));
        sql.appendValue(dalsi);
        sql += QStringLiteral(" WHERE ");
        sql += vyber(kodLst);
        // The row is found by its old number, so the numbers must be unique among the data rows.
        // While they are still those of writing, none above zero, a new number from 2 up cannot
        // match a row that is waiting its turn.
        sql += QStringLiteral(" AND typ_radku=1 AND cislo_radku=");
        sql.appendValue(cislo);
        m_uloziste.GetDatabase()->Execute(sql);
        ++dalsi;
        // The pointer stays valid because the vector is not changed during the loop.
        predchozi = &bunky;
    }
    // No row follows the last one, so all its groups are closed here.
    if (sSkupinami && predchozi)
        zavrit(*predchozi, nullptr);
    scope.Commit();
    SetUzivSestKrajniCisla(kodLst, dalsi);
}

qint32 CDBSestavyUzivSest::CountUzivSest(quint16 kodLst, int a, int b) const
{
    CDaoSqlText podminka = vyber(kodLst);
    appendDruhy(podminka, a, b);
    return pocet(SestavyDotaz(kTabulka).Pocet("pocet").Kde(podminka));
}

qint32 CDBSestavyUzivSest::CountUzivSestRozsah(quint16 kodLst, int bez, qint32 od, qint32 po) const
{
    CDaoSqlText podminka = vyber(kodLst);
    // BETWEEN includes both ends, so 2 to 4 covers three numbers; with od greater than po the
    // count is 0.
    podminka += QStringLiteral(" AND cislo_radku BETWEEN ");
    podminka.appendValue(od);
    podminka += QStringLiteral(" AND ");
    podminka.appendValue(po);
    if (bez != -1) {
        podminka += QStringLiteral(" AND typ_radku<>");
        podminka.appendValue(bez);
    }
    return pocet(SestavyDotaz(kTabulka).Pocet("pocet").Kde(podminka));
}

void CDBSestavyUzivSest::LoadUzivSest(quint16 kodLst, qint32 od, qint32 po, int a, int b, int n,
                                      std::vector<CAoUzivSestRadek>& radky) const
{
    radky.clear();
    CDaoSqlText podminka = vyber(kodLst);
    // The range applies only when a is -1. With a kind given, od and po are ignored and the rows
    // of the whole report are read.
    if (a == -1) {
        podminka += QStringLiteral(" AND cislo_radku BETWEEN ");
        podminka.appendValue(od);
        podminka += QStringLiteral(" AND ");
        podminka.appendValue(po);
    } else {
        appendDruhy(podminka, a, b);
    }
    m_uloziste.Projit(
        SestavyDotaz(kTabulka).Kde(podminka).Seradit(QStringLiteral("cislo_radku")).Text(), {},
        [&](CDaoODBCRecordset& rs) {
            CAoUzivSestRadek r;
            r.kod_lst = kodLst;
            rs.GetFieldLong(QStringLiteral("cislo_radku"), r.cislo_radku);
            rs.GetFieldByte(QStringLiteral("typ_radku"), r.typ_radku);
            rs.GetFieldLong(QStringLiteral("pracovnik_id"), r.pracovnik_id);
            rs.GetFieldString(QStringLiteral("uplne_jmeno"), r.uplne_jmeno);
            r.texty = ctiBunky(rs, n);
            radky.push_back(std::move(r));
        },
        false);
}

quint8 CDBSestavyUzivSest::GetUzivSestPocetSloupcu(quint16 kodLst, int max) const
{
    CDaoSqlText podminka = vyber(kodLst);
    podminka += QStringLiteral(" AND typ_radku=0");
    QStringList nadpisy;
    prvni(SestavyDotaz(kTabulka).Kde(podminka),
          [&](CDaoODBCRecordset& rs) { nadpisy = ctiBunky(rs, qMin(max, kMaxBunek)); });
    // Counts up to the last heading that is not empty, so gaps inside are included: the headings
    // "X", "", "Y", "" give 3. Without a heading row the result is 0.
    int pocet = 0;
    for (int i = 0; i < nadpisy.size(); ++i)
        if (!nadpisy[i].isEmpty())
            pocet = i + 1;
    return quint8(pocet);
}

qint32 CDBSestavyUzivSest::CountUzivSestPrac(quint16 kodLst, qint32 pracovnik, quint8 typ) const
{
    CDaoSqlText podminka = vyber(kodLst);
    appendPracovnik(podminka, typ, pracovnik);
    return pocet(SestavyDotaz(kTabulka).Pocet("pocet").Kde(podminka));
}

void CDBSestavyUzivSest::LoadUzivSestPrac(std::map<qint32, CAoUzivSestRadek>& radky, quint16 kodLst,
                                          qint32 pracovnik, quint8 typ, int n) const
{
    // Zero asks for as many cells as the report has headed columns, at the cost of one more query.
    if (n == 0)
        n = GetUzivSestPocetSloupcu(kodLst, kMaxBunek);
    CDaoSqlText podminka = vyber(kodLst);
    appendPracovnik(podminka, typ, pracovnik);
    m_uloziste.Projit(
        SestavyDotaz(kTabulka).Kde(podminka).Seradit(QStringLiteral("cislo_radku")).Text(), {},
        [&](CDaoODBCRecordset& rs) {
            CAoUzivSestRadek r;
            r.kod_lst = kodLst;
            r.typ_radku = typ;
            r.pracovnik_id = pracovnik;
            rs.GetFieldLong(QStringLiteral("cislo_radku"), r.cislo_radku);
            rs.GetFieldString(QStringLiteral("uplne_jmeno"), r.uplne_jmeno);
            r.texty = ctiBunky(rs, n);
            // The map is not emptied first, and an entry that already has this line number is
            // kept, not replaced.
            radky.try_emplace(r.cislo_radku, std::move(r));
        },
        false);
}

QString CDBSestavyUzivSest::GetUzivSestJmeno(quint16 kodLst, qint32 pracovnik, quint8 typ) const
{
    CDaoSqlText podminka = vyber(kodLst);
    appendPracovnik(podminka, typ, pracovnik);
    // The name of the first row read (the rows carry one).
    QString jmeno;
    prvni(SestavyDotaz(kTabulka).Sloupec("uplne_jmeno").Kde(podminka),
          [&](CDaoODBCRecordset& rs) { rs.GetFieldString(QStringLiteral("uplne_jmeno"), jmeno); });
    return jmeno;
}

std::vector<qint32> CDBSestavyUzivSest::ListUzivSestPracovnici(quint16 kodLst, quint8 typ) const
{
    CDaoSqlText podminka = vyber(kodLst);
    podminka += QStringLiteral(" AND typ_radku=");
    podminka.appendValue(qint32(typ));
    std::vector<qint32> pracovnici;
    m_uloziste.Projit(
        SestavyDotaz(kTabulka)
            .Sloupec("pracovnik_id")
            .Kde(podminka)
            .Seskupit({"pracovnik_id"})
            .Seradit(QStringLiteral("pracovnik_id"))
            .Text(),
        {},
        [&](CDaoODBCRecordset& rs) {
            qint32 pracovnik = 0;
            rs.GetFieldLong(QStringLiteral("pracovnik_id"), pracovnik);
            pracovnici.push_back(pracovnik);
        },
        false);
    return pracovnici;
}
