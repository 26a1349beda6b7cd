// The social-insurance premium discount store of the report data service: one row per employee
// and social security office, read office by office with the office totals.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"

namespace {

QString slevaKlauzule(bool seSlevou, bool bezSlevy)
{
    if (bezSlevy && !seSlevou)
        return QStringLiteral(" AND pocet_bezslev<>0");
    if (seSlevou && !bezSlevy)
        return QStringLiteral(" AND pocet_bezslev=0");
    return {};
}

} // namespace

void CDBSestavy::CreateSlevaSP()
{
    if (!m_slevaSP)
        m_slevaSP = std::make_unique<CDaoSestSlevaSP>(m_database);
}

void CDBSestavy::BeginSlevaSP(quint16 kodData)
{
    if (!m_slevaSP)
        return;
    if (m_slevaSP->IsOpen())
        m_slevaSP->Close();
    m_slevaSP->m_strFilter = StoreFiltr(static_cast<qint16>(kodData));
    // A failed delete is shown by the recordset; an exception of the open is passed on.
    m_slevaSP->DeleteByFilter();
    m_slevaSP->Open();
}

void CDBSestavy::CloseSlevaSP()
{
    if (!m_slevaSP)
        return;
    if (m_slevaSP->IsOpen())
        m_slevaSP->Close();
    m_slevaSP.reset();
}

void CDBSestavy::InsertSlevaSP(quint16 kodData, qint32 sprava, qint32 pracovnik,
                               const CAoSlevaSPRadek& r, const QString& trideni)
{
    if (!m_slevaSP)
        return;
    const Sloupce sloupce = {
        {"firma_id", m_firmaId},
        {"uzivatel_id", m_uzivatelId},
        {"kod_data", kodData},
        {"socsprava_id", sprava},
        {"pracovnik_id", pracovnik},
        {"vtrideni", textHodnota(trideni)},
        {"uplne_jmeno", textHodnota(r.uplne_jmeno)},
        {"rodne_cislo", textHodnota(r.rodne_cislo)},
        {"pocet_zzamest", r.pocet_zzamest},
        {"pocet_zames25", r.pocet_zames25},
        {"pocet_zames33", r.pocet_zames33},
        {"pocet_bezslev", r.pocet_bezslev},
        {"sumar_poznvse", r.sumar_poznvse},
        {"sumar_poznjed", r.sumar_poznjed},
        {"sumar_vymzakl", r.sumar_vymzakl},
        {"vypoc_rzaklad", r.vypoc_rzaklad},
        {"maxim_slevasp", r.maxim_slevasp},
        {"uplat_slevasp", r.uplat_slevasp},
        {"oprav_slevasp", r.oprav_slevasp},
        {"vypoc_sleva25", r.vypoc_sleva25},
        {"vypoc_sleva33", r.vypoc_sleva33},
        {"vzakl_sleva25", r.vzakl_sleva25},
        {"vzakl_sleva33", r.vzakl_sleva33},
        {"sleva_sleva25", r.sleva_sleva25},
        {"sleva_sleva33", r.sleva_sleva33},
    };
    vlozRadek(m_slevaSP->GetTableName(), sloupce);
}

CDaoSqlText CDBSestavy::slevaSPVyber(quint16 kodData, qint32 sprava, bool seSlevou,
                                     bool bezSlevy) const
{
    return CDaoSqlText(m_uzivFiltr + QStringLiteral(" AND kod_data=") + SqlCislo(kodData) +
                       QStringLiteral(" AND socsprava_id=") + SqlCislo(sprava) +
                       slevaKlauzule(seSlevou, bezSlevy));
}

void CDBSestavy::ListSlevaSPSpravy(quint16 kodData, std::vector<qint32>& spravy)
{
    spravy.clear();
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(CDaoSqlText(QStringLiteral("SELECT socsprava_id as sprava  FROM ZSEST_SLEVY_SOCP "
                                          "WHERE ") +
                           m_uzivFiltr + QStringLiteral(" AND kod_data=") + SqlCislo(kodData) +
                           QStringLiteral(" GROUP BY socsprava_id")));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("sprava"), id);
        spravy.push_back(id);
    }
}

void CDBSestavy::CountSlevaSP(quint16 kodData, qint32 sprava, qint32& pocet, bool seSlevou,
                              bool bezSlevy)
{
    pocet = 0;
    CDaoSqlText sql("SELECT COUNT(pracovnik_id) as prac FROM ZSEST_SLEVY_SOCP  WHERE ");
    sql += slevaSPVyber(kodData, sprava, seSlevou, bezSlevy);
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("prac"), pocet);
}

void CDBSestavy::ReadSlevaSP(quint16 kodData, qint32 sprava, std::vector<CAoSlevaSPRadek>& radky,
                             int preskocit, int cist, bool seSlevou, bool bezSlevy)
{
    radky.clear();
    CDaoSestSlevaSP rs(m_database);
    rs.m_strFilter = slevaSPVyber(kodData, sprava, seSlevou, bezSlevy);
    rs.m_strSort = QStringLiteral("vtrideni");
    rs.Open();
    try {
        for (int i = 0; i < preskocit && !rs.IsEOF(); ++i)
            rs.MoveNext();
        for (int i = 0; i < cist && !rs.IsEOF(); ++i, rs.MoveNext()) {
            CAoSlevaSPRadek r;
            r.uplne_jmeno = rs.m_uplne_jmeno;
            r.rodne_cislo = rs.m_rodne_cislo;
            r.pocet_zzamest = rs.m_pocet_zzamest;
            r.pocet_zames25 = rs.m_pocet_zames25;
            r.pocet_zames33 = rs.m_pocet_zames33;
            r.pocet_bezslev = rs.m_pocet_bezslev;
            r.sumar_poznvse = rs.m_sumar_poznvse;
            r.sumar_poznjed = rs.m_sumar_poznjed;
            r.sumar_vymzakl = rs.m_sumar_vymzakl;
            r.vypoc_rzaklad = rs.m_vypoc_rzaklad;
            r.maxim_slevasp = rs.m_maxim_slevasp;
            r.uplat_slevasp = rs.m_uplat_slevasp;
            r.oprav_slevasp = rs.m_oprav_slevasp;
            r.vypoc_sleva25 = rs.m_vypoc_sleva25;
            r.vypoc_sleva33 = rs.m_vypoc_sleva33;
            r.vzakl_sleva25 = rs.m_vzakl_sleva25;
            r.vzakl_sleva33 = rs.m_vzakl_sleva33;
            r.sleva_sleva25 = rs.m_sleva_sleva25;
            r.sleva_sleva33 = rs.m_sleva_sleva33;
            radky.push_back(r);
        }
    } catch (const CDaoException& e) {
        // The rows read so far are kept.
        ReportDaoError(e, __func__, __FILE__, __LINE__, rs.GetTableName());
    }
}

void CDBSestavy::SumSlevaSP(quint16 kodData, qint32 sprava, CAoSlevaSPRadek& s, bool seSlevou,
                            bool bezSlevy)
{
    s.Clear();
    CDaoSqlText sql(
        "SELECT  SUM(pocet_zzamest) as sum_pocet_zzamest, SUM(pocet_zames25) as sum_pocet_zames25,"
        " SUM(pocet_zames33) as sum_pocet_zames33, SUM(pocet_bezslev) as sum_pocet_bezslev,"
        " SUM(sumar_vymzakl) as sum_sumar_vymzakl, SUM(vypoc_rzaklad) as sum_vypoc_rzaklad,"
        " SUM(maxim_slevasp) as sum_maxim_slevasp, SUM(uplat_slevasp) as sum_uplat_slevasp,"
        " SUM(oprav_slevasp) as sum_oprav_slevasp, SUM(vypoc_sleva25) as sum_vypoc_sleva25,"
        " SUM(vypoc_sleva33) as sum_vypoc_sleva33, SUM(vzakl_sleva25) as sum_vzakl_sleva25,"
        " SUM(vzakl_sleva33) as sum_vzakl_sleva33, SUM(sleva_sleva25) as sum_sleva_sleva25,"
        " SUM(sleva_sleva33) as sum_sleva_sleva33  FROM ZSEST_SLEVY_SOCP  WHERE ");
    sql += slevaSPVyber(kodData, sprava, seSlevou, bezSlevy);
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    if (rs.IsEOF())
        return;
    rs.GetFieldShort(QStringLiteral("sum_pocet_zzamest"), s.pocet_zzamest);
    rs.GetFieldShort(QStringLiteral("sum_pocet_zames25"), s.pocet_zames25);
    rs.GetFieldShort(QStringLiteral("sum_pocet_zames33"), s.pocet_zames33);
    rs.GetFieldShort(QStringLiteral("sum_pocet_bezslev"), s.pocet_bezslev);
    rs.GetFieldLong(QStringLiteral("sum_sumar_vymzakl"), s.sumar_vymzakl);
    rs.GetFieldLong(QStringLiteral("sum_vypoc_rzaklad"), s.vypoc_rzaklad);
    rs.GetFieldLong(QStringLiteral("sum_maxim_slevasp"), s.maxim_slevasp);
    rs.GetFieldLong(QStringLiteral("sum_uplat_slevasp"), s.uplat_slevasp);
    rs.GetFieldLong(QStringLiteral("sum_oprav_slevasp"), s.oprav_slevasp);
    rs.GetFieldLong(QStringLiteral("sum_vypoc_sleva25"), s.vypoc_sleva25);
    rs.GetFieldLong(QStringLiteral("sum_vypoc_sleva33"), s.vypoc_sleva33);
    rs.GetFieldLong(QStringLiteral("sum_vzakl_sleva25"), s.vzakl_sleva25);
    rs.GetFieldLong(QStringLiteral("sum_vzakl_sleva33"), s.vzakl_sleva33);
    rs.GetFieldLong(QStringLiteral("sum_sleva_sleva25"), s.sleva_sleva25);
    rs.GetFieldLong(QStringLiteral("sum_sleva_sleva33"), s.sleva_sleva33);
}
