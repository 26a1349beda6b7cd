// The social-insurance premium overview store of the report data service.

#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"
#include "reports/stores/StranaPodleJmena.h"
#include "reports/stores/VazbaPrehleduPojistneho.h"

namespace {

constexpr qint32 kOracle = 6;

// Which insurances the rows must (not) have.
QString pojisteniKlauzule(bool nemocenske, bool duchodove)
{
    if (nemocenske && duchodove)
        return QStringLiteral(" AND (nem_poj<>0 OR duch_poj<>0) ");
    if (nemocenske)
        return QStringLiteral(" AND nem_poj<>0  AND duch_poj=0 ");
    if (duchodove)
        return QStringLiteral(" AND duch_poj<>0  AND nem_poj=0 ");
    return QStringLiteral(" AND (nem_poj=0 AND duch_poj=0) ");
}

struct VazbaPrehlSocp
{
    static constexpr const char* kTabulka = "ZSEST_PREHL_SOCP";
    using Zapis = CDBSestavy::PrehlSocpZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        VazbaPrehleduPojistneho(p, r, k);
        p("socsprava_id", r.socspravaId);
        p("nem_poj", r.nemPoj);
        p("duch_poj", r.duchPoj);
        p("malkrat", r.malkrat);
        p("nemppoj_zap_prijem", r.nemppoj_zap_prijem);
        p("nemppoj_pojist_org", r.nemppoj_pojist_org);
        p("nemppoj_pojist_zam", r.nemppoj_pojist_zam);
        p("nempmes_pojist_slv", r.nempmes_pojist_slv);
        p("nempmim_pojist_slv", r.nempmim_pojist_slv);
        p("nempmes_oprava_slv", r.nempmes_oprava_slv);
        p("nempmim_oprava_slv", r.nempmim_oprava_slv);
        p("duchpoj_zap_prijem", r.duchpoj_zap_prijem);
        p("duchpoj_pojist_org", r.duchpoj_pojist_org);
        p("duchpoj_pojist_zam", r.duchpoj_pojist_zam);
        p("nahrmzdy_kc", r.nahrmzdy_kc);
        p("vyl_doby", r.vyl_doby);
        p("absence", r.absence);
        p("nemoc_dny", r.nemoc_dny);
        p("nemoc_kc", r.nemoc_kc);
        p("osetrovani_dny", r.osetrovani_dny);
        p("osetrovani_kc", r.osetrovani_kc);
        p("materstvi_kc", r.materstvi_kc);
        p("materstvi_n", r.materstvi_n);
        p("vyrovnani_kc", r.vyrovnani_kc);
        p("vyrovnani_n", r.vyrovnani_n);
    }
};

} // namespace

void CDBSestavy::CreatePrehlSocp()
{
    VytvoritSlot(m_prehlSocp, m_database);
}

void CDBSestavy::BeginPrehlSocp(quint16 kodData)
{
    CreatePrehlSocp();
    BeginStore(*m_prehlSocp, static_cast<qint16>(kodData));
}

void CDBSestavy::ClosePrehlSocp()
{
    ZavritSlot(m_prehlSocp);
}

void CDBSestavy::InsertPrehlSocp(quint16 kodData, const PrehlSocpZapis& radek)
{
    static const SestavyTabulka<VazbaPrehlSocp> tabulka;
    CreatePrehlSocp();
    vlozRadek(tabulka, radek, kodData);
}

QString CDBSestavy::odvozenaTabulkaKonec() const
{
    return m_data && m_data->GetDatabaseKind() == kOracle ? QStringLiteral(") ")
                                                          : QStringLiteral(") AS SUMP_PREHL_SOCP");
}

CDaoSqlText CDBSestavy::spravaVyber(quint16 kodData, qint32 sprava) const
{
    CDaoSqlText sql = StoreVyber(kodData);
    sql += " AND socsprava_id=";
    sql.appendValue(sprava);
    return sql;
}

CDaoSqlText CDBSestavy::prehlSocpVyber(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                                       bool duchodove) const
{
    CDaoSqlText sql(" WHERE ");
    sql += spravaVyber(kodData, sprava);
    sql += " AND pomer_id<>0";
    sql += UcastKlauzule(ucast) + pojisteniKlauzule(nemocenske, duchodove);
    return sql;
}

namespace {

CDaoSqlText spravaPracovnikPomery(qint32 pracovnik, bool pomery)
{
    CDaoSqlText text;
    if (pracovnik != 0) {
        text += " AND pracovnik_id=";
        text.appendValue(pracovnik);
    }
    text += pomery ? " AND pomer_id<>0" : " AND pomer_id=0";
    return text;
}

} // namespace

bool CDBSestavy::SumPrehlSocpPrijmy(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery,
                                    qint32& nemPrijem, qint32& duchPrijem)
{
    nemPrijem = 0;
    duchPrijem = 0;
    CDaoODBCRecordset rs(m_database);
    CDaoSqlText sql("SELECT SUM(nemppoj_zap_prijem) as sum_nemppoj_zap_prijem, "
                    "SUM(duchpoj_zap_prijem) as sum_duchpoj_zap_prijem FROM ZSEST_PREHL_SOCP "
                    "WHERE ");
    sql += spravaVyber(kodData, sprava);
    sql += " AND ppom_stav=1";
    sql += spravaPracovnikPomery(pracovnik, pomery);
    rs.OpenSQL(sql);
    if (rs.IsEOF())
        return false;
    rs.GetFieldLong(QStringLiteral("sum_nemppoj_zap_prijem"), nemPrijem);
    rs.GetFieldLong(QStringLiteral("sum_duchpoj_zap_prijem"), duchPrijem);
    return true;
}

bool CDBSestavy::SumPrehlSocpPojistne(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery,
                                      PrehlSocpPojistne& s)
{
    s = PrehlSocpPojistne();
    const std::pair<const char*, qint32*> soucty[] = {
        {"nemppoj_pojist_zam", &s.nemppojPojistZam},
        {"nemppoj_pojist_org", &s.nemppojPojistOrg},
        {"duchpoj_pojist_org", &s.duchpojPojistOrg},
        {"duchpoj_pojist_zam", &s.duchpojPojistZam},
        {"nahrmzdy_kc", &s.nahrmzdy},
        {"nempmes_pojist_slv", &s.nempmesPojistSlv},
        {"nempmim_pojist_slv", &s.nempmimPojistSlv},
        {"nempmes_oprava_slv", &s.nempmesOpravaSlv},
        {"nempmim_oprava_slv", &s.nempmimOpravaSlv},
        {"nemoc_dny", &s.nemocDny},
        {"nemoc_kc", &s.nemocKc},
        {"osetrovani_dny", &s.osetrovaniDny},
        {"osetrovani_kc", &s.osetrovaniKc},
        {"materstvi_n", &s.materstviN},
        {"materstvi_kc", &s.materstviKc},
        {"vyrovnani_n", &s.vyrovnaniN},
        {"vyrovnani_kc", &s.vyrovnaniKc},
    };
    QStringList vyrazy;
    for (const auto& [sloupec, cil] : soucty)
        vyrazy << QStringLiteral("SUM(%1) as sum_%1").arg(QLatin1String(sloupec));
    CDaoODBCRecordset rs(m_database);
    CDaoSqlText sql(QStringLiteral("SELECT ") + vyrazy.join(u',') +
                    QStringLiteral(" FROM ZSEST_PREHL_SOCP WHERE "));
    sql += spravaVyber(kodData, sprava);
    sql += spravaPracovnikPomery(pracovnik, pomery);
    rs.OpenSQL(sql);
    if (rs.IsEOF())
        return false;
    for (const auto& [sloupec, cil] : soucty)
        rs.GetFieldLong(QStringLiteral("sum_") + QLatin1String(sloupec), *cil);
    return true;
}

namespace {

// The office ids of the column "sprava" of a statement, in the order the database gives them.
void socpSeznamSprav(CDaoODBCDatabase* db, const CDaoSqlText& sql, std::vector<qint32>& spravy)
{
    CDaoODBCRecordset rs(db);
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("sprava"), id);
        spravy.push_back(id);
    }
}

// Each appendix row of the filter, in the order of the sort (the database's without one).
template <class Pridej>
void socpPrilohaRadky(CDaoODBCDatabase* db, const CDaoSqlText& filtr, const QString& trideni,
                      Pridej pridej)
{
    CDaoSestPrilohaSocp rs(db);
    rs.m_strFilter = filtr;
    rs.m_strSort = trideni;
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CDBSestavy::PrilohaSocpZapis r;
        r.socspravaId = rs.m_socsprava_id;
        r.obdobi = rs.m_mim_obdobi_slv;
        r.pocet = rs.m_mim_pocetz_slv;
        r.sleva = rs.m_mim_pojist_slv;
        r.oprava = rs.m_mim_oprava_slv;
        pridej(r);
    }
    rs.Close();
}

} // namespace

void CDBSestavy::ListPrehlSocpSpravy(quint16 kodData, std::vector<qint32>& spravy, qint32 pracovnik,
                                     bool zOrganizaci)
{
    spravy.clear();
    CDaoSqlText sql;
    if (zOrganizaci) {
        sql += "SELECT org_id as sprava FROM ORGANIZACE WHERE druh=3 AND firma_id=";
        sql.appendValue(m_firmaId);
    } else {
        sql += "SELECT socsprava_id as sprava FROM ZSEST_PREHL_SOCP WHERE ";
        sql += StoreVyber(kodData);
        sql += " AND pomer_id<>0";
        if (pracovnik != 0) {
            sql += " AND pracovnik_id=";
            sql.appendValue(pracovnik);
        }
        sql += " GROUP BY socsprava_id";
    }
    socpSeznamSprav(m_database, sql, spravy);
}

void CDBSestavy::ListPrehlSocpSpravyVse(quint16 kodData, std::vector<qint32>& spravy)
{
    ListPrehlSocpSpravy(kodData, spravy, 0, false);
}

void CDBSestavy::ReadPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                               bool duchodove, std::vector<CAoPrehlSocpRadek>& radky, int strana,
                               int naStranu)
{
    radky.clear();
    // Only the columns the lists print: a long list reads every row once.
    CDaoSqlText sql("SELECT uplne_jmeno, pomer_id, rodne_cislo, druh_cinnosti, popis_prac_pom, "
                    "max_poj, malkrat, koef_poj, nemppoj_zap_prijem, nemppoj_pojist_zam, "
                    "duchpoj_zap_prijem, duchpoj_pojist_zam FROM ZSEST_PREHL_SOCP ");
    sql += prehlSocpVyber(kodData, sprava, ucast, nemocenske, duchodove);
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    const QString prijem =
        nemocenske ? QStringLiteral("nemppoj_zap_prijem") : QStringLiteral("duchpoj_zap_prijem");
    const QString pojistne =
        nemocenske ? QStringLiteral("nemppoj_pojist_zam") : QStringLiteral("duchpoj_pojist_zam");
    // Every row of the selection, ordered by name in the program.
    std::vector<std::pair<quint16, CAoPrehlSocpRadek>> vse;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoPrehlSocpRadek r;
            qint16 pomer = 0;
            qint32 pravda = 0;
            rs.GetFieldString(QStringLiteral("uplne_jmeno"), r.uplne_jmeno);
            rs.GetFieldShort(QStringLiteral("pomer_id"), pomer);
            rs.GetFieldString(QStringLiteral("rodne_cislo"), r.rodne_cislo);
            rs.GetFieldByte(QStringLiteral("druh_cinnosti"), r.druh_cinnosti);
            rs.GetFieldString(QStringLiteral("popis_prac_pom"), r.popis_prac_pom);
            rs.GetFieldBool(QStringLiteral("max_poj"), pravda);
            r.max_poj = pravda != 0;
            rs.GetFieldByte(QStringLiteral("malkrat"), r.malkrat);
            rs.GetFieldByte(QStringLiteral("koef_poj"), r.koef_poj);
            if (nemocenske || duchodove) {
                rs.GetFieldLong(prijem, r.zap_prijem);
                rs.GetFieldLong(pojistne, r.pojist_zam);
            }
            vse.emplace_back(static_cast<quint16>(pomer), std::move(r));
        }
    } catch (const CDaoException& e) {
        // No page is made of part of the rows.
        ReportDaoError(e, __func__, __FILE__, __LINE__, sql.text());
        return;
    }
    radky = StranaPodleJmena(vse, strana, naStranu);
}

void CDBSestavy::SumPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                              bool duchodove, qint32& prijem, qint32& pojistZam)
{
    prijem = 0;
    pojistZam = 0;
    if (!nemocenske && !duchodove)
        return;
    CDaoSqlText sql(nemocenske ? "SELECT SUM(nemppoj_zap_prijem) as sum_zap_prijem, "
                                 "SUM(nemppoj_pojist_zam) as sum_pojist_zam"
                               : "SELECT SUM(duchpoj_zap_prijem) as sum_zap_prijem, "
                                 "SUM(duchpoj_pojist_zam) as sum_pojist_zam");
    sql += " FROM ZSEST_PREHL_SOCP ";
    sql += prehlSocpVyber(kodData, sprava, ucast, nemocenske, duchodove);
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    if (rs.IsEOF())
        return;
    rs.GetFieldLong(QStringLiteral("sum_zap_prijem"), prijem);
    rs.GetFieldLong(QStringLiteral("sum_pojist_zam"), pojistZam);
}

void CDBSestavy::CountPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                                bool duchodove, bool zaPracovniky, bool sleva, bool koefDen,
                                qint32& pocet)
{
    pocet = 0;
    CDaoSqlText sql("SELECT COUNT(pracovnik_id) as prac FROM (SELECT pracovnik_id "
                    "FROM ZSEST_PREHL_SOCP WHERE ");
    sql += spravaVyber(kodData, sprava);
    sql += " AND pomer_id<>0";
    if (koefDen)
        sql += QStringLiteral(" AND koef_den<>0 ");
    sql += UcastKlauzule(ucast) + pojisteniKlauzule(nemocenske, duchodove);
    if (zaPracovniky) {
        sql += sleva ? QStringLiteral(" AND nempmes_pojist_slv<>0 ")
                     : QStringLiteral(" AND nempmes_pojist_slv=0 ");
        sql += QStringLiteral(" GROUP BY pracovnik_id ");
    }
    sql += odvozenaTabulkaKonec();
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("prac"), pocet);
}

void CDBSestavy::WritePrehlSocp(quint16 kodData, const std::vector<PrehlSocpZapis>& radky)
{
    nahraditRadky<VazbaPrehlSocp, CDaoSestPrehlSocp>(StoreFiltr(static_cast<qint16>(kodData)),
                                                     radky, kodData);
}

void CDBSestavy::ReadPrehlSocpVse(quint16 kodData, std::vector<PrehlSocpZapis>& radky)
{
    nacistRadky<VazbaPrehlSocp>(kodData, QStringLiteral("pracovnik_id, pomer_id, ppom_stav"),
                                radky);
}

namespace {

struct VazbaPrilohaSocp
{
    static constexpr const char* kTabulka = "ZSEST_PRILOHA_SOCP";
    using Zapis = CDBSestavy::PrilohaSocpZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("socsprava_id", r.socspravaId);
        p("info_org", qint32(0));
        p("mim_obdobi_slv", r.obdobi);
        p("mim_pocetz_slv", r.pocet);
        p("mim_pojist_slv", r.sleva);
        p("mim_oprava_slv", r.oprava);
    }
};

} // namespace

void CDBSestavy::WritePrilohaSocp(const std::vector<PrilohaSocpZapis>& radky)
{
    nahraditRadky<VazbaPrilohaSocp, CDaoSestPrilohaSocp>(StoreFiltr(std::nullopt), radky);
}

void CDBSestavy::ReadPrilohaSocp(std::vector<PrilohaSocpZapis>& radky)
{
    radky.clear();
    socpPrilohaRadky(m_database, StoreFiltr(std::nullopt),
                     QStringLiteral("socsprava_id, mim_obdobi_slv"),
                     [&](const PrilohaSocpZapis& r) { radky.push_back(r); });
}

void CDBSestavy::ReadPrilohaSocp(qint32 sprava, std::map<qint16, PrilohaSocpZapis>& mesice)
{
    mesice.clear();
    CDaoSqlText filtr = StoreFiltr(std::nullopt);
    filtr += " AND socsprava_id=";
    filtr.appendValue(sprava);
    socpPrilohaRadky(m_database, filtr, QString(),
                     [&](const PrilohaSocpZapis& r) { mesice.emplace(r.obdobi, r); });
}

void CDBSestavy::ListSpravy(bool vsechny, std::vector<qint32>& spravy)
{
    if (vsechny) {
        ListPrehlSocpSpravy(0, spravy, 0, true);
        return;
    }
    spravy.clear();
    CDaoSqlText sql("SELECT socsprava_id as sprava FROM ZSEST_PRILOHA_SOCP WHERE ");
    sql += StoreFiltr(std::nullopt);
    sql += " GROUP BY socsprava_id";
    socpSeznamSprav(m_database, sql, spravy);
}
