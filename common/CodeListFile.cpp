/*
 * Fetches the text of one code from an XML code list; GetCiselnikText supplies the folder path and
 * relies on the default attribute names, and a failed load or a CAoXMLError ends as an empty text.
 */
#include "common/CodeListFile.h"

#include "common/AdresarProgramu.h"
#include "common/CAoXMLError.h"
#include "common/CAoXMLLibrary.h"

QString FindCodeListText(const QString& filePath, const QString& code, const QString& codeAttribute,
                         const QString& textAttribute, bool descend)
{
    if (code.isEmpty())
        return {};
    CAoXMLLibrary library;
    if (!library.LoadFile(filePath))
        return {};
    try {
        return library.FindCodeText(library.GetRoot(), code, codeAttribute, textAttribute, descend);
    } catch (const CAoXMLError&) {
        // A file that is no code list has no text for any code.
        return {};
    }
}

QString GetCiselnikText(const QString& soubor, const QString& kod)
{
    // Tested before the call as well, so that no path is built for an empty code.
    if (kod.isEmpty())
        return {};
    return FindCodeListText(GetCestaKlasifikace(soubor), kod);
}
