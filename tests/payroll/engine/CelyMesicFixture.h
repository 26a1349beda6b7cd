#pragma once

// A whole employee month computed from its entry point through the payroll engine's own steps,
// on a data set made by the program: the employee, the relations and the month's items are
// saved, the employee is opened again and the month computed. The tests check the month's
// items against values worked out by hand from the statutory rules of the month's year.

#include "../DefiniceSlozky.h"
#include "../PayrollTestSupport.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/MesicniPriznaky.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class CelyMesicFixture : public PeriodStateTest
{
protected:
    // Components of the month as the firm's catalogue defines them.
    static constexpr quint16 kPlat = 1000;      // monthly wage (method 1)
    static constexpr quint16 kDovolena = 2100;  // holiday (method 64)
    static constexpr quint16 kNeplacene = 2020; // unpaid leave (method 79)
    static constexpr quint16 kNemoc = 2300;     // sickness under the 2009 rules (method 191)
    static constexpr quint16 kNahradaPN = 2030; // the employer's compensation in sickness (190)
    static constexpr quint16 kSrazka = 5010;    // a deduction of a fixed amount
    static constexpr quint16 kExekuce = 5030;   // a court-ordered claim

    // One employment relation of the employee.
    struct Pomer
    {
        quint16 cislo = 1;
        qint32 mzda = 20000;   // monthly wage in crowns for the full working time
        qint16 plny = 480;     // full-time minutes per working day
        qint16 sjednany = 480; // agreed minutes per working day
        quint8 druh = 0;       // working-time kind: 0 a five-day week, 1 the same shortened
    };

    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    static CBoMzdaS celyPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0,
                                quint16 informace = 0, quint8 cislo = 1)
    {
        CBoMzdaS p;
        p.kod = kod;
        p.cislo = cislo;
        p.hodnota = hodnota;
        p.sazba = sazba;
        p.informace = informace;
        return p;
    }

    // The component's definition as the firm's catalogue holds it: the built-in defaults of
    // the code with the calculation method and, when given, the tax treatment.
    // The health insurer "(211) Pojišťovna" of the firm, seated in Brno, Nádražní 12: its id.
    qint32 vlozPojistovnu()
    {
        m_stav->AddTransRef();
        const CAoOrganizace pojistovna(CAoOrganizace::kZdravotniPojistovna, 0, QString(),
                                       QStringLiteral("VZP"), QStringLiteral("Pojišťovna"),
                                       QString(), QStringLiteral("211"), QString(), 0);
        CAoAdresa sidlo;
        sidlo.obec = QStringLiteral("Brno");
        sidlo.ulice = QStringLiteral("Nádražní");
        sidlo.cisdom_hod = 12;
        const qint32 zp =
            m_data.InsertOrganizace(1, true, false, pojistovna, 0, sidlo, CAoBankSpojeni());
        m_stav->CommitTrans();
        return zp;
    }

    static void definuj(quint16 kod, quint8 vypocet, quint8 danzapocet = 0,
                        const CAoObdobi& obdobi = CAoObdobi(1, 2009))
    {
        DefinujSlozku(kod, vypocet, danzapocet, obdobi);
    }

    // An absence piece of the month as the absence engines store it.
    static CBoNeprS nepritomnost(quint16 kod, quint16 cisloObj, const COleDateTime& od,
                                 const COleDateTime& do_)
    {
        CBoNeprS n;
        n.kod = kod;
        n.cislo_obj = cisloObj;
        n.zacatek = od;
        n.konec = do_;
        return n;
    }

    // A part of a sickness under the 2009 rules as the absence engine writes it: not a
    // continuation, not excluded, its kind given; kind 1 is the employer's period.
    static CBoNeprS nemocCast(quint8 cislo, const COleDateTime& od, const COleDateTime& do_,
                              bool zamestnavatel)
    {
        CBoNeprS n = nepritomnost(kNemoc, 1, od, do_);
        n.cislo = cislo;
        n.informace = quint16(0x0002 | 0x0040 | 0x0008 | (zamestnavatel ? 0x0800 : 0));
        n.proc_kratit = 10000;
        n.doklad_cislo = 1234567; // the certificate of incapacity
        return n;
    }

    // The disabled-persons statistics rows a relation holds: month code and the month's fund
    // in minutes.
    static std::vector<std::pair<quint16, qint32>> ozpFondy(const CAoPracPomerS& pomer)
    {
        std::vector<std::pair<quint16, qint32>> v;
        for (const auto& [mesic, radek] : pomer.ozpRadky)
            v.emplace_back(mesic, radek.fpracdhod_fpd);
        return v;
    }

    // A sickness under the older rules (code 2400) of relation 1 entered in the form's engine
    // from `od` to `do_` with assessable daily earnings of 611 Kč, a certificate and the
    // benefit paid by the employer (the clerk clears "not paid by the employer"); written and
    // the month computed.
    static void zadejNemocStara(CBoMzdyStroj& s, const COleDateTime& od, const COleDateTime& do_)
    {
        CBoInterval* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval(interval, 2400, 1, nullptr), 0);
        ASSERT_LT(interval->SetOd(od), 15000);
        ASSERT_LT(interval->SetDo(do_), 15000);
        ASSERT_EQ(interval->SetVydelek(true, 6110000), 0); // ten-thousandths of a crown
        ASSERT_EQ(interval->SetNeplatiOrganizace(false), 0);
        ASSERT_EQ(interval->SetDoklad(1234567), 0);
        ASSERT_EQ(interval->Rozdel(true, true, true), 0);
    }

    // A sickness under the 2009 rules entered as one new absence of relation 1 under a new case
    // number of the relation month (with a certificate of incapacity) and written by the
    // engine's split step.
    static void zadejNemoc09(CBoMzdyStroj& s, const COleDateTime& od, const COleDateTime& do_,
                             bool navazuje = false)
    {
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        CBoMzdaS hodnoty;
        hodnoty.informace = navazuje ? 0 : 0x0002; // 0x0002: not a continuation
        hodnoty.sazba = -1;
        hodnoty.cislo_obj = mes.GetNoveCisloObj(kNemoc);
        CBoNeprS& n = mes.PridejNepr(od, -1, do_, -1, -1, 1234567, 0, 10000, hodnoty, 0, 0, 0, 0,
                                     QString(), 0, kNemoc, 0);
        EXPECT_EQ(s.RozdelitNepritomnost09(mes, n, s.m_mesic), 0);
    }

    // The holiday entitlement of relation 1 in `rok`: 20 days, granted for the whole year (fixed
    // twelfths; early in the year the days worked would not reach it yet).
    static void narokDovolene(CBoMzdyStroj& s, quint16 rok)
    {
        CAoPomerDovRok narok(rok);
        narok.letosni = narok.letuvaz = 20;
        narok.dvanact = 12;
        narok.flg_dovolena = 0x02;
        s.m_pomery.front().dovRoky.try_emplace(rok, narok);
    }

    // The component summed with bit 0x08 of its summation mask (or the bit given).
    static void sectene(quint16 kod, quint32 bit = 0x08)
    {
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        ASSERT_TRUE(katalog.FindPopis(kod, popis));
        popis.infsumace |= bit;
        katalog.SetPopis(kod, popis);
    }

    // The wage and the working time of relation 1 marked to go on into the next month.
    static void pokracujDal(CBoMzdyStroj& s)
    {
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        for (CBoMzdaS& p : mes.m_mzdy)
            p.informace |= 0x0080;
        for (CBoMzdaS& p : mes.m_polozky)
            p.informace |= 0x0080;
    }

    // The pay run of the employee's month: the month is stored, the next one becomes the
    // processed month; the employee is opened again in it.
    void vyuctuj(CBoMzdyStroj& s, quint8 mesic, quint16 rok)
    {
        const qint32 id = s.GetPracovnikId();
        CBoVyuctovaniPracovnika vystup;
        QString chyba;
        ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
        const CAoObdobi dalsi = CAoObdobi(mesic, rok).GetNext();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, dalsi.mesic, dalsi.rok, 0, 0, 0, 0, 0, 0);
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        ASSERT_EQ(s.m_mesic.GetObdobi(), dalsi);
    }

    // The employee of the month with the relations (each taxable and insured, a taxpayer
    // declaration from the month on), with `pridej` adding the month's further items before
    // the employee is saved; opened again and computed, and left open.
    CBoMzdyStroj& spocitej(quint8 mesic, quint16 rok, const std::vector<Pomer>& pomery,
                           const std::function<void(CBoMzdyStroj&)>& pridej = {})
    {
        CBoMzdyStroj& s = zalozit(mesic, rok, pomery, pridej);
        UlozitOtevritSpocitat(s);
        return s;
    }

    // The same employee before his month was ever computed: not yet saved.
    CBoMzdyStroj& zalozit(quint8 mesic, quint16 rok, const std::vector<Pomer>& pomery,
                          const std::function<void(CBoMzdyStroj&)>& pridej = {})
    {
        // The firm's data begin in January 2008, or in the month's year when that is earlier.
        const quint16 zacatek = std::min<quint16>(rok, 2008);
        m_stav->SetKonfigObdobi(1, zacatek, 1, zacatek, mesic, rok, 0, 0, 0, 0, 0, 0);
        const CAoObdobi obdobi(mesic, rok);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        definuj(kDovolena, 64, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        definuj(kNeplacene, 79, 0, obdobi);
        definuj(kNemoc, 191, 0, obdobi);
        // The compensation is taxed but not insured.
        definuj(kNahradaPN, 190, 0x01 | 0x40, obdobi);
        definuj(kSrazka, 91, 0, obdobi);   // SRAZKY_KC
        definuj(kExekuce, 135, 0, obdobi); // SRAZKY_SRAZKAOSR
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.nema_rodcis = 1;
        s.m_pomery.clear();
        for (const Pomer& p : pomery) {
            CAoPracPomerS pomer(p.cislo);
            pomer.praczac = InitDatum(2005, 1, 1);
            s.m_pomery.push_back(pomer);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (const Pomer& p : pomery) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(p.cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, p.mzda * 100));
            CBoMzdaS uvazek = celyPolozka(6000, p.plny, p.sjednany, 0x0200);
            uvazek.pocjed = qint32(p.druh) << 16;
            mes.AddPolozka(uvazek);
        }
        s.m_mesic.InsertPolozka(celyPolozka(5099, 0));
        if (pridej)
            pridej(s);
        return s;
    }

    CBoMzdyStroj& spocitej(quint8 mesic, quint16 rok, qint32 mzda)
    {
        Pomer p;
        p.mzda = mzda;
        return spocitej(mesic, rok, {p});
    }

    // March 2009 of one relation with its monthly wage, the built-in split of the wage
    // components and the components given (code, calculation method), taxed and insured as
    // wages are.
    CBoMzdyStroj& brezen2009(std::vector<std::pair<quint16, quint8>> slozky)
    {
        return spocitej(3, 2009, {Pomer{}}, [slozky = std::move(slozky)](CBoMzdyStroj&) {
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
            const quint8 dane = 0x01 | 0x08 | 0x10 | 0x40;
            for (const auto& [kod, vypocet] : slozky)
                definuj(kod, vypocet, dane, CAoObdobi(3, 2009));
        });
    }

    // For `spocitej` of March 2010: an average of 120 Kč an hour fixed for relation 1 and two
    // days of holiday, Wednesday 10 and Thursday 11 March.
    static void pridejDovolenou2010(CBoMzdyStroj& stroj)
    {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11)));
    }

    // Adds to the yearly tax record of `rok` a declared child for every month of the year.
    static void pridejDite(CBoMzdyStroj& s, quint16 rok, quint8 cislo)
    {
        if (!s.GetDanRok(rok))
            s.AddDanRokVlastni(rok, true);
        CAoDanRok& r = *s.GetDanRok(rok);
        bool poplatnik = false;
        for (const CAoProhlaseniPolozka& p : r.polozky)
            poplatnik = poplatnik || p.kod == 1;
        if (!poplatnik)
            r.polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        r.polozky.push_back({2, cislo, 0, SetMesicniPriznaky(0, 1, 12, 1)});
    }

    // The current item of the employee month (tax, insurance and deduction lists), -1 when
    // there is none.
    static qint32 hodnota(const CBoPracMes& mesic, quint16 kod)
    {
        for (const CBoMzdaS& p : mesic.m_dane)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        for (const CBoSrazkaS& p : mesic.m_srazky)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        return -1;
    }

    // The current item number 1 of the code in a relation month (any of its item lists), null
    // when there is none.
    static const CBoMzdaS* polozka(CBoPracMes& mesic, quint16 pomer, quint16 kod)
    {
        CBoPomerMes* mes = mesic.FindPomer(pomer);
        return mes ? mes->FindPolozka(0, kod, 1) : nullptr;
    }

    // The employer's premium of an insurance (6006 social, 6007 pension, 6008 health) as the
    // relations' own items carry it, summed over the relations: the employee month's item of
    // these years carries no amount.
    static qint32 pojistneOrg(const CBoPracMes& mesic, quint16 kod)
    {
        qint32 suma = 0;
        for (const CBoPomerMes& mes : mesic.m_pomery)
            for (const CBoMzdaS& p : mes.m_polozky)
                if (p.odkud == 0 && p.kod == kod)
                    suma += p.hodnota;
        return suma;
    }

    // The current absence item of relation 1 with the code and number, null when there is none.
    static const CBoNeprS* nepr(const CBoPracMes& mesic, quint16 kod, quint8 cislo)
    {
        const CBoPomerMes* mes = mesic.FindPomer(1);
        if (!mes)
            return nullptr;
        for (const CBoNeprS& n : mes->m_neprit)
            if (n.odkud == 0 && n.kod == kod && n.cislo == cislo)
                return &n;
        return nullptr;
    }
};
