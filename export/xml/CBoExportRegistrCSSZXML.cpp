/*
 * Builds an XML document with the root "PRIHL" and one "employee" element for each pair of
 * employee and employment relationship that the report's store lists. BuildDocument fetches the
 * pairs first, then loads one full record per pair and hands it to AddEmployee, which turns it
 * into attributes without changing it. Personal data goes under a nested "client" element, while
 * employer, job, foreign insurance and pension data sit directly under "employee". Elements are
 * added in the order they are to appear, and line breaks are appended between them as nodes of
 * their own.
 */
#include "export/xml/CBoExportRegistrCSSZXML.h"

#include "common/Datum.h"
#include "common/Psc.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyRegistrCSSZ.h"

#include <utility>
#include <vector>

namespace {

constexpr CBoExportXMLTexty kTextyRegistrCSSZ{6138, 6139, 6140, 6141, 6142};
// The action "start and end in one" is registered as a start.
constexpr quint8 kAkceNastupSkonceniRegistr = 12;
// An agreement to complete a job: no weekly working time.
constexpr quint8 kDruhDohodaRegistr = 22;
// The highest number of children written; above it the attribute value is left empty instead of
// being cut to 99.
constexpr qint16 kMaxDetiRegistr = 99;

// Plain decimal digits without grouping or locale. The wide parameter lets codes, day counts and
// amounts of smaller integer types share one conversion.
QString cisloRegistr(qint64 cislo)
{
    return QString::number(cislo);
}

} // namespace

CBoExportRegistrCSSZXML::CBoExportRegistrCSSZXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportXML(param, data, info, tiskAdresar, QStringLiteral("REGCSSZ"), kTextyRegistrCSSZ)
{
}

// Turns hundredths of an hour into text of at most five characters with a decimal comma. Whole
// hours drop the decimals and get no padding: 4000 gives "40". Others are padded on the left: 3750
// gives "37,50" and 750 gives " 7,50".
QString CBoExportRegistrCSSZXML::FormatHodinyTydne(qint32 setinyHodin)
{
    const qint32 hodin = setinyHodin / 100;
    const qint32 setin = setinyHodin % 100;
    if (setin == 0)
        return cisloRegistr(hodin).left(5);
    // The hundredths need two digits with a leading zero: 3705 must give "37,05", since "37,5"
    // would mean 3750.
    return QStringLiteral("%1,%2")
        .arg(hodin)
        .arg(setin, 2, 10, QLatin1Char('0'))
        .rightJustified(5, QLatin1Char(' '))
        .left(5);
}

bool CBoExportRegistrCSSZXML::BuildDocument()
{
    // The order of the keys is the order of the "employee" elements. An employee listed with two
    // relationships gets two elements; with no keys the document holds just its root.
    std::vector<std::pair<qint32, quint16>> klice;
    CDBSestavyRegistrCSSZ(m_data).ListRegistrCSSZPodleJmena(klice);
    m_xml.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("PRIHL"), {});
    AppendLineBreak(root);
    for (const auto& [pracovnik, pomer] : klice) {
        // A fresh record for each key, so no value of the previous employee can carry over.
        CAoRegistrCSSZ r;
        CDBSestavyRegistrCSSZ(m_data).LoadRegistrCSSZ(pracovnik, pomer, r);
        AddEmployee(root, r);
    }
    return true;
}

void CBoExportRegistrCSSZXML::AddEmployee(const CAoXMLNodePtr& root, const CAoRegistrCSSZ& r)
{
    const CAoXMLNodePtr employee = m_xml.AddElement(QStringLiteral("employee"), root);
    // Action 12 is written as 1; other codes pass through as stored.
    const quint8 akce = r.act_akce_kod == kAkceNastupSkonceniRegistr ? 1 : r.act_akce_kod;
    SetAtributy(employee, {{"dep", cisloRegistr(r.dep_okres_kod), true},
                           {"act", cisloRegistr(akce), true},
                           {"fro", FormatDatumISO(r.fro_platiod)},
                           {"dat", FormatDatumISO(r.dat_vyhotoveni), true}});
    AppendLineBreak(employee);
    AppendLineBreak(root);

    const CAoXMLNodePtr client = m_xml.AddElement(QStringLiteral("client"), employee);
    SetAtributy(client, {{"bno", r.bno_rodne_cislo, true}});
    AppendLineBreak(client);
    AppendLineBreak(employee);
    AddPrvekAtributu(client, "name",
                     {{"sur", r.sur_prijmeni, true},
                      {"ona", r.ona_predchozi},
                      {"fir", r.fir_jmeno, true},
                      {"tit", r.tit_titul}},
                     true);
    AddPrvekAtributu(client, "birth",
                     {{"dat", FormatDatumISO(r.dat_narozeni), true},
                      {"nam", r.nam_rodne_prijmeni, true},
                      {"cit", r.cit_misto_narozeni, true}},
                     true);
    // Line 0 is the program's sex code, line 1 the one the form takes.
    const QString pohlavi = r.mal_pohlavi_kod.section(QLatin1Char('\n'), 0, 0);
    // The count is given just for "Ž" and up to 99: 2 gives "2", while 120, or another sex code,
    // gives an empty text.
    const bool deti = pohlavi == QStringLiteral("Ž") && r.chl_vychov_deti <= kMaxDetiRegistr;
    AddPrvekAtributu(client, "stat",
                     {{"mal", r.mal_pohlavi_kod.section(QLatin1Char('\n'), 1, 1), true},
                      {"sta", r.sta_rodst_kod, true},
                      {"cnt", r.cnt_obcan_kod, true},
                      {"chl", deti ? cisloRegistr(r.chl_vychov_deti) : QString(), true}},
                     true);
    AddPrvekAtributu(client, "adr",
                     {{"str", r.str_tp_ulice, true},
                      {"num", r.num_tp_cisdom, true},
                      {"pnu", FormatPsc5(r.pnu_tp_psc), true},
                      {"cit", r.cit_tp_obec, true},
                      {"cnt", r.cnt_tp_stat_kod, true}},
                     true);
    AddPrvekAtributu(client, "fdr",
                     {{"str", r.str_tpcr_ulice, true},
                      {"num", r.num_tpcr_cisdom, true},
                      {"pnu", FormatPsc5(r.pnu_tpcr_psc), true},
                      {"cit", r.cit_tpcr_obec, true}},
                     true);

    // The employer's data comes from the employee's own record, so it is repeated in each
    // "employee".
    AddPrvekAtributu(employee, "comp",
                     {{"vs", r.vs_varsymb, true},
                      {"id", r.id_zamestnavatele, true},
                      {"cni", r.cni_stat_id_kod, true},
                      {"nam", r.nam_firma_nazev, true},
                      {"str", r.str_firma_ulice, true},
                      {"num", r.num_firma_cisdom, true},
                      {"pnu", FormatPsc5(r.pnu_firma_psc), true},
                      {"cit", r.cit_firma_obec, true},
                      {"cnt", r.cnt_firma_stat_kod, true}},
                     true);

    // The weekly working time: none for an agreement to complete a job, one hour on one day
    // for a time that is not kept, else the hours and days of the week.
    const bool dohoda = r.rel_druh_kod == kDruhDohodaRegistr;
    // Both 100 (one hour in hundredths) and a bare 1 count as one hour when the week has one day.
    // Without this case a stored 1 would be formatted as " 0,01".
    const bool jednaHodina =
        (r.tim_uvaztyd_hod == 100 || r.tim_uvaztyd_hod == 1) && r.day_uvaztyd_dny == 1;
    // True for an agreement too, although its two texts stay empty; false just when there is no
    // agreement and no positive time.
    const bool uvazek = dohoda || jednaHodina || r.tim_uvaztyd_hod > 0;
    QString tim;
    QString day;
    if (!dohoda && jednaHodina) {
        tim = QStringLiteral("1");
        day = QStringLiteral("1");
    } else if (!dohoda && r.tim_uvaztyd_hod > 0) {
        tim = FormatHodinyTydne(r.tim_uvaztyd_hod);
        day = cisloRegistr(r.day_uvaztyd_dny);
    }
    // The activity code is formatted for the end of the report's period and cut to its first
    // character. Income that is zero or negative is passed as an empty text.
    AddPrvekAtributu(
        employee, "job",
        {{"fro", FormatDatumISO(r.fro_praczac), true},
         {"to", FormatDatumISO(r.to_prackon), true},
         {"rel", FormatKodCinnostiObdobi(m_param.obdobiDo, r.rel_druh_kod).left(1), true},
         {"per", r.per_stat_kod, true},
         {"tim", tim, uvazek},
         {"day", day, uvazek},
         {"ear", r.ear_prijem > 0 ? cisloRegistr(r.ear_prijem) : QString()}},
        true);

    AddPrvekAtributu(employee, "forin",
                     {{"nam", r.nam_cizpoj_nazev, true},
                      {"str", r.str_cizpoj_ulice, true},
                      {"num", r.num_cizpoj_cisdom, true},
                      {"pnu", FormatPsc5(r.pnu_cizpoj_psc), true},
                      {"cit", r.cit_cizpoj_obec, true},
                      {"cnt", r.cnt_cizpoj_stat_kod, true},
                      {"id", r.id_cizpoj, true}},
                     true);
    // The record holds the pension type as a number; its abbreviation is looked up in the code
    // list of the current firm, once per employee written.
    AddPrvekAtributu(employee, "pens",
                     {{"typ",
                       m_data.GetData<CDaoZulpasDataFirma>()->GetUzivCiselnikZkratka(
                           m_data.GetFirmaId(), static_cast<quint16>(r.typ_duchod_kod)),
                       true},
                      {"tak", FormatDatumISO(r.tak_duchod_pob), true}},
                     true);
}
