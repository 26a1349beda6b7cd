// Batches of the record sheets valid to 2008: the sheets printed or exported are kept under a
// batch number, each work-table line as a sheet row with its line.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ReldpRecordsets.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "reports/stores/CAoEldp04Zaznam.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"

#include <ctime>
#include <set>
#include <utility>

qint32 CDBSestavy::CreateDavkaReldp04(qint32 infoDavka)
{
    const int druh = druhDatabaze();
    CDaoUzivReldpDavka rs(m_database);
    rs.m_strFilter = CDaoSqlText(m_firmaFiltr);
    const qint32 sekvence = rs.AddNewWithId(true, true, m_database, druh, rs.m_ddavka_reldp_id);
    rs.m_firma_id = m_firmaId;
    rs.m_uzivatel_id = m_uzivatelId;
    // The clock to the second, as the issue date of the batch; the older batches keep no
    // acceptance flag.
    rs.m_vydano_dat = COleDateTime(std::time(nullptr));
    rs.m_info_davka = infoDavka;
    rs.Update();
    const qint32 davka = rs.GetNewId(druh, sekvence, rs.m_ddavka_reldp_id);
    rs.Close();
    return davka;
}

void CDBSestavy::StoreReldp04Radek(qint32 davka, const CAoEldp04Zaznam& r)
{
    const int druh = druhDatabaze();
    CDaoPracReldpListek listek(m_database);
    listek.m_strFilter = CDaoSqlText(m_firmaFiltr);
    const qint32 sekvence =
        listek.AddNewWithId(true, true, m_database, druh, listek.m_llistek_reldp_id);
    listek.m_firma_id = m_firmaId;
    listek.m_pracovnik_id = r.pracovnik;
    listek.m_eldppgn = r.eldpPgn;
    listek.m_davka_reldp_id = davka;
    listek.m_uzivatel_id = m_uzivatelId;
    listek.m_eldprok = r.eldpRok;
    listek.m_datum_narozeni = r.datum_narozeni;
    listek.m_rodne_cislo = r.rodne_cislo;
    listek.m_rodne_prijmeni = r.rodne_prijmeni;
    listek.m_uplne_jmeno = r.uplne_jmeno;
    listek.m_misto_narozeni = r.misto_narozeni;
    listek.m_posledni_prijmeni = r.posledni_prijmeni;
    listek.m_adresa1_3 = r.adresa1_3;
    listek.m_eldptyp = r.eldpTyp;
    listek.m_zacatek = r.zacatek;
    listek.m_eldpvydzedne = COleDateTime(std::time(nullptr));
    listek.m_eldpoprzedne = r.eldpOprZeDne;
    listek.Update();
    const qint32 id = listek.GetNewId(druh, sekvence, listek.m_llistek_reldp_id);
    listek.Close();

    CDaoPracReldpData data(m_database);
    data.m_strFilter = CDaoSqlText(QStringLiteral("1=0"));
    data.Open();
    data.AddNew();
    data.m_firma_id = m_firmaId;
    data.m_pracovnik_id = r.pracovnik;
    data.m_listek_reldp_id = id;
    data.m_eldppgn = r.eldpPgn;
    data.m_pomer_id = r.pomer;
    data.m_eldpkod = r.eldpKod;
    data.m_eldpod = r.eldpOd;
    data.m_eldpdo = r.eldpDo;
    data.m_eldppoj = r.eldpPoj;
    QString* dny[12] = {&data.m_eldpdnym01, &data.m_eldpdnym02, &data.m_eldpdnym03,
                        &data.m_eldpdnym04, &data.m_eldpdnym05, &data.m_eldpdnym06,
                        &data.m_eldpdnym07, &data.m_eldpdnym08, &data.m_eldpdnym09,
                        &data.m_eldpdnym10, &data.m_eldpdnym11, &data.m_eldpdnym12};
    qint32* zaklady[12] = {&data.m_zaklvym01, &data.m_zaklvym02, &data.m_zaklvym03,
                           &data.m_zaklvym04, &data.m_zaklvym05, &data.m_zaklvym06,
                           &data.m_zaklvym07, &data.m_zaklvym08, &data.m_zaklvym09,
                           &data.m_zaklvym10, &data.m_zaklvym11, &data.m_zaklvym12};
    for (std::size_t m = 0; m < 12; ++m) {
        *dny[m] = r.eldpDny[m];
        *zaklady[m] = r.zaklVym[m];
    }
    data.m_eldpvcm = r.eldpVCM;
    data.Update();
    data.Close();
}

void CDBSestavy::StoreEldp04Pracovnik(qint32 davka, qint32 pracovnik, quint16 rok)
{
    std::vector<CAoEldp04Zaznam> radky;
    ReadEldp04Zaznamy(pracovnik, rok, radky);
    for (const CAoEldp04Zaznam& r : radky)
        StoreReldp04Radek(davka, r);
}

qint32 CDBSestavy::UlozitDavkuReldp04(qint32 infoDavka)
{
    try {
        std::vector<ListEldp04> listy;
        ListListyEldp(false, 0, std::nullopt, listy);
        if (listy.empty())
            return 0;
        CDaoTransScopeGuard transakce(m_data->GetTransScope());
        const qint32 davka = CreateDavkaReldp04(infoDavka);
        // Every line of each printed employee's year, the unchosen ones too, as the sheet
        // reader keeps them.
        std::set<std::pair<qint32, quint16>> ulozeno;
        for (const ListEldp04& l : listy) {
            if (ulozeno.insert({l.pracovnik, l.rok}).second)
                StoreEldp04Pracovnik(davka, l.pracovnik, l.rok);
        }
        transakce.Commit();
        return davka;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, QStringLiteral("PRAC_RELDP_LISTEK"));
        return 0;
    }
}
