#pragma once

// The firm "Pila" of three employees, each on 20 000 a month from January 2010 with a
// forty-hour week (SocPojFormulareFixture), whose January to March the clerk closes with the
// month-closing wizard of the running program; the firm then works in April 2010. A test may
// start the firm in another year and close another number of months.

#include "SocPojFormulareFixture.h"
#include "UrednikRuce.h"
#include "common/CAoObdobi.h"
#include "forms/CBoKXPomerWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class UzavreneMesiceFixture : public SocPojFormulareFixture
{
protected:
    UzavreneMesiceFixture() : SocPojFormulareFixture(2010) {}
    // The firm and its relations from January of `rok`, its first `mesicu` months closed.
    UzavreneMesiceFixture(int rok, int mesicu) : SocPojFormulareFixture(rok), m_mesicu(mesicu) {}

    void SetUp() override
    {
        SocPojFormulareFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(upravitLeden());
        for (int i = 0; i < m_mesicu; ++i) {
            ASSERT_NO_FATAL_FAILURE(
                predUzavrenim(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi()));
            ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1) << i;
        }
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(),
                  CAoObdobi(1, quint16(m_rok)).GetPlusMesice(m_mesicu));
    }

    // What a test changes in the January of the employees before the months are closed;
    // nothing here.
    virtual void upravitLeden() {}
    // What a test enters in the month in use `mesic` just before it is closed; nothing here.
    virtual void predUzavrenim(const CAoObdobi& mesic) { Q_UNUSED(mesic); }

    // Opens Adam Absolon and ends his relation on `konec` as the relation form stores it; he
    // stays open for what the test enters next, then `ulozit` computes and stores his month.
    void ukoncitPomer(const COleDateTime& konec)
    {
        CBoMzdyStroj& s = stroj();
        if (s.IsOtevren())
            s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
        CBoKXPomerWiz pomer(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        ASSERT_EQ(pomer.LoadPomer(s, &s.m_pomery.front()), 0);
        pomer.m_konec = konec;
        ASSERT_EQ(pomer.Validate(0), 0);
        ASSERT_EQ(pomer.Save(0), 0);
    }
    void ulozit()
    {
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    static void obsahuje(const QString& strana, const QStringList& texty)
    {
        for (const QString& t : texty)
            EXPECT_TRUE(strana.contains(t)) << t.toStdString() << "\n" << strana.toStdString();
    }

    int m_mesicu = 3;
};
