/*
 * Writes one XML notice for each row of insurer and month that the store returns, each into a
 * folder derived from that row. ExportXml hands the whole loop to ZapsatDokumenty as a callback
 * that receives the base folder. For each row AddNotice rebuilds the shared m_xml from the changes
 * of that insurer and month, and UlozitDokument then saves it before the next row replaces it.
 */
#include "export/xml/CBoExportZPHromad228XML.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "db/recordsets/ZsestZmenyZP.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZmenyZP.h"

#include <QDir>
#include <QStringList>
#include <vector>

namespace {

// Filled by position: failure text, title for a printer, title for a file, success for a printer,
// success for a file.
constexpr CBoExportXMLTexty kTextyZPHromad228{9707, 9708, 9709, 9710, 9711};

QString radekHromad228(const QString& text, int radek)
{
    // Lines count from 0, and a line past the end of the text gives an empty string.
    return text.section(QLatin1Char('\n'), radek, radek);
}

} // namespace

CBoExportZPHromad228XML::CBoExportZPHromad228XML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportZPPrehl228XML(param, data, info, tiskAdresar, kTextyZPHromad228,
                             QStringLiteral("HromadneHlaseni"))
{
}

QString CBoExportZPHromad228XML::AdresaZmeny(const QString& uplneJmeno)
{
    QStringList casti;
    for (int radek = 3; radek <= 5; ++radek) {
        const QString cast = radekHromad228(uplneJmeno, radek);
        // Trimming serves the test only; the part is joined as it stands. Lines "Street 1", "" and
        // "Town" at 3 to 5 give "Street 1, Town".
        if (!cast.trimmed().isEmpty())
            casti << cast;
    }
    return casti.join(QStringLiteral(", "));
}

int CBoExportZPHromad228XML::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    return ZapsatDokumenty(QStringLiteral("HLASENIZP"), [this](const QString& zaklad) {
        std::vector<CAoZmenyZPPocet> polozky;
        CDBSestavyZmenyZP(m_data).ReadPocetZdravpojMesic(polozky, 0);
        // The report's first month as a code, comparable with the month of each row.
        const quint16 obdobi = GetObdobiKod(m_param.obdobiOd);
        if (m_prubeh)
            m_prubeh->SetRange(0, int(polozky.size()));
        for (const CAoZmenyZPPocet& polozka : polozky) {
            const Pojistovna228 p = NacistPojistovnu(polozka.zdravpoj_id);
            QString adresar = QDir(zaklad).filePath(SlozkaPojistovny(polozka.zdravpoj_id, p));
            // A change of another month goes to that month's own folder of the insurer.
            if (polozka.mesic != obdobi)
                adresar = QDir(adresar).filePath(QStringLiteral("MINULOST-") +
                                                 ObdobiFromKod(static_cast<quint16>(polozka.mesic))
                                                     .FormatRokMesic(QStringLiteral("-")));
            // Must come before UlozitDokument, since it starts a new document in m_xml and fills
            // it for this row.
            AddNotice(polozka.zdravpoj_id, static_cast<qint16>(polozka.mesic),
                      PracovistePojistovny(p));
            UlozitDokument(adresar, p);
        }
        // False tells ZapsatDokumenty that there was no row and so no document.
        return !polozky.empty();
    });
}

void CBoExportZPHromad228XML::AddNotice(qint32 pojistovna, qint16 mesic, int pracoviste)
{
    std::vector<CAoZmenaZP> zmeny;
    CDBSestavyZmenyZP(m_data).ReadZmenyZP(pojistovna, mesic, zmeny, 0);
    const CAoOrganAdresa* hlavicka = m_data.GetHlavickaOrganizace();
    // The submission date is the first line of the list parameter, taken as it is; when that line
    // is empty or "0", the creation date in ISO form stands in.
    const QString parametr = m_param.lst_param.section(QLatin1Char('\n'), 0, 0);
    const QString podani = !parametr.isEmpty() && parametr != QStringLiteral("0")
                               ? parametr
                               : FormatDatumISO(m_param.vytvor_dat);

    m_xml.NewDocument(QStringLiteral("1.0"), QStringLiteral("utf-8"));
    const CAoXMLNodePtr root =
        m_xml.AddElement(QStringLiteral("collective_change_notification"), {});
    AppendLineBreak(root);
    // The element is written even for an empty value, then without a text, so each field keeps its
    // place in the notice.
    const auto text = [this](const CAoXMLNodePtr& rodic, const char* prvek,
                             const QString& hodnota) {
        const CAoXMLNodePtr uzel = m_xml.AddElement(QLatin1String(prvek), rodic);
        if (!hodnota.isEmpty())
            m_xml.SetText(hodnota, uzel, false, true);
        AppendLineBreak(rodic);
    };
    text(root, "nameAndAdr", NazevAdresaFirmy());
    text(root, "ic", hlavicka ? hlavicka->organizace.ico_kod : QString());
    // Padded with zeros to at least two digits: 7 becomes "07", while 123 stays "123".
    text(root, "ic2", QStringLiteral("%1").arg(pracoviste, 2, 10, QLatin1Char('0')));
    for (const CAoZmenaZP& z : zmeny) {
        const CAoXMLNodePtr zmena = m_xml.AddElement(QStringLiteral("p"), root);
        // The first break falls inside the new element, after its start tag; the second follows
        // the element in the root. Fields added to zmena later still land inside it.
        AppendLineBreak(zmena);
        AppendLineBreak(root);
        // Takes the second character of the change code; a shorter code leaves the element empty.
        text(zmena, "c", z.kod_zmeny.mid(1, 1));
        text(zmena, "n", z.rodne_cislo);
        text(zmena, "l", radekHromad228(z.uplne_jmeno, 2));
        text(zmena, "f", radekHromad228(z.uplne_jmeno, 1));
        text(zmena, "d", FormatDatumISO(z.datum));
        text(zmena, "a", AdresaZmeny(z.uplne_jmeno));
    }
    text(root, "submitDate", podani);
    text(root, "rcvDate", QString());
    text(root, "formID", QStringLiteral("228006001"));
}
