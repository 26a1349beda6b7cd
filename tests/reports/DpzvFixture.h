#pragma once

// A firm whose March 2010 the program computed and stored, with two departments paying their
// taxes to two tax offices: the production (department 5) to office A, the firm's, and the
// store (department 6) to office B. Employees paid in the first payout part (the flag of their
// department item) are in settlement group 1.

#include "VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoOrganizace.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/DatumInline.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <vector>

constexpr qint32 kUtvarB = 6;

class DpzvFixture : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        sql(QStringLiteral("INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], "
                           "[uzivatel_id], [personal_id], [prohlizet_id], [omezproh_id], "
                           "[referzp_id]) VALUES (1, 6, 'Sklad', 7, 0, 0, 0, 0)"));
    }

    // What the firm's and its tax offices' records hold beyond their names.
    struct FirmaDpzv
    {
        QString ico;
        QString dic;
        QString ucetniKod;
        CAoAdresa sidlo;
        CAoBankSpojeni ucet;
        QString kodUraduA;
        QString kodUraduB;
    };

    // The firm's tax offices, once its employees' months are stored (the firm is opened again).
    void urady(const FirmaDpzv& f = FirmaDpzv())
    {
        m_stav->AddTransRef();
        // The firm's own organisation, without which the report service reads no payment
        // configuration. A firm has one: a fixture that gave it one keeps it, as a second one
        // leaves the firm with none that the program can tell.
        if (m_data.FindOrganizaceIdByDruh(1, CAoOrganizace::kFirma) == 0) {
            const CAoOrganizace firma(CAoOrganizace::kFirma, 0, f.ucetniKod,
                                      QStringLiteral("Firma"), QStringLiteral("Firma s.r.o."),
                                      QStringLiteral("Brno"), f.ico, f.dic, 512);
            ASSERT_NE(m_data.InsertOrganizace(1, f.sidlo.MaObsah(), !f.ucet.ucet.isEmpty(), firma,
                                              0, f.sidlo, f.ucet),
                      0);
        }
        m_uradA = m_data.InsertOrganizace(1, false, false, urad("FÚ Brno I", f.kodUraduA), 0,
                                          CAoAdresa(), CAoBankSpojeni());
        m_uradB = m_data.InsertOrganizace(1, false, false, urad("FÚ Jihlava", f.kodUraduB), 0,
                                          CAoAdresa(), CAoBankSpojeni());
        // The firm pays both taxes to office A; the store department 6 to office B.
        for (const quint16 kod : {quint16(3000), quint16(3001)}) {
            m_data.InsertPlatbaKonfig(1, kod, 1, 0, 0, 0, m_uradA, 0, 0, 0, 0);
            m_data.InsertPlatbaUtvar(1, kUtvarB, kod, 100, 100, 100, 0, m_uradB, 0, 0, 0, 0);
        }
        m_stav->CommitTrans();
        ASSERT_LT(m_uradA, m_uradB);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    static CAoOrganizace urad(const char* nazev, const QString& kod = QString())
    {
        return CAoOrganizace(0, 0, QString(), QString::fromUtf8(nazev), QString::fromUtf8(nazev),
                             QStringLiteral("Brno"), kod, QString(), 512);
    }

    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> dvojice(CDBSestavyDpzv::DpzvTabulka t)
    {
        std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> v;
        CDBSestavyDpzv(m_sestavy).ReadPocetFuorgVyuctgrRok(2010, t, v);
        return v;
    }

    // What a reader gives for one office and group of 2010.
    template <class Veta>
    std::vector<Veta> cist(void (CDBSestavyDpzv::*cteni)(quint16, const CDBSestavyDpzv::keyDpzvG&,
                                                         std::vector<Veta>&) const,
                           qint32 urad, quint8 skupina)
    {
        std::vector<Veta> v;
        (CDBSestavyDpzv(m_sestavy).*cteni)(2010, CDBSestavyDpzv::keyDpzvG(urad, skupina), v);
        return v;
    }

    // The month's pay dates: the advances on 25 March, the first payout part on 31 March
    // (with `predem`), the settlement on 12 April.
    void datumyDpzv(bool predem)
    {
        CAoStavMes::Hodnoty h;
        h.vypzal = InitDatum(2010, 3, 25);
        h.vyuct = InitDatum(2010, 4, 12);
        if (predem)
            h.vyuctpred = InitDatum(2010, 3, 31);
        m_stav->AddTransRef();
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, 1003, h);
        m_stav->CommitTrans();
    }

    // The employee opened in the engine with his own yearly row of `rok` as the clerk enters
    // it: January to December, income 240 000, the employer's insurance `pojistne` (in
    // hundredths), the taxpayer's credit 24 840 and the advances `zaloha`; the caller completes
    // and saves it.
    static void rokPrijmu(CBoMzdyStroj& s, qint32 pracovnik, quint16 rok, qint32 pojistne,
                          qint32 zaloha)
    {
        ASSERT_EQ(s.OpenPracovnik(pracovnik), 0);
        s.AddDanRokVlastni(rok, true);
        CAoDanRok* r = s.GetDanRok(rok);
        ASSERT_NE(r, nullptr);
        r->obdobi = SetMesicniPriznaky(0, 1, 12, 1);
        r->zal_prijem = 240000;
        r->zal_pojistne = pojistne;
        r->zaloha = zaloha;
        r->popl_sleva = 24840;
    }

    // The row of 2009 above with the employer's insurance 81 600 (34 %).
    static void rok2009(CBoMzdyStroj& s, qint32 pracovnik, qint32 zaloha)
    {
        rokPrijmu(s, pracovnik, 2009, 8160000, zaloha);
    }

    // The row of 2009 above with the advances 48 240, settled in February 2010.
    static void zuctovany2009(qint32 pracovnik)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_NO_FATAL_FAILURE(rok2009(s, pracovnik, 48240));
        CAoDanRok* r = s.GetDanRok(2009);
        r->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        r->SetZuctovani(true, 1002, 15);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The employee's settlement of 2009 made in March 2010 as the settlement sheet saves it (a
    // new item 3013 with its split flag 0x04, the difference the sheet computed, no
    // correction). His 2009 as entered: 20 000 a month January to June, then parental leave
    // (the months employed without income); a child claimed for the whole year. By hand, each
    // month: the super-gross 26 800, 15 % = 4 020 less the taxpayer's 2 070 and the child's
    // 890 = 1 060 withheld; six months 6 360, no bonus paid. The year: base 160 800, tax
    // 24 120, all taken by the taxpayer's 24 840; the child's 12 x 890 = 10 680 is a bonus
    // whole (income 120 000 above 6 x 8 000, income tax act § 35c (5) of 2009). The settlement
    // returns 6 360 of tax and pays 10 680 of bonus, 17 040 together.
    static void zuctovani2009SDitetem(qint32 pracovnik)
    {
        // Opening the firm again read its catalogue afresh: March's items are defined as before.
        definujSlozkyBrezna();
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(pracovnik), 0);
        s.m_rodina.push_back(CAoRodinaS(1, QStringLiteral("0601011234"), InitDatum(2006, 1, 1), 0,
                                        0, QStringLiteral("Nováková"), QStringLiteral("Eva"),
                                        QString(), QString(), CAoRodinaS::kDite, CAoObdobi(), 0));
        s.AddDanRokVlastni(2009, true);
        for (quint16 mesic = 901; mesic <= 906; ++mesic)
            s.SetPrijemMes(mesic, 1, {0, 0, 20000, 680000, 4020, 0, 0, 0, 2070, 0, 890, 0, 0, 0});
        CAoDanRok* rok = s.GetDanRok(2009);
        ASSERT_NE(rok, nullptr);
        rok->SetObdobi(SetMesicniPriznaky(SetMesicniPriznaky(rok->obdobi, 1, 6, 1), 7, 12, 2));
        rok->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        rok->polozky.push_back({2, 1, 1, SetMesicniPriznaky(0, 1, 12, 1)});
        CBoMzdaS zuctovani;
        zuctovani.kod = 3013;
        zuctovani.hodnota = -17040;
        zuctovani.informace = 0x04;
        ASSERT_GE(s.AddMzda(zuctovani, nullptr, false, true), 0);
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The employees whose March is corrected from April.
    struct OpravenyBrezen
    {
        qint32 novak = 0;
        qint32 mala = 0;
        qint32 dvorak = 0;
    };

    // March 2010 computed, paid out and closed, April computed, and then March corrected from
    // April through the past period, as the clerk does it: he selects March, changes the wage
    // and goes back to April, which takes the differences as items of origin March. Novák and
    // Malá work in the production (office A), Dvořák with a child in the store (office B); all
    // are paid in one part. Novák's 20 000 becomes 30 000, Malá's 4 000 (no declaration, the
    // special rate) 3 000, Dvořák's 8 000 (a child's bonus) 20 000.
    OpravenyBrezen opravitBrezen()
    {
        OpravenyBrezen o;
        datumyDpzv(false);
        o.novak = zamestnanec({"Novák", "Jan", "3", 20000});
        o.mala = zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        o.dvorak = zamestnanec({"Dvořák", "Ivo", "4", 8000, 0, false, 0, 0, 0, 0, 0, kUtvarB});
        diteBrezna(o.dvorak);
        urady();
        // Opening the firm again read its catalogue afresh: the wage is defined as before.
        definujSlozkyBrezna();
        uzavritBrezen();
        spocitatMesic(o.novak, 20000, 0);
        spocitatMesic(o.mala, 4000, 0);
        spocitatMesic(o.dvorak, 8000, 0);
        spocitatMesic(o.novak, 0, 30000);
        spocitatMesic(o.mala, 0, 3000);
        spocitatMesic(o.dvorak, 0, 20000);
        return o;
    }

    // A child declared for the whole year, and March computed and stored again.
    static void diteBrezna(qint32 id)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        pridejDite(s, 2010, 1);
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    qint32 m_uradA = 0;
    qint32 m_uradB = 0;
};
