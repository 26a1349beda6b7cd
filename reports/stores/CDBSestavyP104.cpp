// The store of the quarterly P1-04 statistics (ZSEST_P104 and ZSEST_P104_TAR).

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "reports/stores/CAoP104Radek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <algorithm>
#include <string>

const std::array<quint16, CAoP104Radek::kPocetHodnot>& CAoP104Radek::Kody()
{
    static const std::array<quint16, kPocetHodnot> kody = {
        201, 202, 203, 204, 205, 206, //
        501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 520, 521, 512, 513, 514, 515, 516,
        517, //
        101, 102, 103, 104, 105, 130, 106, 107, 108, 109, 110, 111, 112, 113, 114, 131, 116, 117,
        118, 119, 120, 132, 121, 122, 123, 124, 126, 127, 128, 133, //
        601, 602, 603, 604,                                         //
        301, 302, 350, 303, 304, 305, 306, 307, 308, 309, 351, 311, 312, 352, 340, 341, 313, 314,
        315, 316, 317, 318, 353, 354, 319, 355, 320, 321, 322, 323, 324, 325, 326, 328, 329, 356,
        342, 343, 330, 331, 332, 333, 334, 335, 338, 339};
    return kody;
}

namespace {

// "r0201" and the like, made once for the column order.
const std::array<std::string, CAoP104Radek::kPocetHodnot>& p104Sloupce()
{
    static const std::array<std::string, CAoP104Radek::kPocetHodnot> sloupce = [] {
        std::array<std::string, CAoP104Radek::kPocetHodnot> s;
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = QStringLiteral("r%1")
                       .arg(CAoP104Radek::Kody()[i], 4, 10, QLatin1Char('0'))
                       .toStdString();
        return s;
    }();
    return sloupce;
}

struct VazbaP104
{
    static constexpr const char* kTabulka = "ZSEST_P104";
    using Zapis = CAoP104Radek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("druh_zar", z.druh_zar);
        p("nazev_zar", TruncateText(z.nazev_zar, 255));
        for (std::size_t i = 0; i < CAoP104Radek::kPocetHodnot; ++i)
            p(p104Sloupce()[i].c_str(), z.hodnoty[i]);
    }
};

const char* const kP104Stupne[16] = {"tt_stupen01", "tt_stupen02", "tt_stupen03", "tt_stupen04",
                                     "tt_stupen05", "tt_stupen06", "tt_stupen07", "tt_stupen08",
                                     "tt_stupen09", "tt_stupen10", "tt_stupen11", "tt_stupen12",
                                     "tt_stupen13", "tt_stupen14", "tt_stupen15", "tt_stupen16"};

struct VazbaP104Tar
{
    static constexpr const char* kTabulka = "ZSEST_P104_TAR";
    using Zapis = CAoP104TarRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("radek", z.radek);
        for (std::size_t i = 0; i < 16; ++i)
            p(kP104Stupne[i], z.stupne[i]);
    }
};

} // namespace

void CDBSestavy::WriteP104(const std::vector<CAoP104Radek>& radky,
                           const std::vector<CAoP104TarRadek>& tarify)
{
    static const SestavyTabulka<VazbaP104> p104;
    static const SestavyTabulka<VazbaP104Tar> p104Tar;
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    CDaoSestP104 rs(m_database);
    rs.m_strFilter = CDaoSqlText(m_uzivFiltr);
    rs.DeleteByFilter();
    CDaoSestP104Tar rsTar(m_database);
    rsTar.m_strFilter = CDaoSqlText(m_uzivFiltr);
    rsTar.DeleteByFilter();
    // The tariff rows first, always; a facility kind with no value at all gets no row.
    for (const CAoP104TarRadek& t : tarify)
        zapsatRadek(p104Tar, t, 0);
    for (const CAoP104Radek& r : radky)
        if (std::any_of(r.hodnoty.begin(), r.hodnoty.end(), [](qint32 h) { return h != 0; }))
            zapsatRadek(p104, r, 0);
    scope.Commit();
}

void CDBSestavy::ReadP104(std::vector<CAoP104Radek>& radky, std::vector<CAoP104TarRadek>& tarify)
{
    radky.clear();
    tarify.clear();
    CDaoODBCRecordset rs(m_database);
    CDaoSqlText sql("SELECT * FROM ZSEST_P104 WHERE ");
    sql += CDaoSqlText(m_uzivFiltr);
    sql += " ORDER BY druh_zar";
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoP104Radek r;
        rs.GetFieldShort(QStringLiteral("druh_zar"), r.druh_zar);
        rs.GetFieldString(QStringLiteral("nazev_zar"), r.nazev_zar);
        for (std::size_t i = 0; i < CAoP104Radek::kPocetHodnot; ++i)
            rs.GetFieldLong(QString::fromStdString(p104Sloupce()[i]), r.hodnoty[i]);
        radky.push_back(r);
    }
    CDaoODBCRecordset rt(m_database);
    CDaoSqlText tar("SELECT * FROM ZSEST_P104_TAR WHERE ");
    tar += CDaoSqlText(m_uzivFiltr);
    tar += " ORDER BY radek";
    rt.OpenSQL(tar);
    for (; !rt.IsEOF(); rt.MoveNext()) {
        CAoP104TarRadek t;
        rt.GetFieldShort(QStringLiteral("radek"), t.radek);
        for (std::size_t i = 0; i < 16; ++i)
            rt.GetFieldLong(QString::fromLatin1(kP104Stupne[i]), t.stupne[i]);
        tarify.push_back(t);
    }
}
