#pragma once

// A firm in March 2010 whose employees' months are entered through the payroll engine, computed
// and stored, with the report definitions of the pay slips and the payout lists for report user
// 7; a run of the report-run manager then fills the work tables from the stored months.
//
// Every employee has one relation and a monthly wage; the month in crowns, worked out from the
// rules of 2010: social insurance 6.5 %, health insurance 4.5 %, the tax advance 15 % of the
// super-gross wage (x 1.34, rounded up to hundreds) less the taxpayer's relief 2 070:
//   20 000: 1 300 + 900, 26 800 -> 4 020 - 2 070 = 1 950, net 15 850;
//   30 000: 1 950 + 1 350, 40 200 -> 6 030 - 2 070 = 3 960, net 22 740.

#include "../payroll/engine/CelyMesicFixture.h"
#include "TichyPrubeh.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CBoSrazkaS.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"

#include <QString>
#include <memory>
#include <set>
#include <vector>

class VyplatniceFixture : public CelyMesicFixture
{
protected:
    static constexpr quint16 kZaloha = 4000;        // a regular advance (method 82)
    static constexpr quint16 kMimoradna = 4002;     // an extraordinary advance (method 80)
    static constexpr quint16 kVyplataHotove = 5098; // a payout in cash (deduction of fixed amount)
    static constexpr qint32 kUtvar = 5;
    // The mark of an item that the month closing carries into the next month.
    static constexpr quint16 kTrvala = 0x80;

    struct Zamestnanec
    {
        const char* prijmeni = "";
        const char* jmeno = "";
        const char* osobniCislo = "";
        qint32 mzda = 20000;
        quint8 zpusob = 0;    // payout method of the amount to pay
        bool priznak = false; // the department item carries the payout flag
        qint32 zaloha = 0;    // a regular advance in crowns, paid by `zpusobZalohy`
        quint8 zpusobZalohy = 0;
        qint32 mimoradna = 0; // an extraordinary advance in crowns, on the 15th
        qint32 hotove = 0;    // a payout in cash (item 5098) in crowns, by `zpusobHotove`
        quint8 zpusobHotove = 0;
        qint32 utvar = kUtvar;  // the department of item 6100
        bool prohlaseni = true; // the taxpayer's declaration signed for the whole year
        qint32 odmena = 0;      // a bonus in crowns under `kodOdmeny` (to be defined first)
        quint16 kodOdmeny = 1300;
    };

    // A second department of the user, 6 "Výroba / sklad", for employees of two departments.
    void druhyUtvar()
    {
        sql(QStringLiteral("INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], "
                           "[uzivatel_id], [personal_id], [prohlizet_id], [omezproh_id], "
                           "[referzp_id]) VALUES (1, 6, 'Výroba / sklad', 7, 0, 0, 0, 0)"));
    }

    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        sql(QStringLiteral("INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], "
                           "[uzivfunkce]) VALUES (1, 7, 'novak', 4)"));
        sql(QStringLiteral("INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], "
                           "[uzivatel_id], [personal_id], [prohlizet_id], [omezproh_id], "
                           "[referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)"));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2010, 0, 0, 0, 0, 0, 0);
        definujSlozkyBrezna();
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_beh = std::make_unique<CBoZdrojeMzdyStroj>(
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    }

    // The wage and the advance and payout items of March 2010; opening the firm again loads
    // its catalogue of items anew, so a fixture that does defines them again.
    static void definujSlozkyBrezna()
    {
        const CAoObdobi brezen(3, 2010);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, brezen);
        definuj(kZaloha, 82, 0, brezen);
        definuj(kMimoradna, 80, 0, brezen);
        definuj(kVyplataHotove, 91, 0, brezen);
    }

    // The month's pay-out dates: advances on 25 March, the settlement on 12 April.
    void datumyVyplat(bool zalohy = true)
    {
        CAoStavMes::Hodnoty h;
        h.vypzal = zalohy ? InitDatum(2010, 3, 25) : InitDatumNull();
        h.vyuct = InitDatum(2010, 4, 12);
        m_stav->AddTransRef();
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, 1003, h);
        m_stav->CommitTrans();
    }

    // The employee's March entered, saved, opened again, computed and saved; its id.
    qint32 zamestnanec(const Zamestnanec& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QString::fromUtf8(z.jmeno);
        s.m_pracovnik.osobni_cislo = QString::fromUtf8(z.osobniCislo);
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, z.mzda * 100));
        if (z.odmena != 0)
            mes.AddPolozka(celyPolozka(z.kodOdmeny, 0, z.odmena * 100));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        s.m_mesic.InsertPolozka(
            celyPolozka(6100, z.utvar, z.utvar, z.priznak ? quint16(0x4000) : quint16(0)));
        CBoSrazkaS vyplata(celyPolozka(5099, 0));
        vyplata.zpusob = z.zpusob;
        s.m_mesic.InsertSrazkaPodleKodu(vyplata);
        if (z.zaloha != 0) {
            // As the advance's form stores it: the amount, and the entered amount in hundredths.
            CBoSrazkaS zaloha(celyPolozka(kZaloha, z.zaloha, z.zaloha * 100));
            zaloha.zpusob = z.zpusobZalohy;
            s.m_mesic.InsertSrazkaPodleKodu(zaloha);
        }
        if (z.mimoradna != 0) {
            // The amount and the packed date of its payout, 15 March 2010.
            CBoSrazkaS zaloha(celyPolozka(kMimoradna, z.mimoradna));
            zaloha.pocjed = qint32(2010u | (3u << 16) | (15u << 24));
            s.m_mesic.InsertSrazkaPodleKodu(zaloha);
        }
        if (z.hotove != 0) {
            CBoSrazkaS hotove(celyPolozka(kVyplataHotove, 0, z.hotove));
            hotove.zpusob = z.zpusobHotove;
            s.m_mesic.InsertSrazkaPodleKodu(hotove);
        }
        // The taxpayer's declaration signed (or not) for the whole year.
        s.AddDanRokVlastni(2010, true);
        s.GetDanRok(2010)->polozky.push_back(
            {1, 1, 0, SetMesicniPriznaky(0, 1, 12, z.prohlaseni ? 3 : 0)});
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    // The employee's payout goes to a bank account of his with the variable symbol, entered
    // as his bank connection and chosen in his payout item.
    void naUcet(qint32 id, const QString& varSymbol)
    {
        CAoBankSpojeni spojeni;
        spojeni.ucet = QStringLiteral("19-2000145399");
        spojeni.ustav = QStringLiteral("0800");
        spojeni.varsymb = varSymbol;
        m_stav->AddTransRef();
        const qint32 bspoj = m_data.InsertBankSpojPrac(1, id, spojeni);
        m_stav->CommitTrans();
        ASSERT_NE(bspoj, 0);
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(id), 0);
        for (CBoSrazkaS& p : stroj.GetPracMes()->m_srazky) {
            if (p.kod == 5099)
                p.SetZpusob(3, bspoj);
        }
        EXPECT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
    }

    // The pay-out job settles the month in use, paid out on `vyplaceno`, and moves the firm to
    // the next month, whose settlement is paid on `dalsi`.
    void uzavritMesic(const COleDateTime& vyplaceno, const COleDateTime& dalsi)
    {
        const CAoObdobi dalsiMesic = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().GetNext();
        TichyPrubeh prubeh;
        m_stav->RunVyuctovani(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), prubeh,
                              vyplaceno);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), dalsiMesic);
        CAoStavMes::Hodnoty h;
        h.vyuct = dalsi;
        m_stav->AddTransRef();
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, GetObdobiKod(dalsiMesic), h);
        m_stav->CommitTrans();
    }

    // The firm's own organisation "Firma s.r.o." seated in Brno, Nádražní 12, entered and the
    // firm opened again, so that the reports name it; with the account of `spojeni` the firm
    // pays from, and the country `stat` that its own record names.
    void firmaSeSidlem(const CAoBankSpojeni& spojeni = {}, quint16 stat = 0)
    {
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"),
                                  QStringLiteral("123456"), QString(), stat);
        CAoAdresa sidlo;
        sidlo.obec = QStringLiteral("Brno");
        sidlo.ulice = QStringLiteral("Nádražní");
        sidlo.cisdom_hod = 12;
        ASSERT_NE(
            m_data.InsertOrganizace(1, true, !spojeni.ucet.isEmpty(), firma, 0, sidlo, spojeni), 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        definujSlozkyBrezna();
    }

    // March's cash payouts of the department "Výroba" written by a run of the payout list
    // (report 16): Adámková 15 850 and Černý 9 850 (15 850 less his advances of 5 000 and
    // 1 000) in cash, and Bartoš's payout in cash of 2 000 (the rest of his 22 740 goes to his
    // bank account).
    void hotovostniVyplatyBrezna()
    {
        datumyVyplat();
        zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        zamestnanec({"Bartoš", "Jan", "102", 30000, 3, false, 0, 0, 0, 2000, 3});
        zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
        definice(16, 12, QStringLiteral("5000"));
        spustit({16});
    }

    // March settled on 12 April; April paid out on 12 May.
    void uzavritBrezen() { uzavritMesic(InitDatum(2010, 4, 12), InitDatum(2010, 5, 12)); }

    // Once March is settled, April to December 2010 settled too, each on the 12th of the next
    // month: the firm in January 2011.
    void uzavritDoProsince()
    {
        for (quint8 mesic = 4; mesic <= 12; ++mesic) {
            const CAoObdobi dalsi = CAoObdobi(mesic, 2010).GetNext();
            const CAoObdobi zaDalsim = dalsi.GetNext();
            ASSERT_NO_FATAL_FAILURE(uzavritMesic(InitDatum(dalsi.rok, dalsi.mesic, 12),
                                                 InitDatum(zaDalsim.rok, zaDalsim.mesic, 12)));
        }
    }

    // The employee's month in use computed and stored: with `mzda` the clerk enters its wage
    // and working time as permanent items, which the month close carries on; with `minula` he
    // first changes the wage of the past month `minule` to it.
    void spocitatMesic(qint32 id, qint32 mzda, qint32 minula,
                       const CAoObdobi& minule = CAoObdobi(3, 2010))
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        if (mzda != 0) {
            // As in the month before: the wage and the relation's working time.
            CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
            mes.AddPolozka(celyPolozka(kPlat, 0, mzda * 100, kTrvala));
            if (!mes.FindPolozka6000())
                mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200 | kTrvala));
        }
        if (minula != 0) {
            m_stav->SelectMinuleObdobi(minule);
            CBoPracMes& minuly = *s.GetPracMes();
            ASSERT_EQ(minuly.GetObdobi(), minule);
            CBoMzdaS* plat = minuly.FindPomer(1)->FindPolozka(0, kPlat, 1);
            ASSERT_NE(plat, nullptr);
            CBoMzdaS hodnoty = *plat;
            hodnoty.sazba = minula * 100;
            ASSERT_EQ(s.SetMzda(*plat, hodnoty, &minuly, true, false), 0);
            m_stav->ResetObdobi();
        }
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // A report definition of user 7: the report code, its data code, its list parameters and
    // its kind of period (1: the period in use) and its list type.
    void definice(quint16 kodLst, quint16 kodData, const QString& parametry = {}, quint8 druh = 1,
                  quint8 typLst = 0)
    {
        CDaoVestavenaSestava sestava;
        sestava.kod_data = kodData;
        sestava.typ_lst = typLst;
        sestava.druh = druh;
        sestava.tridit = 1;
        sestava.lst_param = parametry;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kodLst, sestava);
        // As the parameter sheet saves the user's parameters of a report already registered.
        m_data.SaveSestavaNastaveni(kodLst, 1, 0, 0, false, parametry, QString(), false);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }

    // The deductions run of March 2010 over every employee, with report 10 (the payment orders)
    // defined with its list parameters: it fills the payment work table.
    void spustitSrazky(const QString& parametry = {})
    {
        definice(10, 7, parametry);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(10);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 1, 1, 1);
        beh.ReleaseZdroje();
    }

    // A run of the reports over every employee: `cast1` admits the employees whose month
    // carries the payout flag, `cast2` the others.
    void spustit(const std::vector<quint16>& sestavy, qint32 cast1 = 1, qint32 cast2 = 1,
                 CBoPrubehSeZrusenim* prubeh = nullptr)
    {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.m_blokoveCteni = m_blokoveCteni;
        beh.SetPrubeh(prubeh);
        for (const quint16 kod : sestavy)
            beh.AddZdroj(kod);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, cast1, cast2);
        beh.ReleaseZdroje();
    }

    CDBSestavy m_sestavy;
    std::unique_ptr<CBoZdrojeMzdyStroj> m_beh;
    std::set<qint32> m_ids;
    bool m_blokoveCteni = true;
};
