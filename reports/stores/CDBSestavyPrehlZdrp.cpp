// The health-insurance premium overview store of the report data service.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"
#include "reports/stores/StranaPodleJmena.h"
#include "reports/stores/VazbaPrehleduPojistneho.h"

namespace {

QString zdravotniKlauzule(bool zdravotni)
{
    return zdravotni ? QStringLiteral(" AND (zdr_poj<>0) ") : QStringLiteral(" AND (zdr_poj=0) ");
}

struct VazbaPrehlZdrp
{
    static constexpr const char* kTabulka = "ZSEST_PREHL_ZDRP";
    using Zapis = CDBSestavy::PrehlZdrpZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        VazbaPrehleduPojistneho(p, r, k);
        p("zdrpojist_id", r.zdrpojistId);
        p("zdr_poj", r.zdrPoj);
        p("maldoh", r.maldoh);
        p("platiStat", r.platiStat);
        p("zap_prijem", r.zapPrijem);
        p("pojist_zam", r.pojistZam);
        p("pojist_org", r.pojistOrg);
    }
};

} // namespace

void CDBSestavy::CreatePrehlZdrp()
{
    VytvoritSlot(m_prehlZdrp, m_database);
}

void CDBSestavy::BeginPrehlZdrp(quint16 kodData)
{
    CreatePrehlZdrp();
    BeginStore(*m_prehlZdrp, static_cast<qint16>(kodData));
}

void CDBSestavy::ClosePrehlZdrp()
{
    ZavritSlot(m_prehlZdrp);
}

void CDBSestavy::InsertPrehlZdrp(quint16 kodData, const PrehlZdrpZapis& radek)
{
    static const SestavyTabulka<VazbaPrehlZdrp> tabulka;
    CreatePrehlZdrp();
    vlozRadek(tabulka, radek, kodData);
}

CDaoSqlText CDBSestavy::prehlZdrpVyber(quint16 kodData, qint32 pojistovna, bool ucast) const
{
    CDaoSqlText sql(" WHERE ");
    sql += StoreVyber(kodData);
    sql += " AND pomer_id<>0 AND zdrpojist_id=";
    sql.appendValue(pojistovna);
    sql += UcastKlauzule(ucast);
    return sql;
}

void CDBSestavy::ListPrehlZdrpPojistovny(quint16 kodData, std::vector<qint32>& pojistovny)
{
    pojistovny.clear();
    CDaoODBCRecordset rs(m_database);
    CDaoSqlText sql("SELECT zdrpojist_id as zdrpoj FROM ZSEST_PREHL_ZDRP WHERE ");
    sql += StoreVyber(kodData);
    sql += " AND pomer_id<>0 GROUP BY zdrpojist_id";
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("zdrpoj"), id);
        pojistovny.push_back(id);
    }
}

void CDBSestavy::CountPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast, bool zdravotni,
                                qint32& koeficienty, qint32& pocet)
{
    koeficienty = 0;
    pocet = 0;
    CDaoSqlText sql("SELECT COUNT(pracovnik_id) as prac, SUM(koef_poj) as koef FROM "
                    "(SELECT pracovnik_id, koef_poj FROM ZSEST_PREHL_ZDRP");
    sql += prehlZdrpVyber(kodData, pojistovna, ucast);
    sql += zdravotniKlauzule(zdravotni);
    sql += odvozenaTabulkaKonec();
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    if (rs.IsEOF())
        return;
    rs.GetFieldLong(QStringLiteral("koef"), koeficienty);
    rs.GetFieldLong(QStringLiteral("prac"), pocet);
}

void CDBSestavy::ReadPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast, bool zdravotni,
                               std::vector<CAoPrehlZdrpRadek>& radky, int strana, int naStranu)
{
    radky.clear();
    CDaoSqlText sql("SELECT * FROM ZSEST_PREHL_ZDRP ");
    sql += prehlZdrpVyber(kodData, pojistovna, ucast);
    sql += zdravotniKlauzule(zdravotni);
    // A read that fails is passed on: the overview ends with its message rather than print a
    // sheet with part of its rows.
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    // Every row of the selection, ordered by name in the program.
    std::vector<std::pair<quint16, CAoPrehlZdrpRadek>> vse;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        PrehlZdrpZapis z;
        SestavyTabulka<VazbaPrehlZdrp>::Nacti(rs, z);
        CAoPrehlZdrpRadek r;
        r.uplne_jmeno = z.uplneJmeno;
        r.rodne_cislo = z.rodneCislo;
        r.druh_cinnosti = z.druhCinnosti;
        r.popis_prac_pom = z.popisPracPom;
        r.max_poj = z.maxPoj;
        r.maldoh = z.maldoh != 0;
        r.platiStat = z.platiStat;
        r.koef_poj = z.koefPoj;
        // The amounts only where the premium is the health insurer's.
        if (zdravotni) {
            r.zap_prijem = z.zapPrijem;
            r.pojist_zam = z.pojistZam;
            r.pojist_org = z.pojistOrg;
        }
        vse.emplace_back(z.pomerId, std::move(r));
    }
    radky = StranaPodleJmena(vse, strana, naStranu);
}

void CDBSestavy::SumPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast, bool zdravotni,
                              qint32& prijem, qint32& pojistZam, qint32& pojistOrg)
{
    prijem = 0;
    pojistZam = 0;
    pojistOrg = 0;
    if (!zdravotni)
        return;
    CDaoSqlText sql("SELECT SUM(zap_prijem) as sum_zap_prijem, SUM(pojist_zam) as sum_pojist_zam,"
                    " SUM(pojist_org) as sum_pojist_org FROM ZSEST_PREHL_ZDRP ");
    sql += prehlZdrpVyber(kodData, pojistovna, ucast);
    sql += " AND (zdr_poj<>0) ";
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    if (rs.IsEOF())
        return;
    rs.GetFieldLong(QStringLiteral("sum_zap_prijem"), prijem);
    rs.GetFieldLong(QStringLiteral("sum_pojist_zam"), pojistZam);
    rs.GetFieldLong(QStringLiteral("sum_pojist_org"), pojistOrg);
}

void CDBSestavy::WritePrehlZdrp(quint16 kodData, const std::vector<PrehlZdrpZapis>& radky)
{
    nahraditRadky<VazbaPrehlZdrp, CDaoSestPrehlZdrp>(StoreFiltr(static_cast<qint16>(kodData)),
                                                     radky, kodData);
}

void CDBSestavy::ReadPrehlZdrpVse(quint16 kodData, std::vector<PrehlZdrpZapis>& radky)
{
    nacistRadky<VazbaPrehlZdrp>(kodData, QStringLiteral("pracovnik_id, pomer_id"), radky);
}
