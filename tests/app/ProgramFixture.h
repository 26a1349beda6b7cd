#pragma once

#include "LoginFormTestSupport.h"
#include "app/CAoZulRegData.h"
#include "app/CBoZulSprava.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpasStringCipher.h"
#include "app/DataSetFolder.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/DaoTestSupport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/SettingsStore.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A program run on data sets in a temporary folder with its own settings; the database errors
// reported meanwhile fail the test. The program's messages and questions are recorded, the
// questions answered with `m_odpoved`.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
    }

    void TearDown() override
    {
        m_instance.reset();
        m_clerk.reset();
        for (const CDaoErrorReport& chyba : m_handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    // A registered data set with one firm processing March 2009 whose head "Vedoucí" has the
    // password "tajne"; the data set stores `ulozeneHeslo` (ciphered) for the login.
    qint32 zalozitFirmu(const QString& ulozeneHeslo)
    {
        const QString dataSet = QStringLiteral("DATA_START");
        EXPECT_EQ(DataSetFolder::ensureExists(dataSet), QString());
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(dataSet);
        reg.SetDatabaseName(DataSetFolder::databasePath(dataSet));
        reg.SetDatabaseExclusive(0);
        platform::SettingsStore stroj(platform::SettingsScope::Machine);
        const CZulpasStringCipher sifra(
            CZulpasStringCipher::LoadPassPhrase(stroj, CZulpas40Doc::GetProfileKey()));
        reg.SetDatabasePsw(sifra.EncryptString(ulozeneHeslo));
        EXPECT_TRUE(reg.Save(true));

        CAoZulRegData nactena(QStringLiteral("ZULPAS"));
        nactena.SetDataNazev(dataSet);
        EXPECT_TRUE(nactena.Load());
        CDaoZulpasDataVlastnik celek = VytvorZulpasData();
        CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
        data.SetSettings(&nactena);
        EXPECT_EQ(ReopenDatabase(&DataCelek(data), false), 1);
        qint32 firma = 0;
        {
            StavProgramu stav(&DataCelek(data));
            stav.ResetBezFirmy();
            CBoZulSprava sprava(data, stav);
            EXPECT_EQ(
                sprava.NovaFirma(QStringLiteral("Pekárna"), QStringLiteral("C 1"), 1000, 1, firma),
                0);
            data.InsertStavKonfig(firma, 3, 2009);
            CDaoZulpasDataPrihlaseni::NovyUzivatel vedouci;
            vedouci.firma = firma;
            vedouci.jmeno = QStringLiteral("Vedoucí");
            vedouci.funkce = 6;
            qint32 uzivatel = 0;
            EXPECT_EQ(sprava.NovyUzivatel(vedouci, uzivatel), 0);
            // The head has chosen a password at a first login.
            data.SetUzivatelHeslo(firma, uzivatel,
                                  CBoHesloUzivatele::Vytvorit(QStringLiteral("tajne")));
        }
        data.CloseDatabase();
        data.Close();
        return firma;
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    std::unique_ptr<CZulpas40Instance> m_instance;
    std::unique_ptr<LoginFormClerk> m_clerk;
    QStringList m_zpravy;
    QStringList m_otazky;
    bool m_odpoved = true;
};
