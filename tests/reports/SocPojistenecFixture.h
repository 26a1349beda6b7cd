#pragma once

// Employees of the March 2010 firm with an office of social insurance in their assignment
// item, entered, computed and stored through the payroll engine.

#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

struct SocPojistenec
{
    const char* prijmeni;
    const char* rodneCislo;
    qint32 mzda;
    qint32 sprava;
    // The start of work and of sickness insurance; empty for 1 January 2005.
    COleDateTime zacatek = InitDatumNull();
    // The ten-character number of the assignment item; null for the birth number.
    const char* cisloSoc = nullptr;
    qint32 pojistovna = 111;
    // A second relation with this monthly wage; 0 for none.
    qint32 mzda2 = 0;
};

class SocPojistenecFixture : public VyplatniceFixture
{
protected:
    // The employee's March entered with the office and the birth number of the assignment
    // item, computed and stored through the engine.
    qint32 pojistenec(const SocPojistenec& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        const COleDateTime zacatek =
            z.zacatek.GetStatus() == COleDateTime::valid ? z.zacatek : InitDatum(2005, 1, 1);
        s.m_pomery.clear();
        for (quint16 cislo = 1; cislo <= (z.mzda2 != 0 ? 2 : 1); ++cislo) {
            CAoPracPomerS pomer(cislo);
            pomer.praczac = zacatek;
            pomer.SetNemPojZac(zacatek);
            pomer.SetZdrPojZac(zacatek);
            s.m_pomery.push_back(pomer);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (quint16 cislo = 1; cislo <= s.m_pomery.size(); ++cislo) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, (cislo == 1 ? z.mzda : z.mzda2) * 100));
            mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        EXPECT_TRUE(s.SetZdravPoj(z.pojistovna, QString::fromUtf8(z.rodneCislo), false, false));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(
            QString::fromUtf8(z.cisloSoc ? z.cisloSoc : z.rodneCislo), z.sprava));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.AddDanRokVlastni(2010, true);
        s.GetDanRok(2010)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        EXPECT_EQ(s.OpenPracovnik(id), 0);
        EXPECT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }
};
