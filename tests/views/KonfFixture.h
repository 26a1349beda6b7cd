#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

// An open firm with the built-in user code lists written by the data layer, its users made by
// the data layer and a folder for exchange files.
class KonfTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        data.LoadUzivCiselniky(kFirma);
        data.InitUzivCiselniky();
        data.ReloadUzivCiselniky(kFirma);
        // Nobody logged in, as in a data set without users, until a test logs one in.
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel({});
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(CBoUzivatel::kBezPrihlaseni);
        ASSERT_TRUE(slozka.isValid());
    }

    qint32 uzivatel(const QString& jmeno, quint8 funkce)
    {
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.bezSestav = true;
        novy.firma = kFirma;
        novy.jmeno = jmeno;
        novy.funkce = funkce;
        const qint32 id = data.InsertUzivatel(novy);
        EXPECT_NE(id, 0);
        return id;
    }

    // The logged-in user of the period state.
    void prihlasit(qint32 id, quint8 funkce)
    {
        CBoUzivatelHodnoty hodnoty;
        hodnoty.uuzivatel_id = id;
        hodnoty.uzivfunkce = funkce;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(hodnoty);
    }

    int prava(qint32 id)
    {
        return Value(QStringLiteral("SELECT uzivfunkce FROM UZIVATEL WHERE uuzivatel_id = %1")
                         .arg(id))
            .toInt();
    }

    QString soubor(const QString& nazev, const QByteArray& obsah)
    {
        const QString cesta = slozka.filePath(nazev);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }

    StavProgramu casovyStav{&DataCelek(data)};
    TempFolder slozka;
};
