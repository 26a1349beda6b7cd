/*
 * Turns an export kind into the writer object that carries it out, wired with the folder, schema
 * hosts and callbacks the factory holds. A request runs through a chain of comparisons and, where
 * none of them matches, through two switches for the tax statements and the spreadsheets; a kind
 * that none of them knows ends as a null pointer. The overwrite question is attached last, in one
 * place, for the kinds listed there. The settings are read when a writer is made, so the setters
 * have to run before Vytvor; one factory can serve several requests.
 */
#include "export/CBoExportZapisovaceZakladni.h"

#include "export/CBoExportSestPDF.h"
#include "export/dwh/CBoExportSestDWH.h"
#include "export/spreadsheet/CBoExportKSezHpXLS.h"
#include "export/spreadsheet/CBoExportMicrosoftExcel.h"
#include "export/spreadsheet/CBoExportP104XLS.h"
#include "export/spreadsheet/CBoExportPrehSrazXLS.h"
#include "export/spreadsheet/CBoExportPrehVyuctFinXLS.h"
#include "export/spreadsheet/CBoExportRekapXLS.h"
#include "export/text/CBoExportELDP.h"
#include "export/text/CBoExportHP.h"
#include "export/text/CBoExportP104.h"
#include "export/text/CBoExportPM.h"
#include "export/text/CBoExportPMCNB.h"
#include "export/text/CBoExportPMCNBFS2.h"
#include "export/text/CBoExportRekap.h"
#include "export/text/CBoExportSM.h"
#include "export/text/CBoExportSrazka.h"
#include "export/text/CBoExportVypDane.h"
#include "export/text/CBoExportZdrPoj.h"
#include "export/text/CBoExportZmenyZP.h"
#include "export/text/CBoUMExportTxt.h"
#include "export/text/CBoUSExportTxt.h"
#include "export/text/CBoVLExportTxt.h"
#include "export/word/CBoExportMicrosoftWord.h"
#include "export/xml/CBoExportDpzVS2VetaOXML.h"
#include "export/xml/CBoExportDpzVd2PrilohyXML.h"
#include "export/xml/CBoExportDpzVd2VetaOXML.h"
#include "export/xml/CBoExportELDPXML.h"
#include "export/xml/CBoExportOznamSocpXML.h"
#include "export/xml/CBoExportPrehlSocpXML.h"
#include "export/xml/CBoExportRELDP09XML.h"
#include "export/xml/CBoExportRegistrCSSZXML.h"
#include "export/xml/CBoExportVypListekXML.h"
#include "export/xml/CBoExportZPHromad228XML.h"
#include "export/xml/CBoExportZPPrehl228XML.h"
#include "export/xml/CBoUSExportXML.h"
#include "reports/stores/CDBSestavy.h"

// Builds the writer through vytvorZapisovac and then completes it with the overwrite question. The
// result is null for a kind without a writer, so the caller has to test it before use.
std::unique_ptr<CBoExport> CBoExportZapisovaceZakladni::Vytvor(CBoExportDruh druh, quint16 kodLst,
                                                               const CAoSestParam& param,
                                                               CDBSestavy& data,
                                                               CBoExportTxtInfo& info)
{
    std::unique_ptr<CBoExport> zapisovac = vytvorZapisovac(druh, kodLst, param, data, info);
    // The spreadsheets and the PDF files ask before they replace a file of their name; the
    // health insurers' files before they remove an earlier run's read-only one; the tax
    // statements before they make the folders above the year's and before they remove a
    // read-only filing of an earlier run; the insurers' XML
    // overviews and notices say that the folder above the month's is missing.
    using D = CBoExportDruh;
    // The question reaches a writer only through this list, so a new kind that asks before
    // replacing has to be added here as well as to the creation code. MicrosoftExcel is not in it:
    // its question has more answers than yes and no and is attached where that writer is made.
    const bool seZepta = druh == D::SestPDF || druh == D::P104XLS || druh == D::RekapXLS ||
                         druh == D::PrehVyuctFinXLS || druh == D::PrehSrazXLS ||
                         druh == D::KSezHpXLS || druh == D::ZmenyZP || druh == D::ZdrPoj ||
                         druh == D::DpzVS2VetaOXML || druh == D::DpzVd2VetaOXML ||
                         druh == D::ZPPrehl228XML || druh == D::ZPHromad228XML;
    // The writer may be null here, and the question may never have been set; in the second case
    // the writer stays as its constructor left it. The question is not moved out, so the factory
    // still has it for the next request.
    if (zapisovac && seZepta && m_otazkaPrepsat)
        zapisovac->SetOverwriteQuestion(m_otazkaPrepsat);
    return zapisovac;
}

// Returns at the first kind that matches. The kinds tested are distinct, so the order of the tests
// does not change the result. The writers differ in the folder they are given: the factory's
// export folder, the print folder of the data, or none at all.
std::unique_ptr<CBoExport> CBoExportZapisovaceZakladni::vytvorZapisovac(CBoExportDruh druh,
                                                                        quint16 kodLst,
                                                                        const CAoSestParam& param,
                                                                        CDBSestavy& data,
                                                                        CBoExportTxtInfo& info)
{
    // The constructor shows the settings dialog, so this call can wait for the clerk, and it does
    // so before Vytvor attaches the overwrite question. No selection is passed, which leaves the
    // parameter at its default, an empty text.
    if (druh == CBoExportDruh::SestPDF)
        return std::make_unique<CBoExportSestPDF>(param, data, info, m_exportAdresar);
    // The print folder is asked from the data for each request, unlike the export folder, which
    // was fixed when the factory was constructed.
    if (druh == CBoExportDruh::VypDane)
        return std::make_unique<CBoExportVypDane>(param, data, info, data.GetSlozkaTisku());
    if (druh == CBoExportDruh::HP)
        return std::make_unique<CBoExportHP>(param, data, info);
    if (druh == CBoExportDruh::PM) {
        // The local pointer keeps the concrete type for the setter call; the return converts it to
        // the base pointer. The callback is handed over even when it is empty, and without it the
        // medium is not written.
        auto pm = std::make_unique<CBoExportPM>(param, data, info, m_exportAdresar);
        pm->SetTajnaCast(m_tajnaCast);
        return pm;
    }
    if (druh == CBoExportDruh::SM) {
        // The callback changes the number and the move-on flag in place, so the writer gets the
        // clerk's answers back through its own variables.
        auto sm = std::make_unique<CBoExportSM>(param, data, info, m_exportAdresar);
        sm->SetPoradoveCislo(m_poradoveCisloSM);
        return sm;
    }
    if (druh == CBoExportDruh::VLExportTxt) {
        // This writer takes its three callbacks through public fields rather than setters. Each of
        // them may be empty when the matching setter of the factory was not called.
        auto vl = std::make_unique<CBoVLExportTxt>(param, data, info, data.GetSlozkaTisku());
        vl->m_zpravaUzivateli = m_zpravaUzivateli;
        vl->m_zobrazitNahrady = m_nahradyVL;
        vl->m_vlastniPrubeh = m_prubehVL;
        return vl;
    }
    if (druh == CBoExportDruh::Rekap)
        return std::make_unique<CBoExportRekap>(param, data, info);
    if (druh == CBoExportDruh::ELDP)
        return std::make_unique<CBoExportELDP>(param, data, info);
    if (druh == CBoExportDruh::Srazka)
        return std::make_unique<CBoExportSrazka>(param, data, info);
    if (druh == CBoExportDruh::ZmenyZP)
        return std::make_unique<CBoExportZmenyZP>(param, data, info);
    if (druh == CBoExportDruh::P104)
        return std::make_unique<CBoExportP104>(param, data, info);
    if (druh == CBoExportDruh::ZdrPoj)
        return std::make_unique<CBoExportZdrPoj>(param, data, info);
    // Gets the same secret-part callback as the PM writer above, while the PMCNBFS2 writer below
    // is made without one.
    if (druh == CBoExportDruh::PMCNB) {
        auto cnb = std::make_unique<CBoExportPMCNB>(param, data, info, m_exportAdresar);
        cnb->SetTajnaCast(m_tajnaCast);
        return cnb;
    }
    if (druh == CBoExportDruh::PMCNBFS2)
        return std::make_unique<CBoExportPMCNBFS2>(param, data, info, m_exportAdresar);
    if (druh == CBoExportDruh::MicrosoftWord)
        return std::make_unique<CBoExportMicrosoftWord>(param, data, info);
    // The quote text is a double quote unless SetUvozovkyUM has replaced it before this call.
    if (druh == CBoExportDruh::UMExportTxt)
        return std::make_unique<CBoUMExportTxt>(param, data, info, m_exportAdresar, m_uvozovkyUM);
    // The report code goes on to the writer only here, for USExportXML and for MicrosoftExcel; the
    // other writers are made without it.
    if (druh == CBoExportDruh::USExportTxt)
        return std::make_unique<CBoUSExportTxt>(kodLst, param, data, info, m_exportAdresar);
    // The batch question may be empty, which is the state wherever the report view does not offer
    // it. The 2009 sheets below take the same question and the schema host besides.
    if (druh == CBoExportDruh::ELDPXML)
        return std::make_unique<CBoExportELDPXML>(param, data, info, data.GetSlozkaTisku(),
                                                  m_otazkaDavkyReldp);
    if (druh == CBoExportDruh::RELDP09XML)
        return std::make_unique<CBoExportRELDP09XML>(param, data, info, data.GetSlozkaTisku(),
                                                     m_hostSchematCssz, m_otazkaDavkyReldp);
    if (druh == CBoExportDruh::ZPPrehl228XML)
        return std::make_unique<CBoExportZPPrehl228XML>(param, data, info, data.GetSlozkaTisku());
    if (druh == CBoExportDruh::ZPHromad228XML)
        return std::make_unique<CBoExportZPHromad228XML>(param, data, info, data.GetSlozkaTisku());
    if (druh == CBoExportDruh::PrehlSocpXML)
        return std::make_unique<CBoExportPrehlSocpXML>(param, data, info, data.GetSlozkaTisku(),
                                                       m_hostSchematCssz);
    if (druh == CBoExportDruh::OznamSocpXML)
        return std::make_unique<CBoExportOznamSocpXML>(param, data, info, data.GetSlozkaTisku(),
                                                       m_hostSchematCssz);
    if (druh == CBoExportDruh::RegistrCSSZXML)
        return std::make_unique<CBoExportRegistrCSSZXML>(param, data, info, data.GetSlozkaTisku());
    if (druh == CBoExportDruh::USExportXML) {
        // The two hosts hold the defaults from RegistryValues until SetHostyStatistiky replaces
        // them, so the setter can be called here without a test.
        auto us = std::make_unique<CBoUSExportXML>(kodLst, param, data, info, m_exportAdresar);
        us->SetHostySchemat(m_hostMf, m_hostIspv);
        return us;
    }
    if (druh == CBoExportDruh::VypListekXML)
        return std::make_unique<CBoExportVypListekXML>(param, data, info, data.GetSlozkaTisku());
    // A null result only means that the kind is not a tax statement; the search then goes on with
    // the kinds below.
    if (auto danove = VytvorDanove(druh, param, data, info))
        return danove;
    if (druh == CBoExportDruh::SestDWH) {
        // Without an employee database behind the data the calls object stays null. The writer is
        // made all the same, and its WriteDwh then returns 0 without calling anything.
        std::unique_ptr<CBoDwhVolani> volani;
        // The calls object refers to this database and does not own it, so the database has to
        // outlive the writer.
        if (CDaoZulpasDataPracovnik* db = data.GetData<CDaoZulpasDataPracovnik>())
            volani = std::make_unique<CBoDwhVolaniDatabaze>(*db);
        return std::make_unique<CBoExportSestDWH>(param, data, info, std::move(volani));
    }
    if (druh == CBoExportDruh::MicrosoftExcel) {
        auto excel = std::make_unique<CBoExportMicrosoftExcel>(kodLst, param, data, info);
        // The lambda holds its own copy of the question, so the writer does not depend on the
        // factory's lifetime. It turns the number of the chosen answer into the writer's answer
        // type through OdpovedZKodu. Without a question no lambda is set, and an existing workbook
        // is replaced.
        if (m_otazkaSesit)
            excel->SetOtazkaPrepsat([otazka = m_otazkaSesit](const QString& text) {
                return CBoExportMicrosoftExcel::OdpovedZKodu(otazka(text));
            });
        return excel;
    }
    // The last stop of the search: a kind that is not a spreadsheet either comes back from here as
    // null, and Vytvor passes that on.
    return VytvorTabulky(druh, param, data, info);
}

// The spreadsheet writers get no folder from the factory. All five kinds handled here are also in
// the list of Vytvor, so they receive the overwrite question.
std::unique_ptr<CBoExport> CBoExportZapisovaceZakladni::VytvorTabulky(CBoExportDruh druh,
                                                                      const CAoSestParam& param,
                                                                      CDBSestavy& data,
                                                                      CBoExportTxtInfo& info)
{
    switch (druh) {
    case CBoExportDruh::P104XLS:
        return std::make_unique<CBoExportP104XLS>(param, data, info);
    case CBoExportDruh::RekapXLS:
        return std::make_unique<CBoExportRekapXLS>(param, data, info);
    case CBoExportDruh::PrehVyuctFinXLS:
        return std::make_unique<CBoExportPrehVyuctFinXLS>(param, data, info);
    case CBoExportDruh::PrehSrazXLS:
        return std::make_unique<CBoExportPrehSrazXLS>(param, data, info);
    case CBoExportDruh::KSezHpXLS:
        return std::make_unique<CBoExportKSezHpXLS>(param, data, info);
    // Not an error at this point: the null tells the caller that no spreadsheet writer belongs to
    // the kind.
    default:
        return nullptr;
    }
}

// The tax writers all get the print folder of the data. Of the kinds handled here only the two
// VetaO documents are in the list of Vytvor and receive its question.
std::unique_ptr<CBoExport> CBoExportZapisovaceZakladni::VytvorDanove(CBoExportDruh druh,
                                                                     const CAoSestParam& param,
                                                                     CDBSestavy& data,
                                                                     CBoExportTxtInfo& info)
{
    switch (druh) {
    case CBoExportDruh::DpzVS2VetaOXML:
        return std::make_unique<CBoExportDpzVS2VetaOXML>(param, data, info, data.GetSlozkaTisku());
    case CBoExportDruh::DpzVd2VetaOXML:
        return std::make_unique<CBoExportDpzVd2VetaOXML>(param, data, info, data.GetSlozkaTisku());
    case CBoExportDruh::DpzVd2VetaDXML:
        return std::make_unique<CBoExportDpzVd2VetaDXML>(param, data, info, data.GetSlozkaTisku());
    case CBoExportDruh::DpzVd2VetaBXML:
        return std::make_unique<CBoExportDpzVd2VetaBXML>(param, data, info, data.GetSlozkaTisku());
    case CBoExportDruh::DpzVd2VetaCXML:
        return std::make_unique<CBoExportDpzVd2VetaCXML>(param, data, info, data.GetSlozkaTisku());
    case CBoExportDruh::DpzVd2VetaEXML:
        return std::make_unique<CBoExportDpzVd2VetaEXML>(param, data, info, data.GetSlozkaTisku());
    case CBoExportDruh::DpzVd2VetaFXML:
        return std::make_unique<CBoExportDpzVd2VetaFXML>(param, data, info, data.GetSlozkaTisku());
    // Null sends vytvorZapisovac on to the remaining kinds, so this branch has to stay free of
    // messages or other effects.
    default:
        return nullptr;
    }
}
