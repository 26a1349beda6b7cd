#pragma once

#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CBoKStrcinzakWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

// A data set whose open firm works in March 2010, with divisions, facility kinds, accounts and
// categories made through the data layer and the category controller.
class StrcinzakTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = CAoObdobi(3, 2010);
        // The data services take the period in use from the data set's own period state.
        firma.aktualni = CAoObdobi(3, 2010);
        firma.vUziti = CAoObdobi(3, 2010);
    }

    qint32 divize(const QString& nazev, const COleDateTime& platiDo = InitDatumNull())
    {
        CDaoDivizeHodnoty hodnoty;
        hodnoty.diviznazev = nazev;
        hodnoty.platnost_do = platiDo;
        qint32 id = 0;
        Ulozit([&] { id = data.InsertDivizeStred(true, kFirma, hodnoty); });
        return id;
    }

    // A category saved through the controller; its id.
    qint32 kategorie(quint8 druh, const QString& nazev, qint32 divizeId = 0)
    {
        CBoKStrcinzakWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.NovyDruh(druh);
        wiz.m_nazev = nazev;
        wiz.m_divize = divizeId;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_id;
    }

    QString sloupce(qint32 id, const QString& vyraz)
    {
        return Value(QStringLiteral("SELECT %1 FROM STRED_CINZAK WHERE strcinzak_id = %2")
                         .arg(vyraz)
                         .arg(id))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
};
