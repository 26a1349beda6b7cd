#pragma once

#include "PracovFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoRodinaS.h"
#include "common/MesicniPriznaky.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKProhlaseniWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "support/KontextTestu.h"

#include <array>
#include <gtest/gtest.h>

// Month values January to December.
using Mesice = std::array<int, 12>;

inline Mesice mesice(qint32 maska)
{
    Mesice m{};
    for (int i = 1; i <= 12; ++i)
        m[i - 1] = GetMesicniPriznak(maska, i);
    return m;
}

// The firm of PracovTest with April 2010 as the current period and a new employee with one
// relation from 1 April 2010, left open in the payroll engine.
class ProhlaseniTest : public PracovTest
{
protected:
    void SetUp() override
    {
        PracovTest::SetUp();
        casovyStav.SetKonfigObdobi(1, 2010, 1, 2010, 4, 2010, 0, 0, 0, 0, 0, 0);
        ASSERT_NO_FATAL_FAILURE(zadatPracovnici());
        CBoKXPomerWiz p(nullptr, 0, ParamKontextu(casovyStav));
        p.NovyPomer(stroj());
        p.m_zacatek = COleDateTime(2010, 4, 1, 0, 0, 0);
        p.m_zpracovaniOd = COleDateTime(2010, 4, 1, 0, 0, 0);
        p.m_cinnostPoj = 1;
        p.m_cinnostPoj09 = 1;
        ASSERT_EQ(p.Validate(0), 0);
        ASSERT_EQ(p.Save(0), 0);
    }

    CAoDanRok* rok2010() { return stroj().GetDanRok(2010); }
    CAoProhlaseniPolozka* prohlaseni() { return rok2010()->FindPolozkaKod2(1, 0); }

    // The declaration of the year as the form loads it.
    void nacist(CBoKProhlaseniWiz& w)
    {
        stroj().AddDanRokVlastni(2010, true);
        w.LoadRok(stroj(), stroj().FindDanRokPos(2010));
        w.AfterLoad();
    }

    // The clerk ticks or unticks a check box of the form.
    static void zaskrtnout(CBoKProhlaseniWiz& w, int radek, bool ano,
                           int (CBoKProhlaseniWiz::*zpetne)(int, CAoKontrolaPrvek&, int,
                                                            const KontrolaPole&))
    {
        CAoKontrolaPrvek prvek(3038);
        prvek.m_nIndex = ano ? 1 : 0;
        (w.*zpetne)(CAoKontrolaData::kSmerSave, prvek, 80, KontrolaPole(&w.m_anHodnota[radek]));
    }

    quint16 dite(const QString& jmeno)
    {
        CAoRodinaS clen;
        clen.pomer = CAoRodinaS::kDite;
        clen.prijmeni_nazev = QStringLiteral("Novák");
        clen.jmeno = jmeno;
        clen.datum_narozeni = COleDateTime(2005, 6, 1, 0, 0, 0);
        return stroj().AddRodina(clen)->cislo_prisl;
    }
};
