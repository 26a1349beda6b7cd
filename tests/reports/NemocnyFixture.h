#pragma once

// A firm in March 2010 (VyplatniceFixture) whose employees' sicknesses of the 2010 rules the
// program computes and stores: the sickness component of method 191 and the employer's
// compensation of method 190 (taxed, not insured).

#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <vector>

constexpr qint32 kNemDavOssz = 50;

// `Zaklad` is VyplatniceFixture or a fixture built on it.
template <class Zaklad> class NemocnyZaklad : public Zaklad
{
protected:
    using Zaklad::celyPolozka;
    using Zaklad::definuj;
    using Zaklad::kNahradaPN;
    using Zaklad::kNemoc;
    using Zaklad::kPlat;
    using Zaklad::kUtvar;
    using Zaklad::m_ids;
    using Zaklad::nemocCast;

    void SetUp() override
    {
        Zaklad::SetUp();
        const CAoObdobi brezen(3, 2010);
        definuj(kNemoc, 191, 0, brezen);
        // The compensation is taxed but not insured.
        definuj(kNahradaPN, 190, 0x01 | 0x40, brezen);
        Zaklad::datumyVyplat();
    }

    // The employee's March with the sickness parts as the absence engine stores them, the
    // office in the assignment item, computed and stored through the engine.
    qint32 nemocny(const char* prijmeni, const std::vector<CBoNeprS>& casti,
                   qint32 sprava = kNemDavOssz, quint8 druh = 1, qint32 prumer = 12000)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.osobni_cislo = QStringLiteral("17");
        s.m_pracovnik.rodne_cislo = QStringLiteral("8001011234");
        s.m_pracovnik.nema_rodcis = 0;
        CAoPracPomerS pomer(1, 0, 0, druh, druh);
        pomer.praczac = InitDatum(2005, 1, 1);
        pomer.SetNemPojZac(pomer.praczac);
        pomer.SetZdrPojZac(pomer.praczac);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, 20000 * 100));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        // The average hourly earnings fixed for the quarter, hundredths.
        mes.AddPolozka(celyPolozka(6002, prumer, 0, 0x0002));
        for (const CBoNeprS& c : casti)
            mes.AddNeprit(c);
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(m_cisloPojistence, sprava));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.AddDanRokVlastni(2010, true);
        s.GetDanRok(2010)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    // The insured person's number the social-security page keeps in item 6101.
    QString m_cisloPojistence = QStringLiteral("8001011234");

    static std::vector<CBoNeprS> nemocBrezen()
    {
        return {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true),
                nemocCast(2, InitDatum(2010, 4, 1), InitDatum(2010, 4, 4), true),
                nemocCast(3, InitDatum(2010, 4, 5), InitDatum(2010, 4, 30), false)};
    }
};

using NemocnyFixture = NemocnyZaklad<VyplatniceFixture>;
