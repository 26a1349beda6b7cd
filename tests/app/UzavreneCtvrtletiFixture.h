#pragma once

// The firm "Pila" pays its three employees a monthly salary (code 1000): Absolon 20 000 in
// January, 22 000 in February and 24 000 in March, Bílý 15 000 and Černý 10 000 all quarter.
// Each month is computed, then paid out and closed with "Výplata vyúčtování..." from the menu,
// so that April is the month worked on and the first quarter of 2010 is closed.

#include "UrednikTest.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>

class UzavreneCtvrtletiFixture : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        const qint32 platy[3][3] = {
            {2000000, 2200000, 2400000}, {1500000, 1500000, 1500000}, {1000000, 1000000, 1000000}};
        for (int mesic = 0; mesic < 3; ++mesic) {
            ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(),
                      CAoObdobi(quint8(mesic + 1), 2010));
            for (int i = 0; i < m_pracovnici.size(); ++i)
                ASSERT_NO_FATAL_FAILURE(zadatPlat(m_pracovnici[i], platy[i][mesic]));
            ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
            ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        }
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2010));
    }

    // The employee's salary of the month worked on set to `sazba` (hundredths), the month
    // computed and stored.
    void zadatPlat(qint32 pracovnik, qint32 sazba)
    {
        CBoMzdyStroj& s = stroj();
        if (s.IsOtevren())
            s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(pracovnik), 0);
        CBoPomerMes* mes = s.GetPracMes()->FindPomer(1);
        ASSERT_NE(mes, nullptr);
        CBoMzdaS* plat = nullptr;
        for (CBoMzdaS& m : mes->m_mzdy)
            if (m.kod == 1000 && m.odkud == 0)
                plat = &m;
        if (plat) {
            plat->sazba = sazba;
        } else {
            CBoMzdaS novy;
            novy.kod = 1000;
            novy.cislo = 1;
            novy.sazba = sazba;
            mes->AddPolozka(novy);
        }
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
};
