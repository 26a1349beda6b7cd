// The confirmation stores of the report data service: the head of a confirmation and the
// further data, excluded periods and deductions of an employment certificate.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/TruncateText.h"

namespace {

template <class Recordset>
void vytvoritPotvrzSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database)
{
    if (!slot)
        slot = std::make_unique<Recordset>(database);
}

// A store's begin: its rows of the data code go, then it opens on them. A failed delete is
// shown by the recordset; an exception of the open is passed on.
template <class Recordset>
void zacitPotvrzSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database,
                     const CDaoSqlText& filtr)
{
    vytvoritPotvrzSlot(slot, database);
    if (slot->IsOpen())
        slot->Close();
    slot->m_strFilter = filtr;
    slot->DeleteByFilter();
    slot->Open();
}

template <class Recordset> void zavritPotvrzSlot(std::unique_ptr<Recordset>& slot)
{
    if (slot && slot->IsOpen())
        slot->Close();
    slot.reset();
}

template <class Recordset>
void nastavitKlicPotvrz(Recordset& rs, qint32 firma, qint32 uzivatel, quint16 kodData,
                        qint32 pracovnik, quint16 pomer)
{
    rs.m_firma_id = firma;
    rs.m_uzivatel_id = uzivatel;
    rs.m_kod_data = static_cast<qint16>(kodData);
    rs.m_pracovnik_id = pracovnik;
    rs.m_pomer_id = static_cast<qint16>(pomer);
}

} // namespace

// ---- head store ----

void CDBSestavy::CreatePotvrzHlav()
{
    vytvoritPotvrzSlot(m_potvrzHlav, m_database);
}

void CDBSestavy::BeginPotvrzHlav(quint16 kodData)
{
    vytvoritPotvrzSlot(m_potvrzHlav, m_database);
    m_potvrzHlav->m_strSort = QStringLiteral("vtrideni");
    zacitPotvrzSlot(m_potvrzHlav, m_database, StoreFiltr(static_cast<qint16>(kodData)));
}

void CDBSestavy::ClosePotvrzHlav()
{
    zavritPotvrzSlot(m_potvrzHlav);
}

void CDBSestavy::InsertPotvrzHlav(quint16 kodData, const CBoMzdyStroj& stroj,
                                  const CAoPotvrzHlav& h, const QString& trideni)
{
    const Sloupce sloupce = {
        {"firma_id", m_firmaId},
        {"uzivatel_id", m_uzivatelId},
        {"pracovnik_id", stroj.GetPracovnikId()},
        {"pomer_id", static_cast<qint16>(h.pomer_id)},
        {"vtrideni", textHodnota(trideni)},
        {"kod_data", kodData},
        {"cislo_prukaz", textHodnota(TruncateText(h.cislo_prukaz, 255))},
        {"uplne_jmeno", textHodnota(TruncateText(h.uplne_jmeno, 255))},
        {"rodne_cislo", textHodnota(TruncateText(h.rodne_cislo, 12))},
        {"datum_narozeni", datumHodnota(h.datum_narozeni)},
        {"adresa_cast1", textHodnota(TruncateText(h.adresa_cast1, 80))},
        {"adresa_cast2", textHodnota(TruncateText(h.adresa_cast2, 80))},
        {"zamest_od", datumHodnota(h.zamest_od)},
        {"zamest_do", datumHodnota(h.zamest_do)},
    };
    CreatePotvrzHlav();
    vlozRadek(m_potvrzHlav->GetTableName(), sloupce);
}

CDaoSqlText CDBSestavy::potvrzFiltr(quint16 kodData, qint32 pracovnik, quint16 pomer) const
{
    return CDaoSqlText(m_uzivFiltr + QStringLiteral(" AND kod_data=") + SqlCislo(kodData) +
                       QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                       QStringLiteral(" AND pomer_id=") + SqlCislo(pomer));
}

void CDBSestavy::ReadPotvrzHlav(quint16 kodData, qint32 pracovnik, quint16 pomer, CAoPotvrzHlav* h)
{
    CDaoSestPotvHlav rs(m_database);
    rs.m_strFilter = potvrzFiltr(kodData, pracovnik, pomer);
    rs.Open();
    if (rs.IsEOF() || !h)
        return;
    h->pracovnik_id = rs.m_pracovnik_id;
    h->pomer_id = static_cast<quint16>(rs.m_pomer_id);
    h->cislo_prukaz = rs.m_cislo_prukaz;
    h->uplne_jmeno = rs.m_uplne_jmeno;
    h->rodne_cislo = rs.m_rodne_cislo;
    h->datum_narozeni = rs.m_datum_narozeni;
    h->adresa_cast1 = rs.m_adresa_cast1;
    h->adresa_cast2 = rs.m_adresa_cast2;
    h->zamest_od = rs.m_zamest_od;
    h->zamest_do = rs.m_zamest_do;
}

// ---- employment-certificate store ----

void CDBSestavy::CreateP313()
{
    vytvoritPotvrzSlot(m_p313Vedl, m_database);
    vytvoritPotvrzSlot(m_p313Nesch, m_database);
    vytvoritPotvrzSlot(m_p313Pohl, m_database);
}

void CDBSestavy::BeginP313(quint16 kodData)
{
    const CDaoSqlText filtr = StoreFiltr(static_cast<qint16>(kodData));
    zacitPotvrzSlot(m_p313Vedl, m_database, filtr);
    zacitPotvrzSlot(m_p313Nesch, m_database, filtr);
    zacitPotvrzSlot(m_p313Pohl, m_database, filtr);
}

void CDBSestavy::CloseP313()
{
    zavritPotvrzSlot(m_p313Vedl);
    zavritPotvrzSlot(m_p313Nesch);
    zavritPotvrzSlot(m_p313Pohl);
}

void CDBSestavy::InsertP313(quint16 kodData, qint32 pracovnik, quint16 pomer,
                            const CAoP313Vedl* vedl, const std::vector<CAoP313Nesch>* nesch,
                            const std::vector<CAoP313Pohl>* pohl)
{
    CreateP313();
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    stav->AddTransRef();
    stav->BeginTrans();
    if (vedl) {
        CDaoSestP313Vedl& rs = *m_p313Vedl;
        rs.AddNew();
        nastavitKlicPotvrz(rs, m_firmaId, m_uzivatelId, kodData, pracovnik, pomer);
        rs.m_zdrav_poj = vedl->zdrav_poj;
        rs.m_pomer = vedl->pomer;
        rs.m_ukonceni = vedl->ukonceni != 0 ? 1 : 0;
        rs.m_zamestnani = vedl->zamestnani;
        rs.m_kvalifikace = vedl->kvalifikace;
        rs.m_vzdelani = vedl->vzdelani;
        rs.Update();
    }
    if (nesch) {
        for (const CAoP313Nesch& n : *nesch) {
            CDaoSestP313Nesch& rs = *m_p313Nesch;
            rs.AddNew();
            nastavitKlicPotvrz(rs, m_firmaId, m_uzivatelId, kodData, pracovnik, pomer);
            rs.m_nesch_od = n.od;
            rs.m_nesch_do = n.doDne;
            rs.m_pocet_dnu = n.pocet_dnu;
            rs.m_druh = n.druh;
            rs.Update();
        }
    }
    if (pohl) {
        for (const CAoP313Pohl& p : *pohl) {
            if (p.priznak == 0)
                continue;
            CDaoSestP313Pohl& rs = *m_p313Pohl;
            rs.AddNew();
            nastavitKlicPotvrz(rs, m_firmaId, m_uzivatelId, kodData, pracovnik, pomer);
            rs.m_tabulka = p.tabulka;
            rs.m_poradi = p.poradi;
            rs.m_druh = p.druh;
            rs.m_bezne_mesicni = p.bezne_mesicni;
            rs.m_dluzne = p.dluzne;
            rs.m_ve_prospech = p.ve_prospech;
            rs.m_celkem = p.celkem;
            rs.m_splatka = p.splatka;
            rs.m_splaceno = p.splaceno + p.srazeno;
            rs.m_rozhodnuti = p.rozhodnuti;
            rs.m_srazeno = p.srazeno;
            rs.Update();
        }
    }
    stav->CommitTrans();
}

void CDBSestavy::ReadP313(quint16 kodData, qint32 pracovnik, quint16 pomer, CAoP313Vedl* vedl,
                          std::vector<CAoP313Nesch>& nesch, std::vector<CAoP313Pohl>& pohl)
{
    const CDaoSqlText filtr = potvrzFiltr(kodData, pracovnik, pomer);
    {
        CDaoSestP313Vedl rs(m_database);
        rs.m_strFilter = filtr;
        rs.Open();
        if (!rs.IsEOF() && vedl) {
            vedl->pomer_id = static_cast<quint16>(rs.m_pomer_id);
            vedl->zdrav_poj = rs.m_zdrav_poj;
            vedl->pomer = rs.m_pomer;
            vedl->ukonceni = rs.m_ukonceni != 0 ? 1 : 0;
            vedl->zamestnani = rs.m_zamestnani;
            vedl->kvalifikace = rs.m_kvalifikace;
            vedl->vzdelani = rs.m_vzdelani;
        }
    }
    {
        CDaoSestP313Nesch rs(m_database);
        rs.m_strFilter = filtr;
        rs.m_strSort = QStringLiteral("nesch_od, nesch_do, druh");
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoP313Nesch n;
            n.od = rs.m_nesch_od;
            n.doDne = rs.m_nesch_do;
            n.pocet_dnu = rs.m_pocet_dnu;
            n.druh = rs.m_druh;
            nesch.push_back(n);
        }
    }
    CDaoSestP313Pohl rs(m_database);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("tabulka, poradi, druh");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoP313Pohl p;
        p.tabulka = rs.m_tabulka;
        p.poradi = rs.m_poradi;
        p.druh = rs.m_druh;
        p.bezne_mesicni = rs.m_bezne_mesicni;
        p.dluzne = rs.m_dluzne;
        p.ve_prospech = rs.m_ve_prospech;
        p.celkem = rs.m_celkem;
        p.splatka = rs.m_splatka;
        p.splaceno = rs.m_splaceno;
        p.srazeno = rs.m_srazeno;
        p.rozhodnuti = rs.m_rozhodnuti;
        pohl.push_back(p);
    }
}
