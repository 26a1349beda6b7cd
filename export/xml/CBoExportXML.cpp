/*
 * Turns a document built in memory into one saved file, or one block of bytes on a printer port,
 * and reports the outcome as 1 or 0. The constructor settles the target and the message texts;
 * ExportXml then makes the path, lets the derived class fill m_xml, saves it and calls OnSaved or
 * OnFailed. Errors travel as exceptions up to ExportXml, which puts their reason into the failure
 * text. The helpers below write line breaks and attributes, taking names from a cache kept per
 * writer.
 */
#include "export/xml/CBoExportXML.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

// Shown instead of writing a document that would hold no record.
constexpr int kZpravaNicKExportu = 16996;
// "The file %s cannot be opened (error: %s)."
constexpr int kZpravaNelzeOtevrit = 6175;

} // namespace

CBoExportXML::CBoExportXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                           const QString& tiskAdresar, const QString& zakladNazev,
                           const CBoExportXMLTexty& texty)
    : CBoExportXML(param, data, info, tiskAdresar, texty,
                   CleanExportName(zakladNazev, param.vytvor_txt, QStringLiteral(".XML")))
{
}

CBoExportXML::CBoExportXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                           const QString& tiskAdresar, const CBoExportXMLTexty& texty,
                           const QString& soubor)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(texty.chyba);
    m_info.m_soubor = soubor;
    // A target saved for the report is kept as it was loaded.
    m_ulozenyCil = m_info.m_stav == CBoExportTxtInfo::kPotvrzeno;
    if (!m_ulozenyCil) {
        m_info.m_cil = CBoExportTxtInfo::kSoubor;
        m_info.m_adresar = tiskAdresar;
        m_info.m_tiskarna = 0;
    }
    // The defaults above must be in place before this call, and IsTiskarna is asked after it,
    // because the target chosen here decides which title and success text apply.
    m_info.DoExportDialog();
    const bool tiskarna = m_info.IsTiskarna();
    m_titul = platform::tr(tiskarna ? texty.titulTisk : texty.titulSoubor);
    m_uspech = platform::tr(tiskarna ? texty.uspechTisk : texty.uspechSoubor);
}

void CBoExportXML::PrepareFile(bool disketa)
{
    Q_UNUSED(disketa);
    m_cesta = m_info.GetFilePath(m_info.m_soubor, true);
}

int CBoExportXML::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    m_prubeh = prubeh;
    PrepareFile(disketa);
    // Kept aside because the builder or OnFailed may change m_chyba; the exception branch puts
    // this text on the first line and the reason below it.
    const QString chyba = m_chyba;
    try {
        if (!BuildDocument()) {
            OnFailed();
            m_chyba = platform::tr(kZpravaNicKExportu);
            return 0;
        }
        if (!m_xml.GetRoot()) {
            OnFailed();
            return 0;
        }
        SaveDocument();
        // Still inside the try: an override that throws here makes the result 0 and has OnFailed
        // called as well.
        OnSaved();
        return 1;
    } catch (const std::exception& e) {
        OnFailed();
        m_chyba = chyba + QLatin1Char('\n') + QString::fromUtf8(e.what());
    } catch (...) {
        OnFailed();
    }
    return 0;
}

void CBoExportXML::SaveDocument()
{
    if (!m_info.IsTiskarna()) {
        OdmitnoutNeprepsatelny(m_cesta);
        m_xml.Save(m_cesta);
        return;
    }
    const auto chyba = [this](const QString& duvod) {
        return std::runtime_error(
            platform::formatPrintf(platform::tr(kZpravaNelzeOtevrit), {m_cesta, duvod})
                .toStdString());
    };
    if (!m_xml.GetRoot())
        throw chyba(QString());
    QString zprava;
    const std::unique_ptr<QFile> port = m_info.OpenPort(m_cesta, zprava);
    if (!port)
        throw std::runtime_error(zprava.toStdString());
    const QByteArray obsah = m_xml.Bytes();
    // write returns the number of bytes taken or -1, so a short write and an error both end here.
    if (port->write(obsah) != obsah.size())
        throw chyba(port->errorString());
}

void CBoExportXML::AppendLineBreak(const CAoXMLNodePtr& element)
{
    m_xml.AddTextNode(QStringLiteral("\n"), element);
}

void CBoExportXML::SetAtributy(const CAoXMLNodePtr& prvek, Atributy atributy)
{
    for (const Atribut& a : atributy)
        if (a.povinny || !a.hodnota.isEmpty())
            m_xml.SetAttribute(Nazev(a.nazev), a.hodnota, prvek, false, true);
}

void CBoExportXML::AddPrvekAtributu(const CAoXMLNodePtr& rodic, const char* nazev,
                                    Atributy atributy, std::optional<bool> pritomen)
{
    // A given pritomen decides alone, so true writes the element even with no value set. Without
    // it only the values count: a povinny attribute that is empty does not bring the element
    // about.
    const bool zapsat = pritomen.value_or(std::any_of(
        atributy.begin(), atributy.end(), [](const Atribut& a) { return !a.hodnota.isEmpty(); }));
    if (!zapsat)
        return;
    SetAtributy(m_xml.AddElement(Nazev(nazev), rodic), atributy);
    AppendLineBreak(rodic);
}

// The reference points into m_nazvy, so use it before the next call, which may grow the vector and
// move its texts.
const QString& CBoExportXML::Nazev(const char* nazev)
{
    std::pair<const char*, QString>* const nazvy = m_nazvy.data();
    const std::size_t pocet = m_nazvy.size();
    std::size_t k = 0;
    // Compares addresses, not characters; equal names at two addresses simply get two entries.
    while (k < pocet && nazvy[k].first != nazev)
        ++k;
    if (k == pocet) {
        m_nazvy.emplace_back(nazev, QString::fromLatin1(nazev));
        return m_nazvy.back().second;
    }
    // The same place may hold another name by now.
    QString& text = nazvy[k].second;
    // Checks the cached text against the characters now at that address. With "ic" cached and
    // "ic2" there now, the loop stops at i = 2, the end of the cached text, but nazev[2] is not
    // the terminator, so the text is replaced.
    const char16_t* znaky = QStringView(text).utf16();
    const qsizetype delka = text.size();
    qsizetype i = 0;
    while (i < delka && nazev[i] != '\0' && znaky[i] == char16_t(uchar(nazev[i])))
        ++i;
    if (i != delka || nazev[i] != '\0')
        text = QString::fromLatin1(nazev);
    return text;
}
