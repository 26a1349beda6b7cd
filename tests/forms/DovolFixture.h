#pragma once

#include "PracovFixture.h"
#include "common/CAoPracPomerS.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "support/KontextTestu.h"

// The firm of PracovTest (January 2010, the first month of its data) with a new employee and
// one relation from 1 January 2010, both entered through their own controllers and left open
// in the payroll engine.
class DovolTest : public PracovTest
{
protected:
    void SetUp() override
    {
        PracovTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(zadatPracovnici());

        CBoKXPomerWiz p(nullptr, 0, ParamKontextu(casovyStav));
        p.NovyPomer(stroj());
        p.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
        p.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
        p.m_cinnostPoj = 1;
        p.m_cinnostPoj09 = 1;
        ASSERT_EQ(p.Validate(0), 0);
        ASSERT_EQ(p.Save(0), 0);
        ASSERT_NE(pomer(), nullptr);
    }

    CAoPracPomerS* pomer() { return stroj().GetPomer(1); }

    // Saves the open employee and opens it again from the database.
    void ulozitAOtevrit()
    {
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        ASSERT_NE(pomer(), nullptr);
    }

    // A row of the holiday account of 2009 as a clerk entered it a year ago; counts in half
    // days.
    void radek2009()
    {
        CAoPomerDovRok& r = pomer()->GetDovRok(2009);
        r.uzavreno = 0;
        r.dvanact = 103;              // 3 twelfths, reduction recalculations closed
        r.ddvanact = 107;             // 7 twelfths of the additional leave, closed as well
        r.flg_dovolena = 0x20 | 0x02; // a bit the correction does not show, no reduction
        r.uvsmrok = 500;
        r.letosni = 40;
        r.letuvaz = 40;
        r.letzakl = 40;
        r.dletuvaz = 10;
        r.lonska = 6;
        r.jina = 2;
        r.vycerpzuctov = 20;
        r.l_lonspreved = 4;
        r.l_lonsuznana = 8;
        r.pdovzac = COleDateTime(2009, 1, 1, 0, 0, 0);
        r.pdovkon = COleDateTime(2009, 12, 31, 0, 0, 0);
    }
};
