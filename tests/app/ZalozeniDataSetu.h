#pragma once

#include "app/CAoZulRegData.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasStringCipher.h"
#include "app/DataSetFolder.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKSocpojWiz.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/SettingsStore.h"
#include "support/StavProgramu.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>

// The data set "DATA_START" registered with the database password "tajne" and opened (the
// settings and data folders come from the environment); `naplnit` fills it in the program's
// time state with no firm chosen, after which the state goes back to its firm and the
// database is closed. Call it under ASSERT_NO_FATAL_FAILURE.
inline void
ZalozitDataSet(const std::function<void(CDaoZulpasDataPrihlaseni&, CBoCasovyStav&)>& naplnit)
{
    const QString dataSet = QStringLiteral("DATA_START");
    ASSERT_EQ(DataSetFolder::ensureExists(dataSet), QString());
    CAoZulRegData reg(QStringLiteral("ZULPAS"));
    reg.SetDataNazev(dataSet);
    reg.SetDatabaseName(DataSetFolder::databasePath(dataSet));
    reg.SetDatabaseExclusive(0);
    platform::SettingsStore stroj(platform::SettingsScope::Machine);
    const CZulpasStringCipher sifra(
        CZulpasStringCipher::LoadPassPhrase(stroj, CZulpas40Doc::GetProfileKey()));
    reg.SetDatabasePsw(sifra.EncryptString(QStringLiteral("tajne")));
    ASSERT_TRUE(reg.Save(true));

    CAoZulRegData nactena(QStringLiteral("ZULPAS"));
    nactena.SetDataNazev(dataSet);
    ASSERT_TRUE(nactena.Load());
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    data.SetSettings(&nactena);
    ASSERT_EQ(ReopenDatabase(&DataCelek(data), false), 1);
    {
        StavProgramu stav(&DataCelek(data));
        stav.ResetBezFirmy();
        ASSERT_NO_FATAL_FAILURE(naplnit(data, stav));
        stav.ResetFirma();
    }
    data.CloseDatabase();
    data.Close();
}

// The firm "Pila" (January of the year, 2010 unless given) made by the new-firm set-up, now the
// chosen one; its id.
inline void ZalozitPilu(qint32& firma, int rok = 2010)
{
    InitNovaFirma(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()), QStringLiteral("12345678"),
                  QStringLiteral("Pila"), QStringLiteral("Brno"), QStringLiteral("C 1234"), 0, 1, 1,
                  rok, 1, rok);
    firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    ASSERT_NE(firma, 0);
}

// The head "Vedoucí" of the firm has chosen the password "tajne" at a first login; his id.
inline void NastavitHesloVedouciho(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32& vedouci)
{
    QString jmeno = QStringLiteral("Vedoucí");
    vedouci = data.FindUzivatelIdByName(firma, jmeno);
    ASSERT_GT(vedouci, 0);
    data.SetUzivatelHeslo(firma, vedouci, CBoHesloUzivatele::Vytvorit(QStringLiteral("tajne")));
}

// An organisation of the firm with its address stored in one transaction; its id.
inline qint32 ZalozitOrganizaci(CDaoZulpasDataPrihlaseni& data, qint32 firma,
                                const CAoOrganizace& o, const CAoAdresa& a)
{
    CDaoTransScopeGuard zapis(data.GetTransScope());
    const qint32 id = data.InsertOrganizace(firma, true, false, o, 0, a, {});
    zapis.Commit();
    return id;
}

// The general health insurer, code 111, with its account at the savings bank, known to the
// firm; its id.
inline qint32 ZalozitVzp(CDaoZulpasDataPrihlaseni& data, qint32 firma)
{
    CAoOrganizace o;
    o.druh = 2;
    o.ico_kod = QStringLiteral("111");
    o.nazev = QStringLiteral("Všeobecná zdravotní pojišťovna");
    o.zkratka = QStringLiteral("VZP");
    o.misto = QStringLiteral("Praha");
    CAoAdresa a;
    a.obec = QStringLiteral("Praha");
    a.cisdom_hod = 1;
    CAoBankSpojeni b;
    b.ucet = QStringLiteral("19-2000145399");
    b.ustav = QStringLiteral("0800");
    CDaoTransScopeGuard zapis(data.GetTransScope());
    const qint32 id = data.InsertOrganizace(firma, true, true, o, 0, a, b);
    zapis.Commit();
    return id;
}

// The district social security office of Brno, number 713, known to the firm; its id.
inline qint32 ZalozitOsszBrno(CDaoZulpasDataPrihlaseni& data, qint32 firma)
{
    CAoOrganizace o;
    o.druh = CBoKSocpojWiz::kDruhSprava;
    o.ico_kod = QStringLiteral("713");
    o.nazev = QStringLiteral("OSSZ Brno-město");
    o.misto = QStringLiteral("Brno");
    CAoAdresa a;
    a.obec = QStringLiteral("Brno");
    a.ulice = QStringLiteral("Veveří");
    a.cisdom_hod = 5;
    a.psc = QStringLiteral("60200");
    return ZalozitOrganizaci(data, firma, o, a);
}
