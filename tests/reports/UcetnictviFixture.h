/*
 * Turns the computed firm into one that can be posted and read back. SetUp stores accounts, keeps
 * their ids in m_ucty and puts them on wage components through prirad; medium() stores an
 * accounting medium, keeps its id in m_medium and returns its report code. spustitUcetni() takes
 * that code and runs the accounting source for the employees in m_ids, and radky() reads the batch
 * back by m_medium. So accounts come before prirad, and employees and medium before the run.
 */
#pragma once

// A firm whose March 2010 the program computed (VyplatniceFixture), with a chart of accounts,
// the wage components assigned to it, and accounting media with their report-list entries;
// the accounting source run over the month writes the batch of ZSEST_DAVKA_UCETNI.

#include "RadkyDavkyUcetni.h"
#include "VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoSestParam.h"
#include "common/CAoUcetniMedium.h"
#include "common/Datum.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojUcetnictvi.h"
#include "reports/CBoZdrojeTovarna.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// One batch row flattened for comparing. radky() fills it by position, and neighbouring fields
// share a type, so a changed field order would still compile and swap, say, md and dal.
struct RadekUcetni
{
    QString doklad;
    qint32 cislo = 0;
    QString klic;
    // Synthetic and analytic number joined by a slash, as "521/100"; a side without an account
    // reads "/".
    QString md;
    QString dal;
    // In hundredths: 1 573 Kč is 157300.
    qint32 castka = 0;
    QString znam;
    QString text;
    QString osobniCislo;
    QString splatnost;
    QString den;
    QString stredisko;
};

class UcetnictviFixture : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        m_ucty["521/100"] = ucet(1, "521", "100", "Mzdové náklady");
        m_ucty["524/100"] = ucet(1, "524", "100", "Zákonné pojištění");
        // Account 331/100 is stored twice, as kind 1 for the debit side and kind 2 for the credit
        // side. The "md" suffix lives only in the map key, so rows show "331/100" for both.
        m_ucty["331/100md"] = ucet(1, "331", "100", "Zaměstnanci");
        m_ucty["331/100"] = ucet(2, "331", "100", "Zaměstnanci");
        m_ucty["336/100"] = ucet(2, "336", "100", "Sociální pojištění");
        m_ucty["336/200"] = ucet(2, "336", "200", "Zdravotní pojištění");
        m_ucty["342/100"] = ucet(2, "342", "100", "Daň ze závislé činnosti");
        m_ucty["221/100"] = ucet(2, "221", "100", "Bankovní účet");
        // The wage credits 331, the employee's deductions and the payment debit it, and the
        // employer's insurance goes from 524 to 336.
        prirad(kPlat, "521/100", "331/100");
        prirad(3016, "331/100md", "336/100");
        prirad(3025, "331/100md", "336/200");
        prirad(3008, "331/100md", "342/100");
        prirad(3070, "331/100md", "342/100");
        prirad(5099, "331/100md", "221/100");
        prirad(6006, "524/100", "336/100");
        prirad(6008, "524/100", "336/200");
    }

    // The firm's own organisation with its main bank account 2000145399/0800, from which the
    // bank mode pays.
    void firmaSHlavnimUctem()
    {
        m_stav->AddTransRef();
        CAoBankSpojeni hlavni;
        hlavni.ucet = QStringLiteral("2000145399");
        hlavni.ustav = QStringLiteral("0800");
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"), QString(),
                                  QString(), 512);
        const qint32 id = m_data.InsertOrganizace(1, false, true, firma, 0, CAoAdresa(), hlavni);
        m_stav->CommitTrans();
        // A fatal assertion leaves only this method, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(id, 0);
    }

    // Returns the new id without entering it in m_ucty; an account that prirad is to find must be
    // entered by the caller.
    qint32 ucet(quint8 druh, const char* synt, const char* anal, const char* nazev,
                quint16 infow = 0)
    {
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertUcet(1, druh, 0, infow, QString(), QString::fromUtf8(synt),
                                            QString::fromUtf8(anal), QString::fromUtf8(nazev), 0, 0,
                                            0, 0, {}, {}, {}, {}, {}, {});
        m_stav->CommitTrans();
        return id;
    }

    void prirad(quint16 kod, const char* md, const char* dal)
    {
        // Only the two account ids change; the rest of the component's description is read and
        // written back as it was.
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        if (!katalog.FindPopis(kod, popis))
            definuj(kod, 0);
        // Fills popis once definuj has added a component the catalogue lacked; without it SetPopis
        // would store an otherwise blank description.
        katalog.FindPopis(kod, popis);
        // at() throws for a key not yet in m_ucty, where [] would quietly assign account 0.
        popis.dat_ucet_kod = m_ucty.at(md);
        popis.dal_ucet_kod = m_ucty.at(dal);
        katalog.SetPopis(kod, popis);
    }

    // An accounting medium of the record format with its report-list entry; the report code.
    // `uprava` changes the medium before it is stored.
    quint16 medium(quint16 format, quint8 bezny = 0, bool zaporneObracene = false,
                   qint32 beznyDal = 0, const std::function<void(CAoUcetniMedium&)>& uprava = {})
    {
        CAoUcetniMedium m;
        m.bezny_ucet_dal = beznyDal;
        m.SetInfo(3, format, zaporneObracene, false, false, bezny, 0, 0);
        m.ucto_klicmd = QStringLiteral("MD");
        m.ucto_klicdal = QStringLiteral("DAL");
        m.znam_plus = QStringLiteral("+");
        m.znam_minus = QStringLiteral("-");
        m.domaci_mena = QStringLiteral("CZK");
        m.doklad_druh = QStringLiteral("MZDY");
        m.doklad_txt1 = QStringLiteral("M");
        m.doklad_cis1 = 3;
        // Runs after the defaults, so it can override each of them; an empty function must not be
        // called, as that throws.
        if (uprava)
            uprava(m);
        m_stav->AddTransRef();
        // Each call adds a medium and moves m_medium to it, so two runs in one test don't mix
        // their rows.
        m_medium = m_data.InsertUcetniMedium(m, QStringLiteral("Účetnictví"));
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        return kodMedia();
    }

    quint16 kodMedia()
    {
        QSqlQuery q(m_data.GetDatabase().connection());
        q.exec(QStringLiteral("SELECT kod_lst FROM SESTAVY_LST WHERE typ_lst=1 AND subjekt_id=%1")
                   .arg(m_medium));
        // Not fatal: with no entry the test fails but goes on with report code 0.
        EXPECT_TRUE(q.next());
        return quint16(q.value(0).toInt());
    }

    void spustitUcetni(quint16 kodLst, CBoPrubehSeZrusenim* prubeh = nullptr)
    {
        CBoZdrojeTovarna tovarna;
        RegisterZdrojUcetnictvi(tovarna);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetPrubeh(prubeh);
        beh.SetTovarna(tovarna);
        beh.AddZdroj(kodLst);
        // The period stays March 2010 even when a test moves the month in use to another year.
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    std::vector<RadekUcetni> radky()
    {
        std::vector<RadekUcetni> r;
        for (const CAoUcetniDavkaRadek& d : RadkyDavkyUcetni(
                 m_data.GetDatabase(), QStringLiteral("umedium_id=%1").arg(m_medium))) {
            const CAoUcetniZapis& z = d.zapis;
            // A test that changes the month in use must set m_mesic and m_rok too, or these checks
            // fail on each row.
            EXPECT_EQ(d.ucetni_mes, m_mesic);
            EXPECT_EQ(d.ucetni_rok, m_rok);
            r.push_back({z.doklad_text, z.doklad_cislo, z.uctovani_klic,
                         z.mducet_synt + u'/' + z.mducet_anal,
                         z.dalucet_synt + u'/' + z.dalucet_anal, z.castka_mddal, d.znam_mddal,
                         z.radek_text, z.osobni_cislo, FormatDatumISO(z.splatnost),
                         FormatDatumISO(z.doklad_den), z.stredisko});
        }
        return r;
    }

    // The components but the wage lose their accounts: they post nothing.
    static void bezUctuKromeMzdy()
    {
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        // These are the components SetUp assigns besides kPlat; one added there belongs here as
        // well. Id 0 means no account.
        for (const quint16 kod : {3016, 3025, 3008, 3070, 5099, 6006, 6008}) {
            CAoPopisSlozka popis;
            katalog.FindPopis(kod, popis);
            popis.dat_ucet_kod = popis.dal_ucet_kod = 0;
            katalog.SetPopis(kod, popis);
        }
    }

    // Only the wages have accounts: 521 and 331.
    void jenMzdy()
    {
        // Forgets the ids only. The accounts of SetUp stay stored, and the wage is moved to the
        // two new ones below.
        m_ucty.clear();
        m_ucty["521/100"] = ucet(1, "521", "100", "Mzdové náklady");
        m_ucty["331/100"] = ucet(2, "331", "100", "Zaměstnanci");
        bezUctuKromeMzdy();
        prirad(kPlat, "521/100", "331/100");
    }

    void dvaZamestnanci()
    {
        // No wage is given, so the default of 20 000 Kč applies.
        zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
        zamestnanec({.prijmeni = "Svoboda", .jmeno = "Petr", .osobniCislo = "2", .mzda = 30000});
    }

    // Account ids by the tests' own labels, which needn't equal the stored numbers.
    std::map<std::string, qint32> m_ucty;
    qint32 m_medium = 0;
    quint8 m_mesic = 3; // the month in use that the batch carries
    quint16 m_rok = 2010;
};
