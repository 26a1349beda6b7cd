/*
 * Turns the stored notices into one XML tree: BuildDocument lists the keys, pairs of employee and
 * relation, loads a notice for each and passes it with its running number to AddEmployee. That
 * method opens the employee element, has AddClient write the personal part first, and then adds
 * the employer, job, foreign insurance, pension and insurance parts. The elements stand in the
 * order of the calls, so moving a call moves its element in the filing.
 */
#include "export/xml/CBoExportOznamSocpXML.h"

#include "common/Datum.h"
#include "common/Psc.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyOznamSocp.h"

#include <vector>

namespace {

constexpr CBoExportXMLTexty kTextyOznamSocp{6138, 6139, 6140, 6141, 6142};

QString cisloOnz(qint64 cislo)
{
    return QString::number(cislo);
}

// The small-scope employment: "N" for no, "A" for yes, nothing for an unknown answer.
QString malyRozsahOnz(quint8 kod)
{
    if (kod == 1)
        return QStringLiteral("N");
    if (kod == 2)
        return QStringLiteral("A");
    return {};
}

// What the foreign insurance is: "N", "P" or "S"; nothing for any other code.
QString specifikaceOnz(quint8 kod)
{
    switch (kod) {
    case 1:
        return QStringLiteral("N");
    case 2:
        return QStringLiteral("P");
    case 3:
        return QStringLiteral("S");
    default:
        return {};
    }
}

} // namespace

// The host is joined as it is, so it must come without a slash at its end: the path added here
// starts with one.
CBoExportOznamSocpXML::CBoExportOznamSocpXML(const CAoSestParam& param, CDBSestavy& data,
                                             CBoExportTxtInfo& info, const QString& tiskAdresar,
                                             const QString& hostSchemat)
    : CBoExportXML(param, data, info, tiskAdresar, QStringLiteral("ONZCSSZ_2009"), kTextyOznamSocp),
      m_namespace(hostSchemat + QStringLiteral("/ONZ2009"))
{
}

bool CBoExportOznamSocpXML::BuildDocument()
{
    std::vector<std::pair<qint32, quint16>> klice;
    // The order of this list becomes the order of the employee elements and of their numbers.
    CDBSestavyOznamSocp(m_data).ListOznamSocp(klice);
    m_xml.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("ONZ"), {});
    SetAtributy(root, {{"version", QStringLiteral("2009.1"), true}, {"xmlns", m_namespace, true}});
    AppendLineBreak(root);
    int poradi = 0;
    for (const auto& [pracovnik, pomer] : klice) {
        // A fresh notice for each key keeps the values of the one before out of this one.
        CAoOznamSocp o;
        CDBSestavyOznamSocp(m_data).LoadOznamSocp(pracovnik, pomer, o);
        // The counter is raised before use, so three keys are numbered 1, 2 and 3.
        AddEmployee(root, ++poradi, o);
    }
    // With no keys the document is just its root, and the result is still true.
    return true;
}

void CBoExportOznamSocpXML::AddEmployee(const CAoXMLNodePtr& root, int poradi,
                                        const CAoOznamSocp& o)
{
    const CAoXMLNodePtr employee = m_xml.AddElement(QStringLiteral("employee"), root);
    SetAtributy(employee, {{"sqnr", cisloOnz(poradi), true},
                           {"dep", cisloOnz(o.dep_okres_kod), true},
                           {"act", cisloOnz(o.act_akce_kod), true},
                           {"fro", FormatDatumISO(o.fro_datum_platnosti)},
                           {"dat", FormatDatumISO(o.dat_datum_vyplneni), true},
                           {"ver", QStringLiteral("2"), true}});
    // The first break goes inside the new element, the second after it in the root. The element
    // already hangs there, so children added later still land before the second break.
    AppendLineBreak(employee);
    AppendLineBreak(root);

    AddClient(employee, o);
    AddPrvekAtributu(employee, "comp",
                     {{"vs", o.vs_varsymb, true},
                      {"nvs", o.nvs_novy_varsymb},
                      {"id", o.id_ico},
                      {"nam", o.nam_nazev_zam, true}},
                     true);
    // The activity code is worked out for the period in use, not for the notice's own dates, and
    // only its first character is written.
    AddPrvekAtributu(
        employee, "job",
        {{"fro", FormatDatumISO(o.job_fro), true},
         {"to", FormatDatumISO(o.job_to)},
         {"rel",
          FormatKodCinnostiObdobi(GetCasovyStav()->GetObdobiVUziti(), o.rel_druhcin_kod).left(1),
          true},
         {"per", o.per_stat_kod},
         {"sme", malyRozsahOnz(o.sme_zam_maly_rozsah)}},
        true);
    // One filled item is enough: a notice with just a town makes this true, one with code 0 and
    // seven empty texts makes it false. An attribute added to the element below needs its own test
    // here, or a notice carrying nothing else would count as having no foreign insurance.
    const bool cizi = o.cur_specifikace != 0 || !o.nam_cizpoj_nazev.isEmpty() ||
                      !o.str_cizpoj_ulice.isEmpty() || !o.num_cizpoj_cisdom.isEmpty() ||
                      !o.pnu_cizpoj_psc.isEmpty() || !o.cit_cizpoj_obec.isEmpty() ||
                      !o.cnt_cizpoj_stat_kod.isEmpty() || !o.id_cizpoj.isEmpty();
    AddPrvekAtributu(employee, "forin",
                     {{"cur", specifikaceOnz(o.cur_specifikace)},
                      {"nam", o.nam_cizpoj_nazev},
                      {"str", o.str_cizpoj_ulice},
                      {"num", o.num_cizpoj_cisdom},
                      {"pnu", FormatPsc5(o.pnu_cizpoj_psc)},
                      {"cit", o.cit_cizpoj_obec},
                      {"cnt", o.cnt_cizpoj_stat_kod},
                      {"id", o.id_cizpoj}},
                     cizi);
    // The code list is asked only when there is a pension; otherwise the short name stays an empty
    // text and the closing flag is false as well.
    const bool duchod = o.typ_duchod_kod != CAoOznamSocp::kDuchodZadny;
    AddPrvekAtributu(employee, "pens",
                     {{"typ",
                       duchod ? m_data.GetData<CDaoZulpasDataFirma>()->GetUzivCiselnikZkratka(
                                    m_data.GetFirmaId(), static_cast<quint16>(o.typ_duchod_kod))
                              : QString(),
                       true},
                      {"tak", FormatDatumISO(o.tak_duchod_pob_od)}},
                     duchod);
    // These last three parts hang on a single text each, and an empty one turns the closing flag
    // false.
    AddPrvekAtributu(employee, "insh", {{"cnr", o.cnr_kod_zdrpoj, true}},
                     !o.cnr_kod_zdrpoj.isEmpty());
    AddPrvekAtributu(employee, "inso", {{"nam", o.nam_soucorg_nempoj, true}},
                     !o.nam_soucorg_nempoj.isEmpty());
    AddPrvekAtributu(employee, "insp", {{"nam", o.nam_predchorg_nempoj, true}},
                     !o.nam_predchorg_nempoj.isEmpty());
}

void CBoExportOznamSocpXML::AddClient(const CAoXMLNodePtr& employee, const CAoOznamSocp& o)
{
    const CAoXMLNodePtr client = m_xml.AddElement(QStringLiteral("client"), employee);
    SetAtributy(client, {{"bno", o.bno_rodne_cislo, true}});
    AppendLineBreak(client);
    AppendLineBreak(employee);

    AddPrvekAtributu(client, "name",
                     {{"sur", o.sur_prijmeni, true},
                      {"ona", o.ona_predchozi},
                      {"fir", o.fir_jmeno, true},
                      {"tit", o.tit_titul}},
                     true);
    AddPrvekAtributu(client, "birth",
                     {{"dat", FormatDatumISO(o.dat_narozeni), true},
                      {"nam", o.nam_rodne_prijmeni, true},
                      {"cit", o.cit_misto_narozeni}},
                     true);
    // Unlike name and birth, this part and the three addresses pass no closing flag and so rely on
    // the default of AddPrvekAtributu.
    AddPrvekAtributu(client, "stat", {{"mal", o.mal_pohlavi_kod}, {"cnt", o.cnt_obcan_kod}});
    const CAoOznamSocpAdresa& tp = o.tp;
    AddPrvekAtributu(client, "adr",
                     {{"str", tp.ulice},
                      {"num", tp.cisdom},
                      {"pnu", FormatPsc5(tp.psc)},
                      {"cit", tp.obec},
                      {"pos", tp.posta},
                      {"cnt", tp.stat}});
    const CAoOznamSocpAdresa& cr = o.tpcr;
    // This address has no country attribute, while the ones before and after it do.
    AddPrvekAtributu(client, "fdr",
                     {{"str", cr.ulice},
                      {"num", cr.cisdom},
                      {"pnu", FormatPsc5(cr.psc)},
                      {"cit", cr.obec},
                      {"pos", cr.posta}});
    // The contact address names its country before its post office.
    const CAoOznamSocpAdresa& ka = o.ka;
    AddPrvekAtributu(client, "cdr",
                     {{"str", ka.ulice},
                      {"num", ka.cisdom},
                      {"pnu", FormatPsc5(ka.psc)},
                      {"cit", ka.obec},
                      {"cnt", ka.stat},
                      {"pos", ka.posta}});
}
