#pragma once

#include "PlatebniMediumTest.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoSberneMedium.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoMzdyStroj.h"

// A collecting medium of firm 1 in the report list of user 7: client number 42, file numbers 1
// to 3 with 3 next, its file "003PF.TXT" (the next number and "PF") in the export folder, two
// working days to hand it over; the collecting account 19-123457/0800 (variable symbol
// "+R00MM", specific 77, constant 0558) and the main account 2000145399/0300 (constant 1178),
// which also pays the fees. Payments are written through the payment store.
class SberneMediumTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        sql(QStringLiteral("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) VALUES "
                           "(1, 7, 'mzdy')"));
        m_sberny = spojeni(QStringLiteral("19-123457"), QStringLiteral("0800"),
                           QStringLiteral("+R00MM"), QStringLiteral("77"), QStringLiteral("0558"));
        m_hlavni = spojeni(QStringLiteral("2000145399"), QStringLiteral("0300"), {}, {},
                           QStringLiteral("1178"));
        m_platby.BeginPlatby();
    }

    qint32 spojeni(const QString& ucet, const QString& ustav, const QString& vs, const QString& ss,
                   const QString& ks)
    {
        CAoBankSpojeni s;
        s.ucet = ucet;
        s.ustav = ustav;
        s.varsymb = vs;
        s.specsymb = ss;
        s.konsymb = ks;
        const qint32 id = m_data.InsertBankSpojOrg(1, 0, s);
        EXPECT_NE(id, 0);
        return id;
    }

    // The medium of the kind (1 savings bank, 2 post, 3 pension fund) and flags.
    void medium(int info, const QString& nazev = QStringLiteral("Penzijní fond"))
    {
        CAoSberneMedium m;
        m.nazev = nazev;
        m.info_medium = info | 0x400 | 0x800;
        m.cislo_klienta = QStringLiteral("42");
        m.soubor_start = 1;
        m.soubor_stop = 3;
        m.soubor_next = 3;
        m.soub_cis1 = 5;
        m.soubor2 = QStringLiteral("PF");
        m.soubor1 = QStringLiteral("TXT");
        m.exp_cesta = m_slozka.path();
        m.datum_predani = 2;
        m.bezny_bkspoj_id = m_sberny;
        m.debet_bkspoj_id = m_hlavni;
        m.dpopl_bkspoj_id = m_hlavni;
        m.crc = -1;
        m_medium = m_data.InsertSberneMedium(m);
        ASSERT_NE(m_medium, 0);
    }

    void pole(quint8 skupina, quint8 poradi, qint32 kod, quint16 info, quint16 sirka, quint8 format,
              const QString& text = {}, const QString& nadpis = {}, quint16 sirkaOpisu = 10)
    {
        CDaoMediaStore store(DataCelek(m_data));
        const CAoVetnaPolozka polozka(0, m_medium, skupina, poradi, kod, info, sirka, sirkaOpisu,
                                      format, text, nadpis, CAoVetnaPolozka::kSberneMedium);
        polozka.DbInsert(store);
    }

    // A payment of the employee Jan Novák (birth number 800101/1234, the payment run's open
    // employee) to the payee whose name and address lines are given.
    void platba(const QString& prijemce, qint32 castka, const QString& ss,
                const QString& pred = QStringLiteral("19"))
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        stroj.m_otevren = true;
        stroj.m_pracovnik.rodne_cislo = QStringLiteral("8001011234");
        CAoPlatbaRadek p;
        p.sbmedium = m_medium;
        p.kod = 5101;
        p.zpusob = 1;
        p.castka = castka;
        p.c_nazev = prijemce;
        p.uplne_jmeno = QStringLiteral("Novák Jan");
        p.c_pred = pred;
        p.c_ucet = QStringLiteral("2000145399");
        p.c_spec_symbol = ss;
        p.datum = COleDateTime(2009, 3, 12, 0, 0, 0);
        p.splatnost = COleDateTime(2009, 3, 16, 0, 0, 0);
        m_platby.InsertPlatba(p);
        stroj.m_otevren = false;
    }

    // The row that transfers the medium's total to the collecting account.
    void prevod(qint32 castka)
    {
        CAoPlatbaRadek p;
        p.kod = 10000 + m_medium;
        p.zpusob = 100;
        p.castka = castka;
        p.c_nazev = QStringLiteral("Penzijní fond a.s.");
        m_platby.InsertPlatba(p);
    }

    // Jan Novák's own payment of 1 500 and a third party's of 310, the total transferred.
    void dvePlatby()
    {
        platba(QStringLiteral("Novák Jan\nDlouhá 5\n\n110 00 Praha 1"), 1500, QStringLiteral("1"));
        platba(QStringLiteral("Penzijní fond a.s.\n\nNa Příkopě 1\nPraha"), 310,
               QStringLiteral("2"), {});
        prevod(1810);
        m_platby.FinishPlatby(0, 0);
    }

    CAoSestParam parametry(quint8 typ = 2) { return parametryMedia(typ, m_medium); }

    CAoSberneMedium ulozene()
    {
        CAoSberneMedium m;
        m.smedium_id = m_medium;
        m_data.LoadSberneMedium(m);
        return m;
    }

    qint32 m_sberny = 0;
    qint32 m_hlavni = 0;
    qint32 m_medium = 0;
};
