#pragma once
// A firm whose March 2010 the program computed and stored for employees insured with health
// insurers, and the health-insurance overview source run over it.

#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/RodneCislo.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/stores/CDBSestavyZdrav.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr qint32 kZpVzp = 111;
constexpr qint32 kZpOzp = 207;
constexpr quint16 kLstPrehledZP = 40;

struct PojistenecZP
{
    const char* prijmeni;
    const char* jmeno;
    const char* rodneCislo;
    qint32 mzda;
    qint32 pojistovna;
    const char* cisloPojistence;
    bool cizinec;
    // A second relation with this monthly wage; 0 for none.
    qint32 mzda2 = 0;
    // The start of work and of health insurance; empty for 1 January 2005.
    COleDateTime zacatek = InitDatumNull();
    // The relation's participation flags (0x02: not health insured).
    quint16 priznaky = 0;
    // The categories for which the state pays (first code in the low byte); 0 for none.
    qint32 platiStat = 0;
    // The second relation's start of work and of health insurance; empty for the first's.
    COleDateTime zacatek2 = InitDatumNull();
    // The relations' kind of the 2009 code table; 0 leaves the default.
    quint8 druh07 = 0;
    // The year of the month in use, whose taxpayer's declaration is signed.
    quint16 rok = 2010;
    // The date of birth as typed on the employee's form; empty for the birth number's.
    COleDateTime narozeni = InitDatumNull();
};

class ZdrPojFixture : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        definice(kLstPrehledZP, CBoZdrojZdrPoj::kKodData);
    }

    // The two insurers of the fixture as organisations of the firm.
    void pojistovny()
    {
        sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, ico_kod) "
                           "VALUES (1, 111, 2, 'Všeobecná', '111'), (1, 207, 2, 'Oborová', "
                           "'207')"));
    }

    // The employee's month in use entered with the insurer through the engine, computed and stored.
    qint32 pojistenec(const PojistenecZP& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QString::fromUtf8(z.jmeno);
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = z.rodneCislo[0] == '\0' ? 1 : 0;
        s.m_pracovnik.datum_narozeni = z.narozeni.GetStatus() == COleDateTime::valid
                                           ? z.narozeni
                                           : DatumFromRodneCislo(s.m_pracovnik.rodne_cislo);
        // The start of health insurance as the relation's form takes it.
        const COleDateTime zacatek =
            z.zacatek.GetStatus() == COleDateTime::valid ? z.zacatek : InitDatum(2005, 1, 1);
        s.m_pomery.clear();
        for (quint16 cislo = 1; cislo <= (z.mzda2 != 0 ? 2 : 1); ++cislo) {
            CAoPracPomerS pomer(cislo);
            const COleDateTime& od =
                cislo == 2 && z.zacatek2.GetStatus() == COleDateTime::valid ? z.zacatek2 : zacatek;
            pomer.praczac = od;
            pomer.SetZdrPojZac(od);
            pomer.zapoc_mesice = z.priznaky;
            if (z.druh07 != 0)
                pomer.druh07 = z.druh07;
            s.m_pomery.push_back(pomer);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (quint16 cislo = 1; cislo <= s.m_pomery.size(); ++cislo) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, (cislo == 1 ? z.mzda : z.mzda2) * 100));
            mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        if (z.platiStat != 0)
            s.m_mesic.InsertPolozka(celyPolozka(3014, 0, z.platiStat));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        EXPECT_TRUE(
            s.SetZdravPoj(z.pojistovna, QString::fromUtf8(z.cisloPojistence), z.cizinec, false));
        s.AddDanRokVlastni(z.rok, true);
        s.GetDanRok(z.rok)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    // The rows of the run: "relation number|insurance number|insurer|base|employee|employer|
    // participation|coefficient|month state|reasons" by employee.
    QStringList radky()
    {
        std::vector<CAoZdravRadek> radky;
        CDBSestavyZdrav(m_sestavy).ReadZdrav(CBoZdrojZdrPoj::kKodData, radky);
        QStringList vysledek;
        for (const CAoZdravRadek& r : radky)
            vysledek << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                            .arg(r.cislo_pp)
                            .arg(r.rodne_cislo)
                            .arg(r.zdravpoj_id)
                            .arg(r.zap_prijem)
                            .arg(r.pojistne_zam)
                            .arg(r.pojist_org)
                            .arg(r.ucast_poj ? 1 : 0)
                            .arg(r.koef_poj)
                            .arg(r.ppom_stav)
                            .arg(r.duvod);
        return vysledek;
    }
};

} // namespace
