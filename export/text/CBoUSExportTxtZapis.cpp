/*
 * Adapts the text export to a source that hands over rows one at a time and expects true or false.
 * The calls run OpenFile, WriteRadek for each row, then Finish; a CBoExportChyba thrown while
 * writing a row or finishing aborts the file and comes back as false.
 */
#include "export/text/CBoUSExportTxtZapis.h"

#include "reports/CBoExportTxt.h"
#include "reports/CBoZdrojUzivSestavy.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

// m_zapis is constructed with m_info, so m_info must stay declared before it in the class.
CBoUSExportTxtZapis::CBoUSExportTxtZapis(const CAoUzivSestZapisVstup& vstup)
    : m_cesta(vstup.cesta), m_radkyMesicu(vstup.radkyMesicu),
      m_info(vstup.param.kod_data, vstup.param.typ_lst, 1),
      m_zapis(vstup.param, vstup.sestavy, m_info, vstup.sloupce, vstup.oddelovac, vstup.informace)
{
    if (m_cesta.isEmpty())
        return;
    // SetTarget takes the name and the folder apart: out/a.TXT gives a.TXT and out.
    const QFileInfo soubor(m_cesta);
    m_info.SetTarget(CBoExportTxtInfo::kSoubor, soubor.fileName(), soubor.path(), 0, 0);
    // The report's own file: nothing for the clerk to confirm while the report is made.
    m_info.m_stav = CBoExportTxtInfo::kPotvrzeno;
}

bool CBoUSExportTxtZapis::OpenFile()
{
    // With an empty path the constructor set no target, so there is nothing to open.
    if (m_cesta.isEmpty())
        return false;
    // The old output of the report goes first: a run that fails then leaves no file.
    if (QFile::exists(m_cesta) && !QFile::remove(m_cesta))
        return false;
    m_zapis.SetFilePath(QString(), false, 0);
    return m_zapis.OpenFile();
}

bool CBoUSExportTxtZapis::WriteRadek(quint8 typ, const QStringList& texty)
{
    if (!m_zapis.IsOpen())
        return false;
    try {
        if (m_radkyMesicu)
            m_zapis.WriteRadekCely(typ, texty);
        else
            m_zapis.WriteRadekZdroje(typ, texty);
        return true;
    } catch (const CBoExportChyba&) {
        m_zapis.AbortFile();
        return false;
    }
}

bool CBoUSExportTxtZapis::Finish()
{
    if (!m_zapis.IsOpen())
        return false;
    try {
        return m_zapis.Finish();
    } catch (const CBoExportChyba&) {
        m_zapis.AbortFile();
        return false;
    }
}

void RegisterZdrojUzivSestavySoubor(CBoZdrojeTovarna& tovarna)
{
    // Each call of the factory makes a new writer, owned by whoever receives it.
    CBoZdrojUzivSestavy::Register(tovarna, [](const CAoUzivSestZapisVstup& vstup) {
        return std::make_unique<CBoUSExportTxtZapis>(vstup);
    });
}
