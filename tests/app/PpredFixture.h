#pragma once

#include "app/CBoKPpredWiz.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/PracovFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

// The firm "Pila" with its head logged in and owning "Útvar1", an employee of "Útvar1" open in
// the engine, and two further clerks: "Marie" (password "Heslo-2") owning "Útvar2", and "Petr"
// without a department. A user without the clerk's bit is never offered.
class PpredWizTest : public PracovTest
{
protected:
    void SetUp() override
    {
        PracovTest::SetUp();
        marie = uzivatel(QStringLiteral("Marie"), 0x02, QStringLiteral("Heslo-2"));
        petr = uzivatel(QStringLiteral("Petr"), 0x02, QStringLiteral("petr"));
        uzivatel(QStringLiteral("Host"), 0x00, QStringLiteral("host"));
        CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_nazev = QStringLiteral("Útvar2");
        wiz.m_uzivatel = marie;
        wiz.m_zeme = 1;
        ASSERT_EQ(wiz.Validate(0), 0);
        ASSERT_EQ(wiz.Save(0), 0);
        utvar2 = wiz.m_id;
        ASSERT_NE(utvar2, 0);

        stroj().NovyPracovnik();
        CBoKPracovWiz p(nullptr, 0, ParamKontextu(casovyStav));
        p.ClearForNew();
        p.m_rodneCislo = QStringLiteral("8555120002");
        p.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
        p.m_pohlavi = 2;
        p.m_osobniCislo = QStringLiteral("101");
        p.m_rodnePrijmeni = QStringLiteral("Nováková");
        p.m_prijmeni = QStringLiteral("Nováková");
        p.m_jmeno = QStringLiteral("Jana");
        p.m_utvar = utvar;
        ASSERT_EQ(p.Validate(0), 0);
        ASSERT_EQ(p.Save(0), 0);
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        pracovnik = stroj().GetPracovnikId();
    }

    qint32 uzivatel(const QString& jmeno, quint8 funkce, const QString& heslo)
    {
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.bezSestav = true;
        novy.firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
        novy.jmeno = jmeno;
        novy.funkce = funkce;
        novy.heslo = CBoHesloUzivatele::Vytvorit(heslo);
        const qint32 id = data.InsertUzivatel(novy);
        EXPECT_NE(id, 0);
        return id;
    }

    // The form's four lists, filled as the window fills them.
    void pripravit(CBoKPpredWiz& w)
    {
        w.SetOkno(&okno);
        for (const int id : {CBoKPpredWiz::kIdPredavajici, CBoKPpredWiz::kIdUtvar,
                             CBoKPpredWiz::kIdPrebirajici, CBoKPpredWiz::kIdCilUtvar})
            EXPECT_EQ(w.SetupControl(&okno, id, 53), 1) << id;
    }

    // The clerk picks the receiving clerk in the list.
    void vybrat(CBoKPpredWiz& w, qint32 kdo)
    {
        CAoKontrolaPrvek& seznam = *okno.FindPrvek(CBoKPpredWiz::kIdPrebirajici);
        seznam.m_nIndex = qint32(seznam.m_data.indexOf(kdo));
        ASSERT_GE(seznam.m_nIndex, 0);
        w.OnPrebirajici(CAoKontrolaData::kSmerSave, seznam, 53, &w.m_prebirajici);
        w.SetupControl(&okno, CBoKPpredWiz::kIdCilUtvar, 53);
    }

    CAoKontrolaPrvek& cil() { return *okno.FindPrvek(CBoKPpredWiz::kIdCilUtvar); }

    // "Útvar3" of "Marie", a department of settlement group 1; its id, 0 when it is refused.
    qint32 utvarSkupiny1()
    {
        CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_nazev = QStringLiteral("Útvar3");
        wiz.m_uzivatel = marie;
        wiz.m_zeme = 1;
        wiz.m_vyuctGr = 1;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_id;
    }

    void vytvoritOkno()
    {
        for (const int id : {CBoKPpredWiz::kIdPredavajici, CBoKPpredWiz::kIdUtvar,
                             CBoKPpredWiz::kIdPrebirajici, CBoKPpredWiz::kIdCilUtvar})
            okno.AddPrvek(id);
    }

    CAoKontrolaOkno okno;
    qint32 marie = 0;
    qint32 petr = 0;
    qint32 utvar2 = 0;
    qint32 pracovnik = 0;
};
