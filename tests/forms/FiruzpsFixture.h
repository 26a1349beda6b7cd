#pragma once

#include "FirstatFixture.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavZps.h"

#include <QString>
#include <gtest/gtest.h>

// The firm of FirstatTest (working in March 2010) with the public holidays of 2005, 2008 and
// 2009 as the firm's calendar makes them; its quota years are made through the period state.
class FiruzpsTest : public FirstatTest
{
protected:
    void SetUp() override
    {
        FirstatTest::SetUp();
        Ulozit([] {
            for (int rok : {2005, 2008, 2009})
                CBoCasovyStav::ProgramovyStav()->GetKonfig().GenerujSvatkyRoku(rok, true);
        });
    }

    // One group of the year, January to December, with the minutes of all, disabled and
    // severely disabled employees (worked; holiday for all).
    void skupina(quint16 rok, qint32 pracDoba, qint32 odpracVse, qint32 odpracZps = 0,
                 qint32 odpracZtp = 0, qint32 dovolenaVse = 0)
    {
        Ulozit([&] {
            CAoStavZpsSum* radek =
                CBoCasovyStav::ProgramovyStav()->GetStavZps().ResetRok(true, rok, false);
            ASSERT_NE(radek, nullptr);
            CAoStavZpsSPD::Hodiny h;
            h.odprachod_ph = odpracVse;
            h.neodovhod_ph = dovolenaVse;
            h.odpraczps_ph = odpracZps;
            h.odpracztp_ph = odpracZtp;
            radek->SetItem(true, pracDoba, 1, 12, 0, 100, h, {});
            radek->SetHodiny(true, 1, 12, 0, 0, {}, {});
        });
    }

    QString ulozeno(quint16 rok, const QString& vyraz)
    {
        return Value(QStringLiteral("SELECT %1 FROM STAV_OZP WHERE rok = %2 AND stan_pdoba = 0")
                         .arg(vyraz)
                         .arg(rok))
            .toString();
    }
};
