/*
 * Gives the five attachment writers their constructors, which differ just in the base name they
 * hand on. The shared parent adds one common set of texts and passes the rest to CBoExportXML.
 * None of them builds a record: the parent's BuildDocument returns true without making a root
 * element, so these classes serve for naming and for the messages alone.
 */
#include "export/xml/CBoExportDpzVd2PrilohyXML.h"

namespace {

// One set for all five attachments; changing a number here changes the text of each of them.
constexpr CBoExportXMLTexty kTextyDpzvPriloha{7069, 9737, 9738, 9739, 9740};

} // namespace

// Takes the base name from the derived class and supplies the texts itself, so a further
// attachment needs nothing but a name.
CBoExportDpzVd2PrilohaXML::CBoExportDpzVd2PrilohaXML(const CAoSestParam& param, CDBSestavy& data,
                                                     CBoExportTxtInfo& info,
                                                     const QString& tiskAdresar,
                                                     const QString& zakladNazev)
    : CBoExportXML(param, data, info, tiskAdresar, zakladNazev, kTextyDpzvPriloha)
{
}

CBoExportDpzVd2VetaDXML::CBoExportDpzVd2VetaDXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportDpzVd2PrilohaXML(param, data, info, tiskAdresar, QStringLiteral("DPZVD2-VETAD"))
{
}

CBoExportDpzVd2VetaBXML::CBoExportDpzVd2VetaBXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    // Named in this letter case, unlike its sisters.
    : CBoExportDpzVd2PrilohaXML(param, data, info, tiskAdresar, QStringLiteral("DPZVD2-VetaB"))
{
}

CBoExportDpzVd2VetaCXML::CBoExportDpzVd2VetaCXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportDpzVd2PrilohaXML(param, data, info, tiskAdresar, QStringLiteral("DPZVD2-VETAC"))
{
}

CBoExportDpzVd2VetaEXML::CBoExportDpzVd2VetaEXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportDpzVd2PrilohaXML(param, data, info, tiskAdresar, QStringLiteral("DPZVD2-VETAE"))
{
}

CBoExportDpzVd2VetaFXML::CBoExportDpzVd2VetaFXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportDpzVd2PrilohaXML(param, data, info, tiskAdresar, QStringLiteral("DPZVD2-VETAF"))
{
}
