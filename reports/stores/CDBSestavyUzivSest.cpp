// The rows of user reports (ZSEST_UZIV_SEST): written while a run goes on with negative numbers
// in the order of writing, numbered finally when it ends, read by the printed report and the
// exports. Every statement is limited to the firm, the report user and the report number.

#include "common/CAoUSestSloupec.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "payroll/base/KlicePolozek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMaxBunek = 80;

QString sloupecT(int i)
{
    return QStringLiteral("t%1").arg(i + 1);
}

// The cells of the current row, t1 to tn (NULL reads as an empty text).
QStringList ctiBunky(CDaoODBCRecordset& rs, int n)
{
    QStringList texty;
    for (int i = 0; i < n && i < kMaxBunek; ++i) {
        QString t;
        rs.GetFieldString(sloupecT(i), t);
        texty.append(t);
    }
    return texty;
}

// The rows of one report: the firm and user filter and the report number, bound.
CDaoSqlText uzivSestVyber(const QString& uzivFiltr, const char* hlava, quint16 kodLst)
{
    CDaoSqlText sql(hlava);
    sql += QStringLiteral(" FROM ZSEST_UZIV_SEST WHERE ");
    sql += uzivFiltr;
    sql += QStringLiteral(" AND kod_lst=");
    sql.appendValue(qint32(qint16(kodLst)));
    return sql;
}

void appendDruhy(CDaoSqlText& sql, int a, int b)
{
    if (a == -1)
        return;
    if (b == -1) {
        sql += QStringLiteral(" AND typ_radku=");
        sql.appendValue(a);
        return;
    }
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
// n; the values are bound.
const SestavyVlozeni& vlozeniUzivSest(int n)
{
    static const std::vector<SestavyVlozeni> vlozeni = [] {
        std::vector<SestavyVlozeni> v;
        v.reserve(kMaxBunek + 1);
        QStringList sloupce = {QStringLiteral("uzivatel_id"),  QStringLiteral("firma_id"),
                               QStringLiteral("kod_lst"),      QStringLiteral("cislo_radku"),
                               QStringLiteral("pracovnik_id"), QStringLiteral("uplne_jmeno"),
                               QStringLiteral("typ_radku")};
        for (int i = 0; i <= kMaxBunek; ++i) {
            v.emplace_back(QStringLiteral("ZSEST_UZIV_SEST"), sloupce);
            sloupce << sloupecT(i);
        }
        return v;
    }();
    return vlozeni[std::size_t(n)];
}

} // namespace

void CDBSestavy::BeginUzivSest(quint16 kodLst)
{
    m_uzivSestCitace[kodLst] = -1;
    DeleteUzivSest(kodLst);
    ++m_uzivSestOtevreno;
}

void CDBSestavy::DeleteUzivSest(quint16 kodLst)
{
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "DELETE", kodLst);
    m_database->Execute(sql);
    scope.Commit();
}

void CDBSestavy::AddUzivSestRadek(CAoUzivSestRadek& radek, bool ponechatCislo)
{
    if (!ponechatCislo) {
        if (radek.typ_radku == CAoUzivSestRadek::kCelkem) {
            radek.cislo_radku = CAoUzivSestRadek::kCisloCelkem;
        } else {
            auto it = m_uzivSestCitace.try_emplace(radek.kod_lst, 0).first;
            radek.cislo_radku = it->second--;
        }
    }
    const int n = int(qMin<qsizetype>(radek.texty.size(), kMaxBunek));
    const auto text = [](const QString& t) {
        return t.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                           : QVariant(TruncateText(t, 255));
    };
    QVariantList hodnoty = {
        m_uzivatelId,           m_firmaId,          qint32(qint16(radek.kod_lst)),
        radek.cislo_radku,      radek.pracovnik_id, text(radek.uplne_jmeno),
        qint32(radek.typ_radku)};
    for (int i = 0; i < n; ++i)
        hodnoty.append(text(radek.texty[i]));
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    vlozeniUzivSest(n).ZapsatVeSirce(*m_database, hodnoty);
    scope.Commit();
}

void CDBSestavy::AddUzivSestRadky(quint16 kodLst, qint32 pracovnik, const QString& jmeno,
                                  const std::map<qint32, QStringList>& radky, bool ponechatCislo)
{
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

void CDBSestavy::EndUzivSest()
{
    if (m_uzivSestOtevreno > 0)
        --m_uzivSestOtevreno;
}

void CDBSestavy::SetUzivSestKrajniCisla(quint16 kodLst, qint32 posledni)
{
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    const auto cislo = [&](qint32 hodnota, quint8 typ) {
        CDaoSqlText sql("UPDATE ZSEST_UZIV_SEST SET cislo_radku=");
        sql.appendValue(hodnota);
        sql += QStringLiteral(" WHERE ");
        sql += m_uzivFiltr;
        sql += QStringLiteral(" AND kod_lst=");
        sql.appendValue(qint32(qint16(kodLst)));
        sql += QStringLiteral(" AND typ_radku=");
        sql.appendValue(qint32(typ));
        m_database->Execute(sql);
    };
    cislo(1, CAoUzivSestRadek::kNadpis);
    cislo(posledni, CAoUzivSestRadek::kCelkem);
    scope.Commit();
}

void CDBSestavy::RenumberUzivSestAbs(quint16 kodLst)
{
    const qint32 pocet = CountUzivSest(kodLst, -1, -1);
    {
        CDaoTransScopeGuard scope(m_data->GetTransScope());
        CDaoSqlText sql("UPDATE ZSEST_UZIV_SEST SET cislo_radku=ABS(cislo_radku) WHERE ");
        sql += m_uzivFiltr;
        sql += QStringLiteral(" AND kod_lst=");
        sql.appendValue(qint32(qint16(kodLst)));
        sql += QStringLiteral(" AND (typ_radku=1 OR typ_radku=2 OR typ_radku=4)");
        m_database->Execute(sql);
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
    std::map<quint8, QStringList> urovne;
    QStringList klic;
    for (size_t j = 0; j < n && j < sloupce.size(); ++j) {
        if (sloupce[j].GetInfoBit0())
            klic.append(j < size_t(bunky.size()) ? bunky[qsizetype(j)] : QString());
        if (sloupce[j].GetInfoBit14())
            urovne[quint8(j)] = klic;
    }
    return urovne;
}

} // namespace

void CDBSestavy::RenumberUzivSest(
    quint16 kodLst, const QString& trideni, CAoUzivSestSkupiny* skupiny,
    const std::vector<CAoUSestSloupec>& sloupce,
    const std::function<bool(const QStringList&, const QStringList&)>& mensi)
{
    const bool sSkupinami = skupiny != nullptr && !skupiny->empty();
    const int n = int(qMin<size_t>(sloupce.size(), size_t(kMaxBunek)));
    // The data rows in the report's order, each with its number of writing and its cells.
    std::vector<std::pair<qint32, QStringList>> radky;
    {
        CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT *", kodLst);
        sql += QStringLiteral(" AND typ_radku=1");
        sql += QStringLiteral(" ORDER BY ");
        sql += trideni.isEmpty() ? QStringLiteral("cislo_radku DESC") : trideni;
        CDaoODBCRecordset rs(m_database);
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            qint32 cislo = 0;
            rs.GetFieldLong(QStringLiteral("cislo_radku"), cislo);
            radky.emplace_back(cislo, sSkupinami || mensi ? ctiBunky(rs, n) : QStringList());
        }
    }
    if (mensi)
        std::stable_sort(radky.begin(), radky.end(),
                         [&](const auto& a, const auto& b) { return mensi(a.second, b.second); });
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
            CAoUzivSestRadek& skupina = (*skupiny)[quint8(uroven)][pred.at(quint8(uroven))];
            skupina.cislo_radku = dalsi;
            dalsi += 2;
            m = size_t(uroven);
        }
    };
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    const QStringList* predchozi = nullptr;
    for (const auto& [cislo, bunky] : radky) {
        if (sSkupinami && predchozi)
            zavrit(*predchozi, &bunky);
        CDaoSqlText sql("UPDATE ZSEST_UZIV_SEST SET cislo_radku=");
        sql.appendValue(dalsi);
        sql += QStringLiteral(" WHERE ");
        sql += m_uzivFiltr;
        sql += QStringLiteral(" AND kod_lst=");
        sql.appendValue(qint32(qint16(kodLst)));
        sql += QStringLiteral(" AND typ_radku=1 AND cislo_radku=");
        sql.appendValue(cislo);
        m_database->Execute(sql);
        ++dalsi;
        predchozi = &bunky;
    }
    if (sSkupinami && predchozi)
        zavrit(*predchozi, nullptr);
    scope.Commit();
    SetUzivSestKrajniCisla(kodLst, dalsi);
}

qint32 CDBSestavy::CountUzivSest(quint16 kodLst, int a, int b)
{
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT COUNT(*) as pocet", kodLst);
    appendDruhy(sql, a, b);
    return QueryCount(sql);
}

qint32 CDBSestavy::CountUzivSestRozsah(quint16 kodLst, int bez, qint32 od, qint32 po)
{
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT COUNT(*) as pocet", kodLst);
    sql += QStringLiteral(" AND cislo_radku BETWEEN ");
    sql.appendValue(od);
    sql += QStringLiteral(" AND ");
    sql.appendValue(po);
    if (bez != -1) {
        sql += QStringLiteral(" AND typ_radku<>");
        sql.appendValue(bez);
    }
    return QueryCount(sql);
}

void CDBSestavy::LoadUzivSest(quint16 kodLst, qint32 od, qint32 po, int a, int b, int n,
                              std::vector<CAoUzivSestRadek>& radky)
{
    radky.clear();
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT *", kodLst);
    if (a == -1) {
        sql += QStringLiteral(" AND cislo_radku BETWEEN ");
        sql.appendValue(od);
        sql += QStringLiteral(" AND ");
        sql.appendValue(po);
    } else {
        appendDruhy(sql, a, b);
    }
    sql += QStringLiteral(" ORDER BY cislo_radku");
    CDaoODBCRecordset rs(m_database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoUzivSestRadek r;
        r.kod_lst = kodLst;
        rs.GetFieldLong(QStringLiteral("cislo_radku"), r.cislo_radku);
        rs.GetFieldByte(QStringLiteral("typ_radku"), r.typ_radku);
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), r.pracovnik_id);
        rs.GetFieldString(QStringLiteral("uplne_jmeno"), r.uplne_jmeno);
        r.texty = ctiBunky(rs, n);
        radky.push_back(std::move(r));
    }
}

quint8 CDBSestavy::GetUzivSestPocetSloupcu(quint16 kodLst, int max)
{
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT *", kodLst);
    sql += QStringLiteral(" AND typ_radku=0");
    CDaoODBCRecordset rs(m_database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    if (rs.IsEOF())
        return 0;
    const QStringList nadpisy = ctiBunky(rs, qMin(max, kMaxBunek));
    int pocet = 0;
    for (int i = 0; i < nadpisy.size(); ++i)
        if (!nadpisy[i].isEmpty())
            pocet = i + 1;
    return quint8(pocet);
}

qint32 CDBSestavy::CountUzivSestPrac(quint16 kodLst, qint32 pracovnik, quint8 typ)
{
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT COUNT(*) as pocet", kodLst);
    appendPracovnik(sql, typ, pracovnik);
    return QueryCount(sql);
}

void CDBSestavy::LoadUzivSestPrac(std::map<qint32, CAoUzivSestRadek>& radky, quint16 kodLst,
                                  qint32 pracovnik, quint8 typ, int n)
{
    if (n == 0)
        n = GetUzivSestPocetSloupcu(kodLst, kMaxBunek);
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT *", kodLst);
    appendPracovnik(sql, typ, pracovnik);
    sql += QStringLiteral(" ORDER BY cislo_radku");
    CDaoODBCRecordset rs(m_database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoUzivSestRadek r;
        r.kod_lst = kodLst;
        r.typ_radku = typ;
        r.pracovnik_id = pracovnik;
        rs.GetFieldLong(QStringLiteral("cislo_radku"), r.cislo_radku);
        rs.GetFieldString(QStringLiteral("uplne_jmeno"), r.uplne_jmeno);
        r.texty = ctiBunky(rs, n);
        radky.try_emplace(r.cislo_radku, std::move(r));
    }
}

QString CDBSestavy::GetUzivSestJmeno(quint16 kodLst, qint32 pracovnik, quint8 typ)
{
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT DISTINCT uplne_jmeno", kodLst);
    appendPracovnik(sql, typ, pracovnik);
    CDaoODBCRecordset rs(m_database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    QString jmeno;
    if (!rs.IsEOF())
        rs.GetFieldString(QStringLiteral("uplne_jmeno"), jmeno);
    return jmeno;
}

std::vector<qint32> CDBSestavy::ListUzivSestPracovnici(quint16 kodLst, quint8 typ)
{
    CDaoSqlText sql = uzivSestVyber(m_uzivFiltr, "SELECT pracovnik_id", kodLst);
    sql += QStringLiteral(" AND typ_radku=");
    sql.appendValue(qint32(typ));
    sql += QStringLiteral(" GROUP BY pracovnik_id ORDER BY pracovnik_id");
    CDaoODBCRecordset rs(m_database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    std::vector<qint32> pracovnici;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 pracovnik = 0;
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), pracovnik);
        pracovnici.push_back(pracovnik);
    }
    return pracovnici;
}
