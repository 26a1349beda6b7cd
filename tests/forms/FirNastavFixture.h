#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"

#include <QString>

// Access to the shown view and the guided-step flag, as the application answers them.
class FirNastavPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return m_pristup; }
    bool IsGuidedStep() const override { return m_krok; }
    int m_pristup = 0;
    bool m_krok = false;
};

// An open firm made by the data layer's own operations: its FIRMA row (data version 10.00,
// set-up stage 1, as a firm being set up has) and its new configuration row at March 2010
// (pay on the 10th of the following month, advance on the 25th, 20 days of leave), read into
// the period state as a login does.
class FirNastavTest : public DataServicesTest
{
protected:
    static constexpr qint32 kVerzeDat = 1000;

    void SetUp() override
    {
        DataServicesTest::SetUp();
        SetKontrolaPristup(&pristup);
        qint32 id = 0;
        Ulozit([&] {
            id = data.InsertFirma(QStringLiteral("Pila"), QStringLiteral("B 7"),
                                  (1 << 16) | kVerzeDat, 3);
        });
        ASSERT_EQ(id, kFirma);
        casovyStav.SetFirma(kFirma, 0);
        Ulozit([this] { data.InsertStavKonfig(kFirma, 3, 2010); });
        nacistKonfig();
    }
    void TearDown() override
    {
        SetKontrolaPristup(nullptr);
        DataServicesTest::TearDown();
    }

    void nacistKonfig() { ASSERT_EQ(data.LoadStavKonfig(kFirma, casovyStav), 1); }

    QString konfig(const QString& sloupce)
    {
        return Value(QStringLiteral("SELECT %1 FROM STAV_KONFIG WHERE firma_id = %2")
                         .arg(sloupce)
                         .arg(kFirma))
            .toString();
    }
    QString firma(const QString& sloupce)
    {
        return Value(QStringLiteral("SELECT %1 FROM FIRMA WHERE ffirma_id = %2")
                         .arg(sloupce)
                         .arg(kFirma))
            .toString();
    }
    qint32 verze() { return firma(QStringLiteral("verze")).toInt(); }

    FirNastavPristup pristup;
    StavProgramu casovyStav{&DataCelek(data)};
};
