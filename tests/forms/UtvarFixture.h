#pragma once

#include "common/CBoMzdaS.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DataServicesFixture.h"
#include "forms/CBoKUtvarWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

// A data set whose open firm works in March 2010, with users, countries and departments made
// through the data layer, the currency state and the department controller.
class UtvarTest : public DataServicesTest
{
protected:
    static constexpr quint16 kBrezen = 1003; // the period key of March 2010

    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = CAoObdobi(3, 2010);
        firma.aktualni = CAoObdobi(3, 2010);
        firma.vUziti = CAoObdobi(3, 2010);
        CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
        Ulozit([&] {
            valuty.AddValuta(1, QStringLiteral("CZK"), QStringLiteral("koruna"), true);
            valuty.AddValuta(2, QStringLiteral("EUR"), QStringLiteral("euro"), true);
            valuty.AddZeme(1, QStringLiteral("Česko"), {}, 1, true);
            valuty.AddZeme(2, QStringLiteral("Rakousko"), QStringLiteral("Vídeň"), 2, true);
        });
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

    // A department saved through the controller; its id.
    qint32 utvar(const QString& nazev, qint32 spravce, quint16 zeme = 1)
    {
        CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_nazev = nazev;
        wiz.m_uzivatel = spravce;
        wiz.m_zeme = zeme;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_id;
    }

    // The department assignment of an employee's month: `utvar` the department, `presun`
    // the department of a transfer (the same for none).
    void zarazeni(qint32 pracovnik, quint16 mesic, qint32 utvar, qint32 presun, quint16 informace)
    {
        Ulozit([&] {
            data.InsertDan(
                kFirma, pracovnik, mesic,
                CBoMzdaS(presun, utvar, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, 6100, 1));
        });
    }

    QString sloupce(qint32 id, const QString& vyraz)
    {
        return Value(QStringLiteral("SELECT %1 FROM UTVAR WHERE uutvar_id = %2").arg(vyraz).arg(id))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
};
