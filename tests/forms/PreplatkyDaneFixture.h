#pragma once

// A firm processing March 2009 with data from January 2009 and one employee made through the
// payroll engine's own save; its stored months January and February hold tax and insurance
// items. January was settled at a first settlement (the employee with it), February at the
// pay date. The tax state of January holds the rows of the tax office 77, the social-security
// office 78 and the health insurer 79, in hundredths; the month's items count whole crowns.

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/TestProgress.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/StavTabulky.h"

class PreplatkyDaneTest : public PeriodStateTest
{
protected:
    static constexpr qint32 kFinUrad = 77;
    static constexpr qint32 kSprava = 78;
    static constexpr qint32 kPojistovna = 79;
    static constexpr qint32 kUtvar = 5;

    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Pekárna')");
        sql("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, uzivatel_id, personal_id,"
            " prohlizet_id, omezproh_id, referzp_id) VALUES (1, 5, 'Výroba', 0, 0, 0, 0, 0)");
        sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, "
            "informace, proczivnakl_norm, proczivnakl_sml) VALUES "
            "(1, 901, NULL, '2009-02-05', '2009-02-12', 0, 0, 0, 0), "
            "(1, 902, NULL, NULL, '2009-03-12', 0, 0, 0, 0), "
            "(1, 903, NULL, NULL, NULL, 0, 0, 0, 0)");
        danRadek(901, kFinUrad, 4, -2000, -20, -30, -40, -500);
        danRadek(901, kSprava, 3, 0, 0, 0, 0, -2000);
        danRadek(901, kPojistovna, 2, 0, 0, 0, 0, -1000);
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Pekárna"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad = kFinUrad;
        m_pracovnik = novyPracovnik();
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        PeriodStateTest::TearDown();
    }

    // An office's row of the month with its overpayments in crowns, stored in hundredths as
    // the tax state keeps them.
    void danRadek(quint16 mesic, qint32 urad, quint8 druh, qint32 slv, qint32 dan, qint32 rok,
                  qint32 mes, qint32 dansr)
    {
        sql(QStringLiteral("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org, "
                           "preplslv, prepldan, preplrok, preplmes, prepldansr, preplslvpo1, "
                           "prepldanpo1, preplrokpo1, preplmespo1, prepldansrpo1, vraceno_slv, "
                           "vraceno_dan, vraceno_rok, vraceno_mes, vraceno_dansr) VALUES (1, %1, "
                           "%2, %3, %4, %5, %6, %7, %8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)")
                .arg(mesic)
                .arg(urad)
                .arg(druh)
                .arg(slv * 100)
                .arg(dan * 100)
                .arg(rok * 100)
                .arg(mes * 100)
                .arg(dansr * 100));
    }

    static CBoMzdaS polozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                            quint16 informace = 0)
    {
        return CBoMzdaS(hodnota, sazba, pocjed, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod,
                        1);
    }

    // The employee with one relation since 2008, in the current month assigned to department 5
    // with the health insurer 79 (item 6100) and the social-security office 78 (item 6101);
    // saved by the engine and closed.
    qint32 novyPracovnik()
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        s.m_mesic.InsertPolozka(polozka(6100, 0, kUtvar, kPojistovna));
        s.m_mesic.InsertPolozka(polozka(6101, kSprava));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        return id;
    }

    // A stored item of a past month of the employee.
    void ulozenaPolozka(quint16 mesic, quint16 kod, qint32 hodnota, qint32 sazba = 0,
                        qint32 pocjed = 0, qint32 pocdal = 0, quint16 informace = 0)
    {
        sql(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, "
                           "hodnota, sazba, pocjed, pocdal, informace) VALUES (1, %1, %2, 0, %3, "
                           "1, %4, %5, %6, %7, %8)")
                .arg(m_pracovnik)
                .arg(mesic)
                .arg(kod)
                .arg(hodnota)
                .arg(sazba)
                .arg(pocjed)
                .arg(pocdal)
                .arg(informace));
    }

    // The stored months: in January (first settlement, bit 14 of the assignment) advance tax
    // 1000, social 650 and health insurance 450; in February (pay date) advance tax 1200, an
    // annual settlement refund (pd -500, h - pd = 300), withholding tax 150, social 700 and
    // health insurance 500.
    void ulozeneMesice()
    {
        ulozenaPolozka(901, 6100, 0, kUtvar, kPojistovna, 0, 0x4000);
        ulozenaPolozka(901, 6101, kSprava);
        ulozenaPolozka(901, 3008, 1000);
        ulozenaPolozka(901, 3016, 650);
        ulozenaPolozka(901, 3025, 450);
        ulozenaPolozka(902, 6100, 0, kUtvar, kPojistovna);
        ulozenaPolozka(902, 6101, kSprava);
        ulozenaPolozka(902, 3008, 1200);
        ulozenaPolozka(902, 3013, -200, 0, 0, -500, 0x04);
        ulozenaPolozka(902, 3009, 150);
        ulozenaPolozka(902, 3016, 700);
        ulozenaPolozka(902, 3025, 500);
    }

    // The stored tax row of the office in the month: slv/dan/rok/mes/dansr, then the po1 group.
    QString radek(quint16 mesic, qint32 urad)
    {
        return value(QStringLiteral(
                         "SELECT preplslv || '/' || prepldan || '/' || preplrok || '/' || "
                         "preplmes || '/' || prepldansr || ' ' || preplslvpo1 || '/' || "
                         "prepldanpo1 || '/' || preplrokpo1 || '/' || preplmespo1 || '/' || "
                         "prepldansrpo1 FROM STAV_MES_DAN WHERE firma_id = 1 AND mesic = %1 AND "
                         "fuorg_id = %2")
                         .arg(mesic)
                         .arg(urad))
            .toString();
    }

    qint32 m_pracovnik = 0;
};
