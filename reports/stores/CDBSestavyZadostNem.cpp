/*
 * Spreads a sickness-benefit claim over three tables, one for the claim itself, one for its
 * earlier incapacities and one for its decisive-period months, and puts it together again. A run
 * begins by emptying and opening three recordset slots, inserts its claims and closes the slots;
 * an insert skips a table whose slot is empty, so claims given before the begin or after the close
 * leave no rows. Listing and reading need no slots, since they query the tables themselves. The
 * rows of a claim are tied together by employee, pomer and claim number within the report user's
 * selection.
 */
#include "reports/stores/CDBSestavyZadostNem.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestZadNem.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyPredchNesch.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

namespace {

// The filter has to be set before the delete, which takes its rows from it. The slot is filled
// before anything can fail, so when Open throws it holds a recordset that is not open; closeSlot
// allows for that. A recordset left from an earlier begin is destroyed by the assignment.
template <class Recordset>
void beginSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database, const QString& filtr)
{
    slot = std::make_unique<Recordset>(database);
    slot->m_strFilter = CDaoSqlText(filtr);
    // A failed delete is shown by the recordset; the begin goes on.
    slot->DeleteByFilter();
    slot->Open();
}

// Does nothing on an empty slot, so a close without a begin or a second close is harmless. The
// reset matters as much as the close: the null slot is what makes later inserts skip the table.
template <class Recordset> void closeSlot(std::unique_ptr<Recordset>& slot)
{
    if (slot && slot->IsOpen())
        slot->Close();
    slot.reset();
}

// A claim's row of the claim data.
ZadNemZapis zapisZadosti(const ZadNemKlic& klic, const CBoNemDavkyRozh& z, const QString& trideni)
{
    ZadNemZapis r;
    r.klic = klic;
    r.uplneJmeno = z.m_uplneJmeno;
    r.cisloSocPoj = z.m_cisloSocPoj;
    r.druhDuchodu = z.m_druhDuchodu;
    r.datumDuchodu = z.m_datumDuchodu;
    r.zacatekNeschopnosti = z.m_zacatekNeschopnosti;
    r.zacatekZamestnani = z.m_zacatekZamestnani;
    r.konecZamestnani = z.m_konecZamestnani;
    r.druhCinnosti = z.m_druhCinnosti;
    r.kodNepritomnosti = z.m_kodNepritomnosti;
    r.pracovniDny = z.m_pracovniDny;
    r.zbyvaZacatek = z.m_zbyvaZacatek;
    r.smenaZacatek = z.m_smenaZacatek;
    r.obdobiOd = z.m_obdobiOd;
    r.obdobiDo = z.m_obdobiDo;
    // The sort text comes from the caller, not from the claim, and nacistZadost does not hand it
    // back.
    r.trideni = trideni;
    r.malyRozsah = z.m_malyRozsah;
    r.prijemMalyRozsah = z.m_prijemMalyRozsah;
    r.cisloRozhodnuti = z.m_cisloRozhodnuti;
    return r;
}

// The claim data of a claim's row; the data the row does not keep stay.
void nacistZadost(const ZadNemZapis& r, CBoNemDavkyRozh& z)
{
    z.m_uplneJmeno = r.uplneJmeno;
    z.m_cisloSocPoj = r.cisloSocPoj;
    z.m_druhDuchodu = r.druhDuchodu;
    z.m_datumDuchodu = r.datumDuchodu;
    z.m_zacatekNeschopnosti = r.zacatekNeschopnosti;
    z.m_zacatekZamestnani = r.zacatekZamestnani;
    z.m_konecZamestnani = r.konecZamestnani;
    z.m_druhCinnosti = r.druhCinnosti;
    z.m_kodNepritomnosti = r.kodNepritomnosti;
    z.m_pracovniDny = r.pracovniDny;
    z.m_zbyvaZacatek = r.zbyvaZacatek;
    z.m_smenaZacatek = r.smenaZacatek;
    z.m_obdobiOd = r.obdobiOd;
    z.m_obdobiDo = r.obdobiDo;
    z.m_malyRozsah = r.malyRozsah;
    z.m_prijemMalyRozsah = r.prijemMalyRozsah;
    z.m_cisloRozhodnuti = r.cisloRozhodnuti;
    // The row keeps just the joined name, so its parts are cut out again at the line feeds:
    // "Novák\nJan" gives "Novák" and "Jan". Without a line feed the whole text becomes m_prijmeni
    // and m_jmeno is empty.
    z.m_prijmeni = z.m_uplneJmeno.section(u'\n', 0, 0);
    z.m_jmeno = z.m_uplneJmeno.section(u'\n', 1, 1);
}

} // namespace

CDBSestavyZadostNem::CDBSestavyZadostNem(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyZadostNem::~CDBSestavyZadostNem() = default;

void CDBSestavyZadostNem::BeginZadostNem()
{
    // The slots are opened in turn: when the second open throws, the first stays open and the
    // third is as it was before, until CloseZadostNem is called or the store is destroyed.
    beginSlot(m_zadNem, m_zaklad.GetDatabase(), m_zaklad.GetRozsah().GetUzivFiltr());
    beginSlot(m_zadNemNesch, m_zaklad.GetDatabase(), m_zaklad.GetRozsah().GetUzivFiltr());
    beginSlot(m_zadNemRozhObd, m_zaklad.GetDatabase(), m_zaklad.GetRozsah().GetUzivFiltr());
}

void CDBSestavyZadostNem::CloseZadostNem()
{
    closeSlot(m_zadNem);
    closeSlot(m_zadNemNesch);
    closeSlot(m_zadNemRozhObd);
}

void CDBSestavyZadostNem::InsertZadostNem(const CBoMzdyStroj& stroj, quint16 pomer,
                                          quint16 cisloObj, const CBoNemDavkyRozh& z,
                                          const QString& trideni)
{
    InsertZadostNemPracovnika(stroj.GetPracovnikId(), pomer, cisloObj, z, trideni);
}

void CDBSestavyZadostNem::InsertZadostNemPracovnika(qint32 pracovnik, quint16 pomer,
                                                    quint16 cisloObj, const CBoNemDavkyRozh& z,
                                                    const QString& trideni)
{
    // The same key goes into the rows of the three tables; ReadZadostNem finds them again by its
    // three parts.
    const ZadNemKlic klic{pracovnik, pomer, cisloObj};
    CBoCasovyStav* stav = m_zaklad.GetRozsah().GetCasovyStav();
    // The slot decides whether this table is written; the row itself goes out through m_zaklad.
    if (m_zadNem) {
        static const SestavyTabulka<VazbaZadNem> tabulka;
        stav->AddTransRef();
        stav->BeginTrans();
        PozadovatZapis(*m_zadNem);
        m_zaklad.VlozitRadek(tabulka, zapisZadosti(klic, z, trideni));
        stav->CommitTrans();
    }
    // A claim without earlier incapacities stores nothing here and comes back from ReadZadostNem
    // with an empty list.
    if (m_zadNemNesch && !z.m_predchozi.empty()) {
        static const SestavyTabulka<VazbaZadNemNesch> tabulka;
        stav->AddTransRef();
        // Raised before use, so three periods get 1, 2 and 3. ReadZadostNem sorts by this number,
        // which brings the periods back in the order they have in m_predchozi.
        qint16 poradi = 0;
        for (const CAoPredchNesch& nesch : z.m_predchozi) {
            stav->BeginTrans();
            PozadovatZapis(*m_zadNemNesch);
            m_zaklad.VlozitRadek(tabulka, {klic, nesch.kod, nesch.nazev, nesch.od, nesch.doDne,
                                           nesch.dny, ++poradi});
        }
        stav->CommitTrans();
    }
    if (m_zadNemRozhObd && !z.m_mesice.empty()) {
        static const SestavyTabulka<VazbaZadNemRozhObd> tabulka;
        stav->AddTransRef();
        for (const auto& [kod, mesic] : z.m_mesice) {
            stav->BeginTrans();
            PozadovatZapis(*m_zadNemRozhObd);
            m_zaklad.VlozitRadek(tabulka, {klic, kod, mesic.vydelek, mesic.dny, mesic.vylouceno1,
                                           mesic.vylouceno2, mesic.vylouceno3});
        }
        stav->CommitTrans();
    }
}

void CDBSestavyZadostNem::ListZadostNemKlice(std::vector<qint32>& pracovnici,
                                             std::vector<qint32>& pomery,
                                             std::vector<qint32>& cisla) const
{
    // The three lists run in parallel: the values at the same index make up the key of one claim,
    // in the form ReadZadostNem takes it. They must not be sorted or filtered apart from each
    // other.
    pracovnici.clear();
    pomery.clear();
    cisla.clear();
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    rs.OpenSQL(SestavyDotaz(VazbaZadNem::kTabulka)
                   .Sloupce({"pracovnik_id", "pomer_id", "cislo_obj"})
                   .Kde(m_zaklad.Filtr())
                   .Text());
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

void CDBSestavyZadostNem::ReadZadostNem(qint32 pracovnik, quint16 pomer, quint16 cisloObj,
                                        CBoNemDavkyRozh& z) const
{
    // One filter serves the three reads below, so the key columns must have the same names in each
    // of the tables.
    const CDaoSqlText filtr(m_zaklad.GetRozsah().GetUzivFiltr() +
                            QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                            QStringLiteral(" AND pomer_id=") + SqlCislo(pomer) +
                            QStringLiteral(" AND cislo_obj=") + SqlCislo(cisloObj));
    // A failed read is passed on without its dialog.
    std::vector<ZadNemZapis> zadosti;
    SestavyUloziste<VazbaZadNem>(m_zaklad.GetRozsah()).Cist(filtr, {}, zadosti, false);
    // Should the key have more than one claim row, the first one read counts.
    if (!zadosti.empty())
        nacistZadost(zadosti.front(), z);
    std::vector<ZadNemNeschZapis> neschopnosti;
    SestavyUloziste<VazbaZadNemNesch>(m_zaklad.GetRozsah())
        .Cist(filtr, QStringLiteral("poradi"), neschopnosti, false);
    // Cleared after the read has returned, so a read that throws leaves the old periods in place,
    // though the claim's own fields may be replaced by then. The months below are handled the same
    // way.
    z.m_predchozi.clear();
    for (const ZadNemNeschZapis& n : neschopnosti) {
        CAoPredchNesch nesch;
        nesch.kod = n.kod;
        nesch.nazev = n.nazev;
        nesch.od = n.od;
        nesch.doDne = n.doDne;
        nesch.dny = n.dny;
        z.m_predchozi.push_back(nesch);
    }
    std::vector<ZadNemRozhObdZapis> mesice;
    SestavyUloziste<VazbaZadNemRozhObd>(m_zaklad.GetRozsah())
        .Cist(filtr, QStringLiteral("mes_ulozeni"), mesice, false);
    z.m_mesice.clear();
    // The months are keyed by their code, so a later row with the same code would overwrite an
    // earlier one.
    for (const ZadNemRozhObdZapis& m : mesice)
        z.m_mesice[m.kod] = {m.vydelek, m.dny, m.vylouceno1, m.vylouceno2, m.vylouceno3};
}
