/*
 * Stores confirmations in two tables, one row for the object and one for each of its months, and
 * reads them back into claim data. A run first empties the user's rows with OpenPotVpt and then
 * adds confirmations one at a time with InsertPotVpt. For printing, ListPotVpt gives the keys in
 * order and ReadPotVpt loads the confirmation of one key. Both tables share the key of employee,
 * relation and object, which is what ties the months to their object.
 */
#include "reports/stores/CDBSestavyPotVpt.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestPotVpt.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "reports/stores/CAoPotVptZapis.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/RozhObdRadky.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <optional>

namespace {

// A confirmation's row of the record the source hands over.
PotVptZapis zapisPotvrzeni(const CAoPotVptZapis& z)
{
    const CBoNemDavkyRozh& d = z.data;
    PotVptZapis r;
    r.klic = {z.pracovnik, z.pomer, z.cisloObj};
    r.uplneJmeno = d.m_uplneJmeno;
    r.cisloSocPoj = d.m_cisloSocPoj;
    r.zacatekZamestnani = d.m_zacatekZamestnani;
    r.konecZamestnani = d.m_konecZamestnani;
    r.druhCinnosti = d.m_druhCinnosti;
    r.kodNepritomnosti = d.m_kodNepritomnosti;
    r.cisloRozhodnuti = d.m_cisloRozhodnuti;
    r.trideni = z.trideni;
    return r;
}

// The claim data of a confirmation's row; the data the row does not keep stay.
void nacistPotvrzeni(const PotVptZapis& r, CBoNemDavkyRozh& z)
{
    z.m_uplneJmeno = r.uplneJmeno;
    // The full name is one text with a line break between its parts: "A\nB" gives A as the surname
    // and B as the first name. Without a line break the whole text becomes the surname and the
    // first name is empty.
    z.m_prijmeni = r.uplneJmeno.section(u'\n', 0, 0);
    z.m_jmeno = r.uplneJmeno.section(u'\n', 1, 1);
    z.m_cisloSocPoj = r.cisloSocPoj;
    z.m_zacatekNeschopnosti = r.zacatekNeschopnosti;
    z.m_zacatekZamestnani = r.zacatekZamestnani;
    z.m_konecZamestnani = r.konecZamestnani;
    z.m_druhCinnosti = r.druhCinnosti;
    z.m_kodNepritomnosti = r.kodNepritomnosti;
    z.m_cisloRozhodnuti = r.cisloRozhodnuti;
}

} // namespace

CDBSestavyPotVpt::CDBSestavyPotVpt(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPotVpt::~CDBSestavyPotVpt() = default;

void CDBSestavyPotVpt::OpenPotVpt()
{
    SestavyUloziste<VazbaPotVpt> objekty(m_zaklad.GetRozsah());
    objekty.Zacit(std::nullopt);
    objekty.Zavrit();
    SestavyUloziste<VazbaPotVptRozhObd> mesice(m_zaklad.GetRozsah());
    mesice.Zacit(std::nullopt);
    mesice.Zavrit();
}

void CDBSestavyPotVpt::InsertPotVpt(const CAoPotVptZapis& zapis)
{
    // Built on the first call and kept for the later ones, so the table descriptions are not made
    // anew for every confirmation.
    static const SestavyTabulka<VazbaPotVpt> objekty;
    static const SestavyTabulka<VazbaPotVptRozhObd> mesice;
    // The object and its months are committed together; a row the database refuses is shown
    // and the others still go in.
    CDaoTransScopeGuard scope(
        m_zaklad.GetRozsah().GetData<CDaoZulpasDataZaklad>()->GetTransScope());
    const PotVptZapis radek = zapisPotvrzeni(zapis);
    m_zaklad.VlozitRadek(objekty, radek);
    // The months are written under the key of the object row, so one filter finds both on reading.
    // A confirmation without months leaves just its object row.
    for (const auto& [kod, mesic] : zapis.data.m_mesice)
        m_zaklad.VlozitRadek(mesice, {radek.klic, kod, mesic.vydelek, mesic.dny, mesic.vylouceno1,
                                      mesic.vylouceno2, mesic.vylouceno3});
    scope.Commit();
}

// Fills three parallel lists: the entries at the same index form one key for ReadPotVpt.
void CDBSestavyPotVpt::ListPotVpt(std::vector<qint32>& pracovnici, std::vector<qint32>& pomery,
                                  std::vector<qint32>& objekty) const
{
    pracovnici.clear();
    pomery.clear();
    objekty.clear();
    std::vector<PotVptZapis> radky;
    SestavyUloziste<VazbaPotVpt>(m_zaklad.GetRozsah())
        .Cist(CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr()),
              QStringLiteral("trideni, pracovnik_id, pomer_id, cislo_obj"), radky, false);
    for (const PotVptZapis& r : radky) {
        pracovnici.push_back(r.klic.pracovnik);
        // Relation and object number pass through a signed 16-bit value: 40000 is listed as
        // -25536. Converted to the quint16 that ReadPotVpt takes, it is 40000 again.
        pomery.push_back(static_cast<qint16>(r.klic.pomer));
        objekty.push_back(static_cast<qint16>(r.klic.cisloObj));
    }
}

void CDBSestavyPotVpt::ReadPotVpt(qint32 pracovnik, quint16 pomer, quint16 cisloObj,
                                  CBoNemDavkyRozh& z) const
{
    // Used for both reads below, so both tables must keep the same names for the key columns.
    const CDaoSqlText filtr(m_zaklad.GetRozsah().GetUzivFiltr() +
                            QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                            QStringLiteral(" AND pomer_id=") + SqlCislo(pomer) +
                            QStringLiteral(" AND cislo_obj=") + SqlCislo(cisloObj));
    // A failed read is passed on without its dialog.
    std::vector<PotVptZapis> potvrzeni;
    SestavyUloziste<VazbaPotVpt>(m_zaklad.GetRozsah()).Cist(filtr, {}, potvrzeni, false);
    if (!potvrzeni.empty())
        nacistPotvrzeni(potvrzeni.front(), z);
    std::vector<ZadNemRozhObdZapis> mesice;
    SestavyUloziste<VazbaPotVptRozhObd>(m_zaklad.GetRozsah())
        .Cist(filtr, QStringLiteral("mes_ulozeni"), mesice, false);
    z.m_mesice.clear();
    // The values are listed in the same order as InsertPotVpt writes them. Should a month code
    // occur twice, the row later in the order of mes_ulozeni wins.
    for (const ZadNemRozhObdZapis& m : mesice)
        z.m_mesice[m.kod] = {m.vydelek, m.dny, m.vylouceno1, m.vylouceno2, m.vylouceno3};
}
