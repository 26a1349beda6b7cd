#pragma once

#include "common/RegistryValues.h"
#include "db/CDaoProgress.h"
#include "platform/COleDateTime.h"
#include "reports/CBoExportZapisovace.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The writers this program has: the PDF of any report, the XML filings and the text files,
// written into the data's export or print folder.
class CBoExportZapisovaceZakladni : public CBoExportZapisovace
{
public:
    // `hostSchematCssz`: the social security administration's schema host.
    explicit CBoExportZapisovaceZakladni(
        QString exportAdresar,
        QString hostSchematCssz = QString::fromLatin1(RegistryValues::kSchemaHostCSSZDefault))
        : m_exportAdresar(std::move(exportAdresar)), m_hostSchematCssz(std::move(hostSchematCssz))
    {
    }

    // The question whether exported 2009 record sheets become a batch; asked where the report
    // view offers it, none elsewhere.
    void SetOtazkaDavkyReldp(std::function<bool()> otazka)
    {
        m_otazkaDavkyReldp = std::move(otazka);
    }

    // The schema hosts of the salary-statistics documents (finance ministry, salary survey).
    void SetHostyStatistiky(QString mf, QString ispv)
    {
        m_hostMf = std::move(mf);
        m_hostIspv = std::move(ispv);
    }

    // Asks for the secret part of a bank medium's key for the day it is handed over; none
    // when the clerk cancelled. Without it such media are not written.
    void SetTajnaCast(std::function<std::optional<QString>(const COleDateTime&)> tajnaCast)
    {
        m_tajnaCast = std::move(tajnaCast);
    }

    // The question whether a spreadsheet or PDF file that exists already is replaced (Yes/No);
    // without it such a file is replaced.
    void SetOtazkaPrepsat(std::function<bool(const QString& otazka)> otazka)
    {
        m_otazkaPrepsat = std::move(otazka);
    }

    // The question about a user report's workbook that exists already ("Ano", "Ano všem",
    // "Ne", "Ne všem"); without it such a workbook is replaced.
    void SetOtazkaPrepsatSesit(std::function<int(const QString& otazka)> otazka)
    {
        m_otazkaSesit = std::move(otazka);
    }

    // Asks for the sequence number of a collecting medium's file (the medium's format 1):
    // the hand-over date shown, the number and whether it moves on changed in place.
    void SetPoradoveCisloSM(std::function<void(const QString&, int&, bool&)> dotaz)
    {
        m_poradoveCisloSM = std::move(dotaz);
    }

    // Shows a writer's message to the clerk (a pay-slip export without slips).
    void SetZpravaUzivateli(std::function<void(const QString&)> zprava)
    {
        m_zpravaUzivateli = std::move(zprava);
    }
    // Lists the values of a pay-slip export that did not fit their fields.
    void SetNahradyVL(std::function<void(const std::vector<std::pair<QString, QString>>&)> nahrady)
    {
        m_nahradyVL = std::move(nahrady);
    }

    // Makes the pay-slip export's own progress window.
    void SetPrubehVL(std::function<std::unique_ptr<CDaoProgress>()> prubeh)
    {
        m_prubehVL = std::move(prubeh);
    }

    // The quote text of the accounting media's quoted fields (the data set's setting).
    void SetUvozovkyUM(QString uvozovky) { m_uvozovkyUM = std::move(uvozovky); }

    std::unique_ptr<CBoExport> Vytvor(CBoExportDruh druh, quint16 kodLst, const CAoSestParam& param,
                                      CDBSestavy& data, CBoExportTxtInfo& info) override;

private:
    std::unique_ptr<CBoExport> vytvorZapisovac(CBoExportDruh druh, quint16 kodLst,
                                               const CAoSestParam& param, CDBSestavy& data,
                                               CBoExportTxtInfo& info);

    // The e-filing writers of the employer's annual tax statements.
    std::unique_ptr<CBoExport> VytvorDanove(CBoExportDruh druh, const CAoSestParam& param,
                                            CDBSestavy& data, CBoExportTxtInfo& info);

    // The tab-separated spreadsheets of the payroll reports.
    std::unique_ptr<CBoExport> VytvorTabulky(CBoExportDruh druh, const CAoSestParam& param,
                                             CDBSestavy& data, CBoExportTxtInfo& info);

    QString m_exportAdresar;
    QString m_hostSchematCssz;
    QString m_hostMf = QString::fromLatin1(RegistryValues::kSchemaHostMFDefault);
    QString m_hostIspv = QString::fromLatin1(RegistryValues::kSchemaHostISPVDefault);
    std::function<bool()> m_otazkaDavkyReldp;
    std::function<std::optional<QString>(const COleDateTime&)> m_tajnaCast;
    std::function<void(const QString&, int&, bool&)> m_poradoveCisloSM;
    std::function<void(const QString&)> m_zpravaUzivateli;
    std::function<void(const std::vector<std::pair<QString, QString>>&)> m_nahradyVL;
    std::function<std::unique_ptr<CDaoProgress>()> m_prubehVL;
    QString m_uvozovkyUM = QStringLiteral("\"");
    std::function<int(const QString&)> m_otazkaSesit;
    std::function<bool(const QString&)> m_otazkaPrepsat;
};
