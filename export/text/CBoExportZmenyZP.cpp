/*
 * Reports health-insurance changes as fixed-width records, one per change, grouped by insurer and
 * month. ExportTxt reads the groups with their counts, works out a path for each and hands
 * ZapisVystupy a writer that calls WriteSkupina. That method reads the changes of its group only
 * when it runs and passes them one by one to WriteZmena, which checks and formats the record.
 */
#include "export/text/CBoExportZmenyZP.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CZuFormat.h"
#include "db/recordsets/ZsestZmenyZP.h"
#include "export/text/ExportZdrPojSoubory.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZmenyZP.h"

#include <QDir>
#include <vector>

namespace {

constexpr int kZmenyTitulTiskarna = 5123;
constexpr int kZmenyUspechTiskarna = 5124;
constexpr int kZmenyTitulSoubor = 5125;
constexpr int kZmenyUspechSoubor = 5126;
constexpr int kZmenyChyba = 6121;
constexpr int kZmenyZadne = 6122;
constexpr int kZmenyBezKodu = 43006;

// A line that is not there comes back empty, so the field made from it is still written or checked
// like the others.
QString zmenyRadek(const QString& text, int index)
{
    return text.split(QLatin1Char('\n')).value(index);
}

// Works on a copy because FormatFixedField changes the string it is given.
QString zmenyPole(const QString& text, int sirka)
{
    QString pole = text;
    CBoExportTxt::FormatFixedField(pole, 3, sirka);
    return pole;
}

} // namespace

CBoExportZmenyZP::CBoExportZmenyZP(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info)
    : CBoExport(param, data, info), m_pracoviste(ExportZdrPoj::Pracoviste(data))
{
    m_chyba = platform::tr(kZmenyChyba);
    const QString nazev =
        ExportZdrPoj::NazevZamestnavatele(ExportZdrPoj::IcoFirmy(data), m_pracoviste);
    const bool tiskarna = ZvolitVystup(nazev, m_data.GetSlozkaTisku());
    m_titul = platform::tr(tiskarna ? kZmenyTitulTiskarna : kZmenyTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kZmenyUspechTiskarna : kZmenyUspechSoubor);
    // The window steps once per change and stops on Cancel.
    m_zrusitelny = true;
    m_viceSouboru = true;
}

QString CBoExportZmenyZP::GetNazevSouboru(qint32 pojistovna) const
{
    return ExportZdrPoj::NazevSouboru(ExportZdrPoj::VarSymbol(m_data, pojistovna), m_pracoviste);
}

int CBoExportZmenyZP::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    std::vector<CAoZmenyZPPocet> skupiny;
    CDBSestavyZmenyZP(m_data).ReadPocetZdravpojMesic(skupiny, 0);
    // Nothing to report: the error text is replaced by a specific one and no output is started.
    if (skupiny.empty()) {
        m_chyba = platform::tr(kZmenyZadne);
        return 0;
    }
    // A printer port gets the groups one after another, as the texts say; files go to the
    // insurer's folder, a month before the report's to a "MINULOST-" folder below it.
    int zmen = 0;
    // The window steps per change, not per group, so the counts are added up: groups of 3 and 2
    // changes give 5 steps. WriteSkupina makes one step for each change it reads.
    for (const CAoZmenyZPPocet& skupina : skupiny)
        zmen += skupina.pocet;
    ZacitKroky(zmen);
    std::vector<VystupSouboru> vystupy;
    for (const CAoZmenyZPPocet& skupina : skupiny) {
        CAoObdobi mesic;
        mesic.SetFromKod(quint16(skupina.mesic));
        QString slozka = ExportZdrPoj::SlozkaPojistovny(m_data, skupina.zdravpoj_id);
        // An insurer can have groups for several months, and GetNazevSouboru does not depend on
        // the month. The subfolder keeps those files from getting the same path.
        if (!mesic.IsEqual(m_param.obdobiOd))
            slozka += QStringLiteral("/MINULOST-") + mesic.FormatRokMesic(QStringLiteral("-"));
        // The group is captured by value, so the writer does not depend on the loop variable or on
        // the vector behind it.
        vystupy.push_back(
            {slozka + QLatin1Char('/') + CleanExportFileName(GetNazevSouboru(skupina.zdravpoj_id)),
             [this, skupina] { WriteSkupina(skupina.zdravpoj_id, qint16(skupina.mesic)); }});
    }
    return ZapisVystupy(m_info.GetFolder(),
                        QStringLiteral("HLASENIZP/") + ExportZdrPoj::Mesic(m_param.obdobiOd),
                        vystupy, true);
}

void CBoExportZmenyZP::WriteSkupina(qint32 pojistovna, qint16 mesic)
{
    std::vector<CAoZmenaZP> zmeny;
    CDBSestavyZmenyZP(m_data).ReadZmenyZP(pojistovna, mesic, zmeny, 0);
    for (const CAoZmenaZP& zmena : zmeny) {
        WriteZmena(zmena);
        KrokPrubehu();
    }
}

void CBoExportZmenyZP::WriteZmena(const CAoZmenaZP& zmena)
{
    const QString& jmeno = zmena.uplne_jmeno;
    const QString radek = zmenyRadek(jmeno, 0);
    // The record is fixed-width: names and addresses are cut to their fields, while a code or
    // number that does not fit stops the export, as the insurer would refuse the record.
    if (zmena.kod_zmeny.size() < 2)
        throw CBoExportChyba(platform::formatPrintf(platform::tr(kZmenyBezKodu), {radek}));
    static const CZuFormat formaty;
    // Goes through FormatFixedCode below, so the formatted date has to fit eight characters.
    QString datum = CBoMzdyStroj::FormatDatumHodnota(formaty, 25, zmena.datum);
    QString text = zmena.kod_zmeny.mid(1, 1) + FormatFixedCode(zmena.rodne_cislo, 3, 10, radek) +
                   zmenyPole(zmenyRadek(jmeno, 2), 30) + zmenyPole(zmenyRadek(jmeno, 1), 24) +
                   FormatFixedCode(datum, 3, 8, radek) + zmenyPole(zmenyRadek(jmeno, 3), 30) +
                   zmenyPole(zmenyRadek(jmeno, 4), 30) +
                   FormatFixedCode(zmenyRadek(jmeno, 5), 3, 5, radek);
    WriteText(text + m_konecRadku);
}
