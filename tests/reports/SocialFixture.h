#pragma once

// A firm whose months up to 2008 the program itself computed and stored, with two social
// security offices, and the run of the social-insurance overview source over them.

#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoInterval.h"
#include "reports/CBoZdrojSocPoj.h"
#include "reports/stores/CDBSestavySocial.h"

#include <QStringList>
#include <gtest/gtest.h>

constexpr qint32 kSocialSpravaA = 50;
constexpr qint32 kSocialSpravaB = 60;
constexpr quint16 kSocialLst = 44;

struct SocialPojistenec
{
    const char* prijmeni;
    const char* rodneCislo;
    qint32 mzda;
    qint32 sprava;
    // The end of work; empty for none.
    COleDateTime konec = InitDatumNull();
    // The relation's participation flags (0x01: not sickness insured).
    quint16 priznaky = 0;
    // The ten-character number of the assignment item; null for the birth number.
    const char* cisloSoc = nullptr;
    // A benefit of another kind (28xx) paid in the month, entered as a fixed amount; 0 for none.
    quint16 jinaDavka = 0;
    qint32 jinaDavkaKc = 0;
};

class SocialFixture : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        definice(kSocialLst, CBoZdrojSocPoj::kKodData);
        // The two offices the employees belong to, as the firm's organisation list keeps them.
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto) VALUES "
            "(1, 50, 3, 'OSSZ Praha-západ', 'PZ', 'Praha-západ'), "
            "(1, 60, 3, 'OSSZ Kladno', 'KL', 'Kladno')");
    }

    // The firm's current month; the wage component defined for it.
    void mesic(quint8 mesic, quint16 rok)
    {
        m_obdobi = CAoObdobi(mesic, rok);
        m_stav->SetKonfigObdobi(1, 2007, 1, 2007, mesic, rok, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, m_obdobi);
    }

    // The employee's month entered with the office and the birth number of the assignment
    // item, computed and stored through the engine.
    qint32 pojistenec(const SocialPojistenec& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        pomer.prackon = z.konec;
        pomer.SetNemPojZac(pomer.praczac);
        pomer.SetZdrPojZac(pomer.praczac);
        pomer.zapoc_mesice = z.priznaky;
        pomer.druh = 1; // an employment
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, z.mzda * 100));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        if (z.jinaDavka != 0) {
            definuj(z.jinaDavka, 4, 0, m_obdobi);
            mes.AddPolozka(celyPolozka(z.jinaDavka, 0, z.jinaDavkaKc * 100));
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(
            QString::fromUtf8(z.cisloSoc ? z.cisloSoc : z.rodneCislo), z.sprava));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    // A sickness of the older rules (code 2400, INT_DAV_MINZ) entered for the stored employee
    // with the daily base 611 Kč, the month computed and stored again.
    void nemocStara(qint32 id, const COleDateTime& od, const COleDateTime& do_)
    {
        definuj(2400, 61, 0, m_obdobi);
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        CBoInterval* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval(interval, 2400, 1, nullptr), 0);
        ASSERT_LT(interval->SetOd(od), 15000);
        ASSERT_LT(interval->SetDo(do_), 15000);
        ASSERT_EQ(interval->SetVydelek(true, 6110000), 0); // ten-thousandths of a crown
        ASSERT_EQ(interval->SetNeplatiOrganizace(false), 0);
        ASSERT_EQ(interval->SetDoklad(1234567), 0);
        ASSERT_EQ(interval->Rozdel(true, true, true), 0);
        UlozitOtevritSpocitat(s);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    void spustitSocial()
    {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(kSocialLst);
        beh.RunForVyber(m_obdobi, m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    static QString text(const CAoSocialRadek& r)
    {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
            .arg(r.cislo_pp)
            .arg(r.socsprava_id)
            .arg(r.rodne_cislo)
            .arg(r.ucast_poj ? 1 : 0)
            .arg(r.zap_prijem)
            .arg(r.pojistne_zam)
            .arg(r.pojist_org)
            .arg(r.absence)
            .arg(r.vyl_doby)
            .arg(r.koef_poj)
            .arg(r.druh_cinnosti);
    }

    // "relation|office|birth number|participation|base|employee|employer supplement|absence|
    // excluded|coefficient|kind" by employee and relation.
    QStringList radky()
    {
        std::vector<CAoSocialRadek> radky;
        m_social.ReadSocialVse(CBoZdrojSocPoj::kKodData, radky);
        QStringList vysledek;
        for (const CAoSocialRadek& r : radky)
            vysledek << text(r);
        return vysledek;
    }

    // The names of a list reader's rows, in its order.
    QStringList jmena(bool r08 = false)
    {
        QStringList vysledek;
        CAoSocialRadek r;
        while (r08 ? m_social.NextSocial08Radek(CBoZdrojSocPoj::kKodData, r)
                   : m_social.NextSocialRadek(CBoZdrojSocPoj::kKodData, r))
            vysledek << r.uplne_jmeno;
        return vysledek;
    }

    CAoObdobi m_obdobi;
    // The store and list readers of the overview's rows.
    CDBSestavySocial m_social{m_sestavy};
};
