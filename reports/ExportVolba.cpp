/*
 * Maps a report to the writer that exports it, separately for text, XML and spreadsheets. The text
 * choice starts from the data code and falls back to the list type for codes it does not know,
 * while the other two test for a user-defined report first. The result is plain data, so nothing
 * is shown or written here; the caller acts on the writer, the warning flag and the message id.
 */
#include "reports/ExportVolba.h"

#include "common/CAoSestParam.h"

namespace {

using D = CBoExportDruh;

bool isUzivatelska(const CAoSestParam& param)
{
    return param.typ_lst == 4 || param.typ_lst == 5;
}

// A user-defined report marked "to a file" writes its file when it is created, not by export.
CBoExportVolba uzivatelska(const CAoSestParam& param, D druh)
{
    // Bit 0 of informace is the mark. It overrides whichever writer was passed in, so a marked
    // report gets message 6896 and no writer.
    if (param.informace & 0x0001)
        return {D::Zadny, false, kZpravaDoSouboru};
    return {druh, false, 0};
}

CBoExportVolba platbyASrazky(quint16 kodLst, const CAoSestParam& param,
                             const FormatMedia& formatMedia)
{
    // Report ids 10 and 9 are settled before the list type, so the medium is looked up only for
    // other reports of list type 3.
    if (kodLst == 10)
        return {D::HP, true, 0};
    if (kodLst == 9)
        return {D::Srazka, true, 0};
    if (param.typ_lst == 2)
        return {D::SM, true, 0};
    if (param.typ_lst == 3) {
        // An empty callback is treated like a medium that was not found, because calling an empty
        // std::function would throw. Either way no writer is chosen, but the warning flag stays
        // set.
        const std::optional<int> format =
            formatMedia ? formatMedia(param.subjekt_id) : std::optional<int>();
        if (!format)
            return {D::Zadny, true, 0};
        if (*format == 1)
            return {D::PMCNB, true, 0};
        if (*format == 7)
            return {D::PMCNBFS2, true, 0};
        // Formats other than 1 and 7 share this writer; format 3, for instance, gives PM.
        return {D::PM, true, 0};
    }
    return {D::Zadny, true, 0};
}

} // namespace

CBoExportVolba VyberExportTxt(quint16 kodLst, const CAoSestParam& param,
                              const FormatMedia& formatMedia)
{
    const int kod = param.kod_data;
    if (kod == 2)
        return {D::ZdrPoj, true, 0};
    if ((kod >= 3 && kod <= 6) || kod == 22 || kod == 23 || (kod >= 50 && kod <= 63))
        return {D::Rekap, true, 0};
    // A data code listed here wins over the list type: code 29 with list type 4 gives ELDP, not
    // the user-defined text writer.
    switch (kod) {
    case 7:
        return platbyASrazky(kodLst, param, formatMedia);
    case 8:
        return {D::VLExportTxt, true, 0};
    case 11:
        return {D::VypDane, false, 0};
    case 21:
        return {D::ZmenyZP, true, 0};
    case 29:
        return {D::ELDP, false, 0};
    case 49:
        return {D::P104, false, 0};
    default:
        break;
    }
    if (param.typ_lst == 8)
        return {D::MicrosoftWord, false, 0};
    if (isUzivatelska(param))
        return uzivatelska(param, D::USExportTxt);
    if (param.typ_lst == 1)
        return {D::UMExportTxt, true, 0};
    return {D::Zadny, false, kZpravaBezExportu};
}

CBoExportVolba VyberExportXml(quint16 kodLst, const CAoSestParam& param)
{
    if (isUzivatelska(param))
        return uzivatelska(param, D::USExportXML);
    // The data code goes before the report id: data code 34 with report id 12 gives
    // RegistrCSSZXML.
    switch (param.kod_data) {
    case 29:
    case 35:
        return {D::ELDPXML, false, 0};
    case 84:
        return {D::RELDP09XML, false, 0};
    case 34:
        return {D::RegistrCSSZXML, false, 0};
    default:
        break;
    }
    switch (kodLst) {
    case 64:
        return {D::DpzVd2VetaDXML, false, 0};
    case 65:
        return {D::DpzVd2VetaOXML, false, 0};
    case 70:
        return {D::DpzVS2VetaOXML, false, 0};
    case 66:
        return {D::DpzVd2VetaBXML, false, 0};
    case 67:
        return {D::DpzVd2VetaCXML, false, 0};
    case 68:
        return {D::DpzVd2VetaEXML, false, 0};
    case 69:
        return {D::DpzVd2VetaFXML, false, 0};
    case 12:
        return {D::VypListekXML, false, 0};
    case 81:
    case 90:
        return {D::OznamSocpXML, false, 0};
    case 28:
        return {D::ZPHromad228XML, false, 0};
    case 4:
        return {D::ZPPrehl228XML, false, 0};
    case 80:
    case 92:
        return {D::PrehlSocpXML, false, 0};
    default:
        // Zadny with no warning and no message, unlike the text choice, which ends with message
        // 6152.
        return {};
    }
}

CBoExportVolba VyberExportXls(quint16 kodLst, const CAoSestParam& param)
{
    if (isUzivatelska(param))
        return uzivatelska(param, D::MicrosoftExcel);
    if ((kodLst >= 5 && kodLst <= 8) || kodLst == 29 || kodLst == 30 ||
        (kodLst >= 50 && kodLst <= 63))
        return {D::RekapXLS, false, 0};
    switch (kodLst) {
    case 9:
        return {D::PrehSrazXLS, false, 0};
    case 11:
        return {D::KSezHpXLS, false, 0};
    case 75:
        return {D::P104XLS, false, 0};
    case 99:
        return {D::PrehVyuctFinXLS, false, 0};
    default:
        return {};
    }
}
