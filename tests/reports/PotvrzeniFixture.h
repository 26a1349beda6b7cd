#pragma once

// What the tests of the certificates for employees and authorities share: a firm in March
// 2010 (VyplatniceFixture) whose employee leaves on 31 March 2010, with an incapacity of 2009,
// a maintenance payment and a loan deducted in March, his March entered, computed and stored
// by the program; and a run of a certificate's report through the report-run manager with the
// clerk's options of the period dialog.
//
// The March deductions, in whole crowns as the engine keeps deductions:
//   5002 maintenance, a fixed 3 000 a month to the mother (organisation 60), method 91;
//   5005 a loan repaid by 1 000 a month of 5 000 still owed, in cash, method 92;
//   5006 savings of 500 to the employee's own permanent address (method 91, way 1);
//   5011 meals 200 (method 91).
// The net wage of 20 000 is 15 850, enough for all of them: 11 150 paid out (5099, method
// 90 as in every firm).

#include "VyplatniceFixture.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoZdrojPotvrzObdobi.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/ZdrojePotvrzeni.h"

#include <QString>
#include <optional>
#include <vector>

// The clerk's choice in the period dialog; none closes it.
class VolbyZapListTest : public IVolbyZapList
{
public:
    bool ZvolitZapList(qint32 pracovnik, const std::vector<CAoObdobi>& mesice,
                       CAoVolbyZapList& volby) override
    {
        m_pracovnik = pracovnik;
        m_mesice = mesice;
        m_vychozi = volby;
        if (!m_volby)
            return false;
        volby = *m_volby;
        return true;
    }

    std::optional<CAoVolbyZapList> m_volby;
    qint32 m_pracovnik = -1;
    std::vector<CAoObdobi> m_mesice;
    CAoVolbyZapList m_vychozi;
};

// The clerk chooses March 2010 in a source's period dialog.
class VolbaBrezna : public IVolbaObdobi
{
public:
    int Zvolit(const std::vector<CAoObdobi>&, const QString&, quint16, CAoObdobi& od, CAoObdobi& po,
               bool, bool) override
    {
        od = po = CAoObdobi(3, 2010);
        return 1;
    }
};

class PotvrzeniFixture : public VyplatniceFixture
{
protected:
    static constexpr quint16 kVyzivne = 5002;
    static constexpr quint16 kPujcka = 5005;
    static constexpr quint16 kSporeni = 5006;
    static constexpr quint16 kStravne = 5011;
    static constexpr qint32 kMatka = 60;

    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        definujSrazky();
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        katalog.SetText(kVyzivne, QStringLiteral("VYZ"), QStringLiteral("Výživné"), QString(),
                        QChar());
        katalog.SetText(kPujcka, QStringLiteral("PUJ"), QStringLiteral("Půjčka"), QString(),
                        QChar());
        katalog.SetText(2300, QStringLiteral("NEM"), QStringLiteral("Nemoc"), QString(), QChar());
        sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev) "
                           "VALUES (1, 60, 1, 'Marie Dvořáková')"));
    }

    // The deductions of the leaving employee's March; opening the firm again reads its
    // catalogue afresh, so a test that does defines them again.
    static void definujSrazky()
    {
        const CAoObdobi brezen(3, 2010);
        definuj(kVyzivne, 91, 0, brezen);
        definuj(kPujcka, 92, 0, brezen);
        definuj(kSporeni, 91, 0, brezen);
        definuj(kStravne, 91, 0, brezen);
        definuj(5099, 90, 0, brezen);
    }

    // The leaving employee: relation 1 from 1 January 2005 to 31 March 2010, ended for a
    // serious breach of duty, with the March described above and the absences of 2009.
    // With `prumer` (hundredths, not 0) the average hourly earnings the clerk fixed for March,
    // and the absence items of the March relation month as the absence engine stores them.
    qint32 odchazejici(qint32 prumer = 0, const std::vector<CBoNeprS>& neprit = {})
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = m_prijmeni;
        s.m_pracovnik.jmeno = m_jmeno;
        s.m_pracovnik.osobni_cislo = QStringLiteral("17");
        s.m_pracovnik.rodne_cislo = QStringLiteral("7001011234");
        s.m_pracovnik.nema_rodcis = 0;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        pomer.prackon = InitDatum(2010, 3, 31);
        pomer.konec_kod = 1563;
        pomer.SetNemPojZac(pomer.praczac);
        pomer.funkce = QStringLiteral("Soustružník");
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, 2000000));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        if (prumer != 0)
            mes.SetMzdaPlatPevne(prumer, true);
        for (const CBoNeprS& n : neprit)
            mes.AddNeprit(n);
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        CBoSrazkaS vyzivne(celyPolozka(kVyzivne, 0, 3000));
        vyzivne.zpusob = 4;
        vyzivne.cil = kMatka;
        vyzivne.poznamka = QStringLiteral("Rozsudek OS Praha 12 C 34/2008\nnabyl moci 1.5.2008");
        s.m_mesic.InsertSrazkaPodleKodu(vyzivne);
        CBoSrazkaS pujcka(celyPolozka(kPujcka, 0, 1000));
        pujcka.pocjed = 5000;
        pujcka.minhod = m_pujckaDrive;
        s.m_mesic.InsertSrazkaPodleKodu(pujcka);
        CBoSrazkaS sporeni(celyPolozka(kSporeni, 0, 500));
        sporeni.zpusob = 1;
        s.m_mesic.InsertSrazkaPodleKodu(sporeni);
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(kStravne, 0, 200)));
        s.AddDanRokVlastni(2010, true);
        s.GetDanRok(2010)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        // A sickness from 1 March to 10 April 2009 (one record per month), a care for a child
        // in August 2009 and an older sickness in January 2009.
        absence(s, 2300, InitDatum(2009, 3, 1), InitDatum(2009, 4, 10));
        absence(s, 2306, InitDatum(2009, 8, 3), InitDatum(2009, 8, 7));
        absence(s, 2400, InitDatum(2009, 1, 5), InitDatum(2009, 1, 15));
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    static void absence(CBoMzdyStroj& s, quint16 kod, const COleDateTime& od,
                        const COleDateTime& do_)
    {
        CAoPracNepritS z;
        z.kod = kod;
        z.cislo_pp = 1;
        z.zacat = od;
        z.konec = do_;
        z.pocet_dny = quint16(GetRozdilDnu(do_, od) + 1);
        quint16 serie = 0;
        quint16 prvni = 0;
        EXPECT_EQ(s.AddPracNeprit(z, serie, prvni, false, false), 0);
    }

    // A report definition of user 7 with its list parameters and its texts (line 0 the other
    // notes, lines 1 to 6 the free texts of the employer's contact).
    void definiceTexty(quint16 kodLst, quint16 kodData, const QString& parametry,
                       const QString& texty)
    {
        CDaoVestavenaSestava sestava;
        sestava.kod_data = kodData;
        sestava.druh = 1; // the period in use
        sestava.tridit = 1;
        sestava.lst_param = parametry;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kodLst, sestava);
        m_data.SaveSestavaNastaveni(kodLst, 1, 0, 0, false, parametry, texty, false);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }

    // A run of the report `kodLst` (data code `kodData`) over March 2010 with the clerk's
    // options (null: no dialog, the defaults).
    void spustitPotvrzeni(quint16 kodLst, IVolbyZapList* volby,
                          const std::vector<qint32>& kriteria = {})
    {
        m_tovarna = CBoZdrojeTovarna();
        RegisterZdrojePotvrzeni(m_tovarna, volby);
        spustitZTovarny(kodLst, m_tovarna, kriteria);
    }

    // A run of the report `kodLst` over March 2010 with the sources the factory makes; the
    // criteria limit it to units (the kind, then the ids), none for every employee.
    void spustitZTovarny(quint16 kodLst, const CBoZdrojeTovarna& tovarna,
                         const std::vector<qint32>& kriteria = {})
    {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(tovarna);
        beh.GetKriteria() = kriteria;
        beh.AddZdroj(kodLst);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    CBoZdrojeTovarna m_tovarna;
    // The leaving employee's names.
    QString m_prijmeni = QStringLiteral("Dvořák");
    QString m_jmeno = QStringLiteral("Petr");
    // What the loan had deducted before March (its previous deduction).
    qint32 m_pujckaDrive = 0;
};
