#pragma once

// A firm whose months from December 2008 to January 2010 the program itself computed and
// closed: employees of two social security offices, insured with a health insurer, stored in
// December 2008 and carried from month to month by the month-closing job. A derived fixture
// adds employees of its own and enters the events of a month (a start, a sickness, a change of
// insurer) in that month before it is closed, as the clerk does.
//
// The employees of every such firm (relation since 2005, eight hours a day, monthly wage, no
// other item, insured with the general insurer 111):
//   Adam   20 000 Kč, office 50;  Bílá 15 000 Kč, office 60;  Černý 30 000 Kč, office 60;
//   Dvořák 20 000 Kč, office 50, whose relation ends on 30 June 2009.

#include "TichyPrubeh.h"
#include "VyplatniceFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"
#include "reports/CBoZdrojeTovarna.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

class PojistenciLetFixture : public VyplatniceFixture
{
protected:
    static constexpr qint32 kUradPraha = 50;
    static constexpr qint32 kUradKladno = 60;
    static constexpr qint32 kZpVseobecna = 111;
    static constexpr qint32 kZpOborova = 207;

    struct Pojistenec
    {
        const char* prijmeni = "";
        const char* rodneCislo = "";
        qint32 mzda = 20000;
        qint32 sprava = kUradPraha;
        COleDateTime konec = InitDatumNull();
        // The start of work and of both insurances; empty for 1 January 2005.
        COleDateTime zacatek = InitDatumNull();
        qint32 pojistovna = kZpVseobecna;
        quint8 pohlavi = 1;
        // The citizenship's code of the firm's code list; 0 for a Czech.
        qint16 obcan = 0;
        // Insured with the health insurer as a foreigner under his own number.
        const char* cisloCizince = nullptr;
        const char* jmeno = "Jan";
    };

    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto) VALUES "
            "(1, 50, 3, 'OSSZ Praha-západ', 'PZ', 'Praha-západ'), "
            "(1, 60, 3, 'OSSZ Kladno', 'KL', 'Kladno')");
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, ico_kod) VALUES "
            "(1, 111, 2, 'Všeobecná', '111'), (1, 207, 2, 'Oborová', '207')");
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 12, 2008, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(12, 2008));
        ASSERT_NO_FATAL_FAILURE(zalozit());
        // December 2008 to January 2010, each month's events entered before it is closed.
        for (int i = 0; i < 13 && !HasFatalFailure(); ++i) {
            ASSERT_NO_FATAL_FAILURE(
                udalostiMesice(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi()));
            uzavrit();
        }
    }

    // The employees of December 2008.
    virtual void zalozit()
    {
        pojistenec({"Adam", "8001011234", 20000, kUradPraha});
        Pojistenec bila{"Bílá", "8551021235", 15000, kUradKladno};
        bila.pohlavi = 2;
        pojistenec(bila);
        pojistenec({"Černý", "7003031236", 30000, kUradKladno});
        pojistenec({"Dvořák", "6904041237", 20000, kUradPraha, InitDatum(2009, 6, 30)});
    }

    // What the clerk enters in the current month `obdobi` before it is closed.
    virtual void udalostiMesice(const CAoObdobi& obdobi) { Q_UNUSED(obdobi); }

    // The employee's current month entered with his office and insurer, stored and computed;
    // the wage, the working time and the assignment items are carried into the following
    // months.
    qint32 pojistenec(const Pojistenec& z)
    {
        const CAoObdobi obdobi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QString::fromUtf8(z.jmeno);
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.pohlavi = z.pohlavi;
        s.m_pracovnik.obcan_kod = z.obcan;
        CAoPracPomerS pomer(1);
        pomer.praczac =
            z.zacatek.GetStatus() == COleDateTime::valid ? z.zacatek : InitDatum(2005, 1, 1);
        pomer.prackon = z.konec;
        pomer.SetNemPojZac(pomer.praczac);
        pomer.SetZdrPojZac(pomer.praczac);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, z.mzda * 100, kTrvala));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200 | kTrvala));
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar, kTrvala));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0, 0, kTrvala));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(QString(), z.sprava));
        EXPECT_TRUE(s.SetZdravPoj(z.pojistovna,
                                  QString::fromUtf8(z.cisloCizince ? z.cisloCizince : z.rodneCislo),
                                  z.cisloCizince != nullptr, false));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.AddDanRokVlastni(obdobi.rok, true);
        s.GetDanRok(obdobi.rok)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        m_jmena[z.prijmeni] = id;
        return id;
    }

    // The id of the employee of that surname.
    qint32 id(const char* prijmeni) const { return m_jmena.at(prijmeni); }

    // The month-closing job settles the current month and moves the firm to the next one.
    void uzavrit()
    {
        CAoObdobi dalsi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
        dalsi.Next();
        TichyPrubeh prubeh;
        m_stav->RunVyuctovani(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), prubeh,
                              InitDatum(dalsi.GetRok(), dalsi.GetMesic(), 12));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), dalsi);
    }

    // A run of the report over every employee in `obdobi`, which the clerk selected as the past
    // period (the current one, January 2010, needs no selection); the sources of `tovarna`
    // when given, else the program's; `vyberMesice` the employee month the run asks for (0 the
    // month with what later months changed in it, 1 the month as stored, as the program runs);
    // `prubeh` the progress window whose Storno the clerk may press.
    void spustitV(quint16 kodLst, const CAoObdobi& obdobi, CBoZdrojeTovarna* tovarna = nullptr,
                  qint32 vyberMesice = 0, CBoPrubehSeZrusenim* prubeh = nullptr)
    {
        m_stav->SelectMinuleObdobi(
            obdobi.IsEqual(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi()) ? CAoObdobi()
                                                                                 : obdobi);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        if (tovarna)
            beh.SetTovarna(*tovarna);
        beh.SetPrubeh(prubeh);
        beh.AddZdroj(kodLst);
        beh.RunForVyber(obdobi, m_ids, vyberMesice, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    std::map<std::string, qint32> m_jmena;
};
