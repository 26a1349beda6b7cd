// The sickness-benefit claim store of the report data service.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyPredchNesch.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"

namespace {

template <class Recordset>
void beginSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database, const QString& filtr)
{
    slot = std::make_unique<Recordset>(database);
    slot->m_strFilter = CDaoSqlText(filtr);
    // A failed delete is shown by the recordset; the begin goes on.
    slot->DeleteByFilter();
    slot->Open();
}

template <class Recordset> void closeSlot(std::unique_ptr<Recordset>& slot)
{
    if (slot && slot->IsOpen())
        slot->Close();
    slot.reset();
}

// The five key columns every row of a claim carries.
template <class Recordset>
void setKlic(Recordset& rs, qint32 firma, qint32 uzivatel, qint32 pracovnik, quint16 pomer,
             quint16 cisloObj)
{
    rs.m_firma_id = firma;
    rs.m_uzivatel_id = uzivatel;
    rs.m_pracovnik_id = pracovnik;
    rs.m_pomer_id = static_cast<qint16>(pomer);
    rs.m_cislo_obj = static_cast<qint16>(cisloObj);
}

} // namespace

void CDBSestavy::BeginZadostNem()
{
    beginSlot(m_zadNem, m_database, m_uzivFiltr);
    beginSlot(m_zadNemNesch, m_database, m_uzivFiltr);
    beginSlot(m_zadNemRozhObd, m_database, m_uzivFiltr);
}

void CDBSestavy::CloseZadostNem()
{
    closeSlot(m_zadNem);
    closeSlot(m_zadNemNesch);
    closeSlot(m_zadNemRozhObd);
}

void CDBSestavy::InsertZadostNem(const CBoMzdyStroj& stroj, quint16 pomer, quint16 cisloObj,
                                 const CBoNemDavkyRozh& z, const QString& trideni)
{
    const qint32 pracovnik = stroj.GetPracovnikId();
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    if (m_zadNem) {
        stav->AddTransRef();
        stav->BeginTrans();
        CDaoSestZadNem& rs = *m_zadNem;
        rs.AddNew();
        setKlic(rs, m_firmaId, m_uzivatelId, pracovnik, pomer, cisloObj);
        rs.m_uplne_jmeno = z.m_uplneJmeno;
        rs.m_cislo_socpoj = z.m_cisloSocPoj;
        rs.m_druh_duchodu = z.m_druhDuchodu;
        rs.m_dat_duchod_pob = z.m_datumDuchodu;
        rs.m_dat_zacatek_nesch = z.m_zacatekNeschopnosti;
        rs.m_dat_zamest_zac = z.m_zacatekZamestnani;
        rs.m_dat_zamest_kon = z.m_konecZamestnani;
        rs.m_kod_zamest_cinn = z.m_druhCinnosti;
        rs.m_kod_neprit = static_cast<qint16>(z.m_kodNepritomnosti);
        rs.m_prac_dny = z.m_pracovniDny;
        rs.m_zbyva_zac = z.m_zbyvaZacatek;
        rs.m_smena_zac = z.m_smenaZacatek;
        rs.m_obdobi_zac = z.m_obdobiOd;
        rs.m_obdobi_kon = z.m_obdobiDo;
        rs.m_cinn_mr = static_cast<qint16>(z.m_malyRozsah);
        rs.m_prij_mr = z.m_prijemMalyRozsah;
        rs.m_cis_rozhod = z.m_cisloRozhodnuti;
        rs.m_trideni = trideni;
        rs.Update();
        stav->CommitTrans();
    }
    if (m_zadNemNesch && !z.m_predchozi.empty()) {
        stav->AddTransRef();
        qint16 poradi = 0;
        for (const CAoPredchNesch& nesch : z.m_predchozi) {
            stav->BeginTrans();
            CDaoSestZadNemNesch& rs = *m_zadNemNesch;
            rs.AddNew();
            setKlic(rs, m_firmaId, m_uzivatelId, pracovnik, pomer, cisloObj);
            rs.m_nesch_kod = nesch.kod;
            rs.m_nesch_druh = nesch.nazev;
            rs.m_nesch_zacatek = nesch.od;
            rs.m_nesch_konec = nesch.doDne;
            rs.m_poc_kaldnu = static_cast<qint16>(nesch.dny);
            rs.m_poradi = ++poradi;
            rs.Update();
        }
        stav->CommitTrans();
    }
    if (m_zadNemRozhObd && !z.m_mesice.empty()) {
        stav->AddTransRef();
        for (const auto& [kod, mesic] : z.m_mesice) {
            stav->BeginTrans();
            CDaoSestZadNemRozhObd& rs = *m_zadNemRozhObd;
            rs.AddNew();
            setKlic(rs, m_firmaId, m_uzivatelId, pracovnik, pomer, cisloObj);
            rs.m_zap_prijem = mesic.vydelek;
            rs.m_obd_rozhod_dny = mesic.dny;
            rs.m_vylouc_doby_01 = mesic.vylouceno1;
            rs.m_vylouc_doby_02 = mesic.vylouceno2;
            rs.m_vylouc_doby_03 = mesic.vylouceno3;
            rs.m_mes_ulozeni = static_cast<qint16>(kod);
            rs.Update();
        }
        stav->CommitTrans();
    }
}

void CDBSestavy::ListZadostNemKlice(std::vector<qint32>& pracovnici, std::vector<qint32>& pomery,
                                    std::vector<qint32>& cisla)
{
    pracovnici.clear();
    pomery.clear();
    cisla.clear();
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(CDaoSqlText(QStringLiteral("SELECT pracovnik_id, pomer_id, cislo_obj FROM "
                                          "ZSEST_ZAD_NEM  WHERE ") +
                           m_uzivFiltr));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 hodnota = 0;
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), hodnota);
        pracovnici.push_back(hodnota);
        rs.GetFieldLong(QStringLiteral("pomer_id"), hodnota);
        pomery.push_back(hodnota);
        rs.GetFieldLong(QStringLiteral("cislo_obj"), hodnota);
        cisla.push_back(hodnota);
    }
}

void CDBSestavy::ReadZadostNem(qint32 pracovnik, quint16 pomer, quint16 cisloObj,
                               CBoNemDavkyRozh& z)
{
    const CDaoSqlText filtr(m_uzivFiltr + QStringLiteral(" AND pracovnik_id=") +
                            SqlCislo(pracovnik) + QStringLiteral(" AND pomer_id=") +
                            SqlCislo(pomer) + QStringLiteral(" AND cislo_obj=") +
                            SqlCislo(cisloObj));
    {
        CDaoSestZadNem rs(m_database);
        rs.m_strFilter = filtr;
        rs.Open();
        if (!rs.IsEOF()) {
            z.m_uplneJmeno = rs.m_uplne_jmeno;
            z.m_prijmeni = rs.m_uplne_jmeno.section(u'\n', 0, 0);
            z.m_jmeno = rs.m_uplne_jmeno.section(u'\n', 1, 1);
            z.m_cisloSocPoj = rs.m_cislo_socpoj;
            z.m_druhDuchodu = rs.m_druh_duchodu;
            z.m_datumDuchodu = rs.m_dat_duchod_pob;
            z.m_zacatekNeschopnosti = rs.m_dat_zacatek_nesch;
            z.m_zacatekZamestnani = rs.m_dat_zamest_zac;
            z.m_konecZamestnani = rs.m_dat_zamest_kon;
            z.m_druhCinnosti = rs.m_kod_zamest_cinn;
            z.m_kodNepritomnosti = static_cast<quint16>(rs.m_kod_neprit);
            z.m_pracovniDny = rs.m_prac_dny;
            z.m_zbyvaZacatek = rs.m_zbyva_zac;
            z.m_smenaZacatek = rs.m_smena_zac;
            z.m_obdobiOd = rs.m_obdobi_zac;
            z.m_obdobiDo = rs.m_obdobi_kon;
            z.m_malyRozsah = rs.m_cinn_mr;
            z.m_prijemMalyRozsah = rs.m_prij_mr;
            z.m_cisloRozhodnuti = rs.m_cis_rozhod;
        }
    }
    std::vector<CAoPredchNesch> predchozi;
    {
        CDaoSestZadNemNesch rs(m_database);
        rs.m_strFilter = filtr;
        rs.m_strSort = QStringLiteral("poradi");
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoPredchNesch nesch;
            nesch.kod = rs.m_nesch_kod;
            nesch.nazev = rs.m_nesch_druh;
            nesch.od = rs.m_nesch_zacatek;
            nesch.doDne = rs.m_nesch_konec;
            nesch.dny = rs.m_poc_kaldnu;
            predchozi.push_back(nesch);
        }
    }
    std::map<quint16, CAoRozhObdMes> mesice;
    {
        CDaoSestZadNemRozhObd rs(m_database);
        rs.m_strFilter = filtr;
        rs.m_strSort = QStringLiteral("mes_ulozeni");
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoRozhObdMes mesic;
            mesic.vydelek = rs.m_zap_prijem;
            mesic.dny = rs.m_obd_rozhod_dny;
            mesic.vylouceno1 = rs.m_vylouc_doby_01;
            mesic.vylouceno2 = rs.m_vylouc_doby_02;
            mesic.vylouceno3 = rs.m_vylouc_doby_03;
            mesice[static_cast<quint16>(rs.m_mes_ulozeni)] = mesic;
        }
    }
    z.m_predchozi = std::move(predchozi);
    z.m_mesice = std::move(mesice);
}
