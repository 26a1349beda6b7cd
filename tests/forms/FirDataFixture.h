#pragma once

#include "common/AdresarProgramu.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/IFirmaDokument.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/CodePage.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QStringList>

// The document as the firm form sees it: the step code of the sequence and what was asked.
class FirDataDokument : public IFirmaDokument
{
public:
    bool IsStepSequenceEnded() const override { return krok == 'd' || krok == 'e'; }
    char AdvanceStep() override
    {
        const char predchozi = krok;
        if (krok >= 'P' && krok < 'X')
            krok = char(krok + 1);
        else if (krok == 'X')
            krok = 'e';
        return predchozi;
    }
    void NotifyFirmaChanged() override { ++zmenyFirmy; }
    void ImportDatFirmy(const QString& cesta) override { importy.append(cesta); }
    void ResetReportData() override { ++pripojeni; }
    void PrihlasitZnovu() override { ++prihlaseni; }

    char krok = 'e';
    int zmenyFirmy = 0;
    QStringList importy;
    int pripojeni = 0;
    int prihlaseni = 0;
};

class FirDataPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return krok; }
    bool krok = false;
};

// A data set without an open firm; the program directory is a folder of the test's own, where
// a demo-firm file may be put.
class FirDataTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(0, 0);
        SetFirmaDokument(&dokument);
        SetKontrolaPristup(&pristup);
        SetAdresarProgramu(program.path());
    }
    void TearDown() override
    {
        SetAdresarProgramu(QString());
        SetKontrolaPristup(nullptr);
        SetFirmaDokument(nullptr);
        DataServicesTest::TearDown();
    }

    // The guided sequence of a new firm at its first step.
    void novaFirmaVKroku()
    {
        dokument.krok = 'P';
        pristup.krok = true;
    }

    // The demo-firm file, written in the code page of the program's text files.
    void demo(const QString& obsah)
    {
        QFile soubor(program.file(QStringLiteral("FIRMDEMO.TXT")));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(platform::encode(obsah, platform::CodePage::Windows1250));
    }

    QString firma(const QString& vyraz)
    {
        return Value(QStringLiteral("SELECT %1 FROM FIRMA WHERE ffirma_id = %2")
                         .arg(vyraz)
                         .arg(CBoCasovyStav::ProgramovyStav()->GetFirmaId()))
            .toString();
    }
    QString konfig(const QString& vyraz)
    {
        return Value(QStringLiteral("SELECT %1 FROM STAV_KONFIG WHERE firma_id = %2")
                         .arg(vyraz)
                         .arg(CBoCasovyStav::ProgramovyStav()->GetFirmaId()))
            .toString();
    }
    QString organizace(const QString& tabulka, const QString& vyraz)
    {
        return Value(QStringLiteral("SELECT %1 FROM %2 t WHERE t.org_id = (SELECT org_id FROM "
                                    "ORGANIZACE WHERE firma_id = %3 AND druh = 1)")
                         .arg(vyraz, tabulka)
                         .arg(CBoCasovyStav::ProgramovyStav()->GetFirmaId()))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
    FirDataDokument dokument;
    FirDataPristup pristup;
    TempFolder program;
};
