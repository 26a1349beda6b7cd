#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

class CAoSestParam;

// The export writers the drivers choose from, one per writer class of the export side.
enum class CBoExportDruh
{
    Zadny,
    // text, bank-medium and word-processor writers
    ZdrPoj,
    Rekap,
    HP,
    Srazka,
    SM,
    PM,
    PMCNB,
    PMCNBFS2,
    VLExportTxt,
    VypDane,
    ZmenyZP,
    ELDP,
    P104,
    MicrosoftWord,
    USExportTxt,
    UMExportTxt,
    // XML writers
    USExportXML,
    ELDPXML,
    RELDP09XML,
    RegistrCSSZXML,
    DpzVd2VetaBXML,
    DpzVd2VetaCXML,
    DpzVd2VetaDXML,
    DpzVd2VetaEXML,
    DpzVd2VetaFXML,
    DpzVd2VetaOXML,
    DpzVS2VetaOXML,
    VypListekXML,
    OznamSocpXML,
    ZPHromad228XML,
    ZPPrehl228XML,
    PrehlSocpXML,
    // spreadsheet writers
    MicrosoftExcel,
    RekapXLS,
    PrehSrazXLS,
    KSezHpXLS,
    P104XLS,
    PrehVyuctFinXLS,
    // PDF and the data warehouse
    SestPDF,
    SestDWH
};

// The writer a driver chose for a report, with what it shows first: the unclosed-period
// warning (6090) before the writer is made, or a message (6152, 6896) in place of the export.
struct CBoExportVolba
{
    CBoExportDruh druh = CBoExportDruh::Zadny;
    bool varovani = false;
    int zprava = 0;

    bool operator==(const CBoExportVolba&) const = default;
};

// Message ids of the choice.
constexpr int kZpravaNeuzavreneObdobi = 6090;
constexpr int kZpravaBezExportu = 6152;
constexpr int kZpravaDoSouboru = 6896;

// The format of a payment medium by its id (the low four bits of its format word), or none
// when there is no medium of that id.
using FormatMedia = std::function<std::optional<int>(qint32 mediumId)>;

// The text driver's writer for a report: by data code, for payments and deductions (data
// code 7) by report id, list type and the payment medium's format, otherwise by list type.
CBoExportVolba VyberExportTxt(quint16 kodLst, const CAoSestParam& param,
                              const FormatMedia& formatMedia);
CBoExportVolba VyberExportXml(quint16 kodLst, const CAoSestParam& param);
CBoExportVolba VyberExportXls(quint16 kodLst, const CAoSestParam& param);
