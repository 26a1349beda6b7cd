// The settlement work tables of the employer's annual tax settlements: the rows a run writes
// and the readers of the printed sheets and the tax-office documents, one tax office and
// settlement group at a time. Every value of a statement is bound.

#include "common/Money.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ZsestDanPrehledRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"

#include <algorithm>

namespace {

using ZapisS2O = CDBSestavy::DpzvZapis<CAoDpzvS2VetaO>;
using ZapisS2E = CDBSestavy::DpzvZapis<CAoDpzvS2VetaE>;

struct VazbaDpzvS2O
{
    static constexpr const char* kTabulka = "ZSEST_DPZVS2_VETAO";
    using Zapis = ZapisS2O;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoDpzvS2VetaO& r = z.radek;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("rok", qint16(GetRokFromKod(quint16(r.mesic))));
        p("vyuctgr", r.vyuctgr);
        p("fuorg_id", r.fuorg_id);
        p("mesic", r.mesic);
        p("kc_dpzi01", r.kc_dpzi01);
        p("kc_dpzi02", r.kc_dpzi02);
        p("kc_dpzi03", r.kc_dpzi03);
        p("kc_dpzi04", r.kc_dpzi04);
        p("kc_dpzi05", r.kc_dpzi05);
        p("kc_dpzi06", r.kc_dpzi06);
        p("kc_dpzi07", r.kc_dpzi07);
        p("kc_dpzi08", r.kc_dpzi08);
        p("kc_dpzi09", r.kc_dpzi09);
    }
};

struct VazbaDpzvS2E
{
    static constexpr const char* kTabulka = "ZSEST_DPZVS2_VETAE";
    using Zapis = ZapisS2E;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoDpzvS2VetaE& r = z.radek;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("rok", qint16(GetRokFromKod(quint16(r.mesic_nespr))));
        p("vyuctgr", r.vyuctgr);
        p("fuorg_id", r.fuorg_id);
        p("pr_opr", r.pr_opr);
        p("mesic_nespr", r.mesic_nespr);
        p("d_puvsraz", r.d_puvsraz);
        p("mesic_opr", r.mesic_opr);
        p("d_dodsraz", r.d_dodsraz);
        p("kc_castka", r.kc_castka);
    }
};

const char* dpzvNazevTabulky(CDBSestavy::DpzvTabulka tabulka)
{
    switch (tabulka) {
    case CDBSestavy::DpzvTabulka::S2VetaO:
        return "ZSEST_DPZVS2_VETAO";
    case CDBSestavy::DpzvTabulka::S2VetaE:
        return "ZSEST_DPZVS2_VETAE";
    case CDBSestavy::DpzvTabulka::D2VetaO:
        return "ZSEST_DPZVD2_VETAO";
    case CDBSestavy::DpzvTabulka::D2VetaB:
        return "ZSEST_DPZVD2_VETAB";
    case CDBSestavy::DpzvTabulka::D2VetaC:
        return "ZSEST_DPZVD2_VETAC";
    case CDBSestavy::DpzvTabulka::D2VetaE:
        return "ZSEST_DPZVD2_VETAE";
    case CDBSestavy::DpzvTabulka::D2VetaF:
        return "ZSEST_DPZVD2_VETAF";
    }
    return "ZSEST_DPZVS2_VETAO";
}

qint32 dpzvSuma(CDaoODBCRecordset& rs, const char* sloupec)
{
    qint64 v = 0;
    rs.GetFieldInt64(QString::fromLatin1(sloupec), v);
    return CheckedInt32(v);
}

} // namespace

qint32 CDBSestavy::GetFuorgZalohova(qint32 utvar) const
{
    return m_platby.GetOrgZalohoveDane(utvar, CBoCasovyStav::GetKonfig().fin_urad);
}

qint32 CDBSestavy::GetFuorgSrazkova(qint32 utvar) const
{
    return m_platby.GetOrgSrazkoveDane(utvar, CBoCasovyStav::GetKonfig().fin_urad);
}

qint32 CDBSestavy::GetPosunDnuPlatby(quint16 kod, qint32 utvar) const
{
    return m_platby.GetSplatDnyUtvaru(kod, utvar);
}

void CDBSestavy::WriteDpzvS2(const std::vector<DpzvZapis<CAoDpzvS2VetaO>>& vetyO,
                             const std::vector<DpzvZapis<CAoDpzvS2VetaE>>& vetyE)
{
    // Both tables or neither: a failure rolls the run's rows back and the previous run's stay.
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    nahraditRadky<VazbaDpzvS2O, CDaoSestDpzvS2O>(CDaoSqlText(m_uzivFiltr), vetyO);
    nahraditRadky<VazbaDpzvS2E, CDaoSestDpzvS2E>(CDaoSqlText(m_uzivFiltr), vetyE);
    scope.Commit();
}

void CDBSestavy::ReadPocetFuorgVyuctgrRok(quint16 rok, DpzvTabulka tabulka,
                                          std::vector<CAoTLong<keyDpzvG>>& seznam)
{
    seznam.clear();
    CDaoSqlText sql(QStringLiteral("SELECT fuorg_id, vyuctgr, COUNT(*) as pocet FROM ") +
                    QLatin1String(dpzvNazevTabulky(tabulka)) + QStringLiteral(" WHERE firma_id="));
    sql.appendValue(m_firmaId);
    sql += " AND uzivatel_id=";
    sql.appendValue(m_uzivatelId);
    sql += " AND rok = ";
    sql.appendValue(qint32(rok));
    sql += " GROUP BY fuorg_id, vyuctgr ORDER BY 1, 2";
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 urad = 0;
        quint8 skupina = 0;
        qint32 pocet = 0;
        rs.GetFieldLong(QStringLiteral("fuorg_id"), urad);
        rs.GetFieldByte(QStringLiteral("vyuctgr"), skupina);
        rs.GetFieldLong(QStringLiteral("pocet"), pocet);
        seznam.emplace_back(keyDpzvG(urad, skupina), pocet);
    }
}

namespace {

// " WHERE" and the rows of the firm, user, office, group and year; employee rows or the
// summary rows of the office.
CDaoSqlText dpzvPodminka(const CDBSestavy& s, const CDBSestavy::keyDpzvG& klic, quint16 rok,
                         bool souhrn)
{
    CDaoSqlText sql(" WHERE firma_id=");
    sql.appendValue(s.GetFirmaId());
    sql += " AND uzivatel_id=";
    sql.appendValue(s.GetUzivatelId());
    sql += souhrn ? " AND pracovnik_id = 0 AND fuorg_id=" : " AND pracovnik_id <> 0 AND fuorg_id=";
    sql.appendValue(klic.fuorg_id);
    sql += " AND vyuctgr =";
    sql.appendValue(qint32(klic.vyuctgr));
    sql += " AND rok     =";
    sql.appendValue(qint32(rok));
    return sql;
}

} // namespace

void CDBSestavy::ReadDpzvS2VetaO(quint16 rok, const keyDpzvG& klic,
                                 std::vector<CAoDpzvS2VetaO>& seznam)
{
    const auto dotaz = [&](bool souhrn) {
        CDaoSqlText sql("SELECT mesic,");
        for (int i = 1; i <= 9; ++i)
            sql += QStringLiteral("SUM(kc_dpzi0%1)  as kc0%1%2").arg(i).arg(i < 9 ? ", " : "  ");
        sql += " FROM ZSEST_DPZVS2_VETAO ";
        sql += dpzvPodminka(*this, klic, rok, souhrn);
        sql += " GROUP BY mesic ORDER BY mesic";
        return sql;
    };
    {
        CDaoODBCRecordset rs(m_database);
        rs.OpenSQL(dotaz(false));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoDpzvS2VetaO r(keyDpzvM(0, klic.fuorg_id, klic.vyuctgr));
            rs.GetFieldShort(QStringLiteral("mesic"), r.mesic);
            r.kc_dpzi01 = dpzvSuma(rs, "kc01");
            r.kc_dpzi02 = dpzvSuma(rs, "kc02");
            r.kc_dpzi03 = dpzvSuma(rs, "kc03");
            r.kc_dpzi04 = dpzvSuma(rs, "kc04");
            r.kc_dpzi05 = dpzvSuma(rs, "kc05");
            r.kc_dpzi06 = dpzvSuma(rs, "kc06");
            r.kc_dpzi07 = dpzvSuma(rs, "kc07");
            r.kc_dpzi08 = dpzvSuma(rs, "kc08");
            // Column 9 of the employees is that of column 8 (never stored): the month's tax
            // paid over comes from its summary row.
            r.kc_dpzi09 = std::max(r.kc_dpzi08, 0);
            seznam.push_back(r);
        }
    }
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(dotaz(true));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint16 mesic = 0;
        rs.GetFieldShort(QStringLiteral("mesic"), mesic);
        auto it = std::find_if(seznam.begin(), seznam.end(),
                               [&](const CAoDpzvS2VetaO& r) { return r.mesic == mesic; });
        if (it == seznam.end()) {
            seznam.emplace_back(keyDpzvM(mesic, klic.fuorg_id, klic.vyuctgr));
            it = std::prev(seznam.end());
        }
        it->kc_dpzi02 = dpzvSuma(rs, "kc02");
        it->kc_dpzi05 = dpzvSuma(rs, "kc05");
        it->kc_dpzi09 = dpzvSuma(rs, "kc09");
    }
}

void CDBSestavy::ReadDpzvS2VetaE(quint16 rok, const keyDpzvG& klic,
                                 std::vector<CAoDpzvS2VetaE>& seznam)
{
    CDaoSqlText sql("SELECT mesic_nespr, mesic_opr, pr_opr,MAX(d_puvsraz)    as dt0P,"
                    "MAX(d_dodsraz)    as dt0D,SUM(kc_castka)    as kcCT  FROM "
                    "ZSEST_DPZVS2_VETAE  ");
    sql += dpzvPodminka(*this, klic, rok, false);
    sql += " GROUP BY mesic_nespr, mesic_opr, pr_opr ORDER BY mesic_nespr, mesic_opr, pr_opr";
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoDpzvS2VetaE r(keyDpzvE(klic.fuorg_id));
        r.vyuctgr = klic.vyuctgr;
        rs.GetFieldShort(QStringLiteral("mesic_nespr"), r.mesic_nespr);
        rs.GetFieldShort(QStringLiteral("mesic_opr"), r.mesic_opr);
        rs.GetFieldByte(QStringLiteral("pr_opr"), r.pr_opr);
        r.kc_castka = dpzvSuma(rs, "kcCT");
        rs.GetFieldDatum(QStringLiteral("dt0P"), r.d_puvsraz);
        rs.GetFieldDatum(QStringLiteral("dt0D"), r.d_dodsraz);
        seznam.push_back(r);
    }
}
