#pragma once

#include "common/CAoXMLLibrary.h"
#include "reports/CBoExport.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// The string-table texts of an XML writer: the failure text, and the title and success texts
// for a printer port and for a file.
struct CBoExportXMLTexty
{
    int chyba = 0;
    int titulTisk = 0;
    int titulSoubor = 0;
    int uspechTisk = 0;
    int uspechSoubor = 0;
};

// The frame every XML filing is written in: it names the file (the base name and the run's
// selection), asks for the target, and saves the document it builds whole, or leaves the file
// as it was; a printer port chosen as the target receives the document instead. A writer that
// finds nothing to write may say so and write no file; any error of the data or of the XML
// library fails the export with its reason.
class CBoExportXML : public CBoExport
{
public:
    // `tiskAdresar` is the data set's folder for print and export files, the default target.
    CBoExportXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                 const QString& tiskAdresar, const QString& zakladNazev,
                 const CBoExportXMLTexty& texty);

    // 1 when the document was saved to the output path, otherwise 0 (the failure text then
    // says why).
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;

protected:
    // A writer whose file name is its own (`soubor`, already a plain name) rather than the
    // base name and the run's selection.
    CBoExportXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                 const QString& tiskAdresar, const CBoExportXMLTexty& texty, const QString& soubor);

    // Sets the output path from the target settings (the folder made when missing).
    virtual void PrepareFile(bool disketa);
    // Builds the whole document in m_xml; false when the run has nothing to write. Errors are
    // raised.
    virtual bool BuildDocument() = 0;
    // After the document was saved, and after a failed or empty run (the writer undoes what it
    // began beside the file).
    virtual void OnSaved() {}
    virtual void OnFailed() {}

    // Saves the document to the output path, or sends it to the chosen printer port's device
    // as it would be saved to a file. A writer of several documents saves them all here.
    virtual void SaveDocument();

    // A "\n" text node at the end of the element, so that every element of the statutory
    // documents stands on a line of its own.
    void AppendLineBreak(const CAoXMLNodePtr& element);

    // An attribute of a statutory form; one not `povinny` is left out while its value is empty.
    struct Atribut
    {
        const char* nazev;
        QString hodnota;
        bool povinny = false;
    };
    using Atributy = std::initializer_list<Atribut>;
    // The attributes in their order, their values trimmed on the right.
    void SetAtributy(const CAoXMLNodePtr& prvek, Atributy atributy);
    // An element of attributes only, on a line of its own. Without `pritomen` it is written
    // when one of its values is set.
    void AddPrvekAtributu(const CAoXMLNodePtr& rodic, const char* nazev, Atributy atributy,
                          std::optional<bool> pritomen = std::nullopt);

    // The name of an element or attribute given as a literal, made a text once per writer.
    const QString& Nazev(const char* nazev);

    CAoXMLLibrary m_xml;
    // The target was the one saved for the report, taken without the dialog.
    bool m_ulozenyCil = false;

private:
    std::vector<std::pair<const char*, QString>> m_nazvy;
};
