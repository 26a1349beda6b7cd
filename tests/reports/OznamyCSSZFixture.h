#pragma once

// What the tests of the social security administration's notices and register share: the
// clerk's options of the dialog, an insured employee's month computed and stored by the
// program, and a run of one such source.

#include "VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoUzivCiselnik.h"
#include "common/Datum.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/VolbyZdroju.h"

#include <map>
#include <optional>

// Options as a clerk would choose them in the dialog; a null choice cancels. A test's options
// provider overrides the dialog of its report with `zvolit`.
template <class Volby> class VolbyOznamuCSSZ : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return true; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>&) override
    {
        return 0;
    }
    std::optional<Volby> m_volby;
    qint32 m_pracovnik = -1;

protected:
    bool zvolit(qint32 pracovnik, Volby& volby)
    {
        m_pracovnik = pracovnik;
        if (!m_volby)
            return false;
        volby = *m_volby;
        return true;
    }
};

class OznamyCSSZFixture : public VyplatniceFixture
{
protected:
    // The new employee of the engine, whose master data the test has set, with the one
    // relation `pomer` in the month of `rok`: a wage of 20,000 crowns, eight hours a day (480
    // minutes), assigned to the office `ossz` and a declaration for the whole year; the month
    // saved, opened again, computed and saved, and the employee in the run. Its id.
    qint32 ulozitPojistence(const CAoPracPomerS& pomer, qint32 ossz, quint16 rok)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, 2000000));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(QString(), ossz));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.AddDanRokVlastni(rok, true);
        s.GetDanRok(rok)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        EXPECT_EQ(s.OpenPracovnik(id), 0);
        EXPECT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    // Slovakia entered as item 5 of the countries of the user code list, short name "SK". Its
    // code.
    quint16 statSlovensko()
    {
        m_stav->AddTransRef();
        m_data.InsertUzivCiselnik(1, 2, 5, QStringLiteral("Slovensko"), QStringLiteral("SK"),
                                  QString(), 0);
        m_stav->CommitTrans();
        return CAoUzivCiselnik::MakeKod(2, 5);
    }

    // A foreign insurer entered as an organisation that names no country itself, with its seat
    // in Bratislava, Slovakia ("SK"). Its id.
    qint32 pojistovnaSeSidlemNaSlovensku()
    {
        const quint16 slovensko = statSlovensko();
        m_stav->AddTransRef();
        const CAoOrganizace pojistovna(0, 0, QString(), QStringLiteral("Union"),
                                       QStringLiteral("Union poisťovňa"), QString(), QString(),
                                       QString(), CAoAdresa::kStatNezadan);
        const CAoAdresa sidlo(0, slovensko, QStringLiteral("Bratislava"), QString(), 12, 1,
                              QStringLiteral("Karadžičova"), 0, QChar(), QStringLiteral("81109"),
                              QString(), false, 1);
        const qint32 org =
            m_data.InsertOrganizace(1, true, false, pojistovna, 0, sidlo, CAoBankSpojeni());
        m_stav->CommitTrans();
        EXPECT_NE(org, 0);
        return org;
    }

    // Registers the new employee of the engine with the insurer organisation `org` under the
    // insurance number "SK-77" from the start of `pomer`, which the registration is given to.
    // The registration keeps the country it is entered with (512, not given).
    static void registrovatPojistitele(CAoPracPomerS& pomer, qint32 org)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        quint16 cislo = 0;
        s.AddPojistitel(cislo, CAoAdresa::kStatNezadan, 0, org, QStringLiteral("SK-77"), 0, 0, 0, 0,
                        0, 0, 0, 0, pomer.praczac, InitDatumNull(), false);
        pomer.cizi_pojist_id = cislo;
    }

    // The database refuses every row of `pracovnik` in `tabulka` from now on; the errors shown
    // so far are forgotten, so that a test sees only the refusals.
    void odmitatRadky(const char* tabulka, qint32 pracovnik)
    {
        sql(QStringLiteral("CREATE TRIGGER radky_odmitnout BEFORE INSERT ON %1 WHEN "
                           "NEW.pracovnik_id = %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(tabulka))
                .arg(pracovnik));
        m_handler.errors.clear();
    }

    // A run of the report `kodLst` over `obdobi`, its source registered by `registrovat` with
    // the options of `volby` (null: the defaults).
    void spustitOznamy(void (*registrovat)(CBoZdrojeTovarna&, IVolbyZdroju*), IVolbyZdroju* volby,
                       quint16 kodLst, const CAoObdobi& obdobi)
    {
        m_tovarna = CBoZdrojeTovarna();
        registrovat(m_tovarna, volby);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(m_tovarna);
        beh.AddZdroj(kodLst);
        beh.RunForVyber(obdobi, m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    CBoZdrojeTovarna m_tovarna;
};
