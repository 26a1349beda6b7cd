#pragma once

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"

// A data set whose open firm (workplace number 5) works in March 2010 and has its own
// organisation: company number 12345678, tax number CZ12345678, seat in Brno.
class OrgdataTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        casovyStav.SetFirmaTexty(QStringLiteral("Firma"), QString(), 5);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = CAoObdobi(3, 2010);
        firma.aktualni = CAoObdobi(3, 2010);
        firma.vUziti = CAoObdobi(3, 2010);
        firmaOrg = organizace(1, QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"),
                              QStringLiteral("12345678"), QStringLiteral("CZ12345678"));
    }

    // An organisation stored through the data layer, without address and bank connection.
    qint32 organizace(quint8 druh, const QString& nazev, const QString& misto,
                      const QString& ico = {}, const QString& dic = {}, const QString& zkratka = {})
    {
        const CAoOrganizace radek(druh, 0, QString(), zkratka, nazev, misto, ico, dic, 512);
        qint32 id = 0;
        Ulozit([&] {
            id = data.InsertOrganizace(kFirma, false, false, radek, 4608, CAoAdresa(),
                                       CAoBankSpojeni());
        });
        return id;
    }

    // One column expression of a stored row.
    QString sloupec(const QString& tabulka, const QString& vyraz, qint32 org)
    {
        return Value(QStringLiteral("SELECT %1 FROM %2 WHERE org_id = %3")
                         .arg(vyraz, tabulka)
                         .arg(org))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
    qint32 firmaOrg = 0;
};
