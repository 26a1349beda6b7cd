#pragma once

// The record sheets of the form valid to 2008 from a firm whose February 2008 the program
// computed and stored: a report run fills the work table, and the sheet image is read back.
//
// Worked by hand (February 2008: 29 days, 21 working days, no holiday; a monthly salary of
// 20 000 Kč; 2008: social insurance 8 % of the employee, 26 % of the employer, so both premiums
// are above 0 and no day carries the "no premium" flag):
//   Celý works the whole month since 2005: one ordinary line 1.2.-29.2. (the month's first day,
//     his insurance began earlier), 29 days each flagged 0x0001 (inside and insured), the month
//     flag 0x01 (taking part); base 20 000; no end, so type 1.
//   Konečný leaves on 15 February, sick (2400, an excluded period by summation bit 0x04, and a
//     deducted one by the catalogue's 0x20) from 11 to 29 February. He works 1 and 4-8
//     February, 6 of the 21 working days: 20 000 x 6 / 21 = 5 714.29 -> 5 714, the base. Days
//     1-10 are 0x0001, days 11-15 0x0099 (insured 0x01, excluded 0x10, a deducted benefit 0x08
//     and, being whole days, 0x80): his ordinary line 1.2.-15.2. counts 15 days, 5 of them
//     excluded (nothing deducted on an ordinary line). After the end the sickness opens an
//     excluded line of kind 101 on 16 February, which the end of the month closes: 16.2.-29.2.,
//     14 days 0x0099, all excluded, no base. Both lines end within the run (15.2. on or before
//     29.2.): type 2.
//   Parallel: two relations side by side since 2005 (20 000 and 12 000) overlap, so the second
//     gets a sheet of its own: page words 0x0000 and 0x0100, codes "0++" and "1++".
//   Starý reaches the pension age on 11 February (no pension drawn): his ordinary line ends on
//     10 February (10 days, no base), and a pension-age line (kind 10, "D") runs 11.2.-29.2.
//     (19 days) with the month's whole base 20 000.

#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CBoZdrojELDP04.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavyEldp04.h"

#include <QStringList>

inline constexpr quint16 kLstEldp04 = 38;
inline constexpr qint32 kEldp04Sprava = 50;

struct Eldp04Zamestnanec
{
    const char* prijmeni;
    const char* rodneCislo;
    COleDateTime zacatek;
    COleDateTime konec = InitDatumNull();
    COleDateTime nemocOd = InitDatumNull(); // an absence to the end of February
    COleDateTime vekDuchodu = InitDatumNull();
    qint32 platDruheho = 0;   // a second relation beside the first; 0 for none
    quint16 nepritKod = 2400; // the absence from `nemocOd` (2450: maternity)
    const char* mistoNarozeni = "";
    qint16 statNarozeni = 0; // the country of birth, an item of the country list (kind 2)
};

class Eldp04Fixture : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        definujFebruar();
    }

    // February 2008 as the processed month, its salary and sickness in the catalogue (opening
    // the firm again loads the catalogue anew) and the report definition.
    void definujFebruar()
    {
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 2, 2008, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(2, 2008));
        definuj(2400, 61, 0, CAoObdobi(2, 2008));
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(2400, popis);
        popis.infsumace |= 0x4;
        katalog.SetPopis(2400, popis);
        definice(kLstEldp04, CBoZdrojELDP04::kKodData);
    }

    qint32 zamestnanec(const Eldp04Zamestnanec& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.duchod_nar = z.vekDuchodu;
        s.m_pracovnik.datum_narozeni = InitDatum(1980, 1, 1);
        s.m_pracovnik.misto_narozeni = QString::fromUtf8(z.mistoNarozeni);
        s.m_pracovnik.stat_narozeni = z.statNarozeni;
        s.m_pomery.clear();
        CAoPracPomerS pomer(1);
        pomer.praczac = z.zacatek;
        pomer.nastzam = z.zacatek;
        pomer.prackon = z.konec;
        pomer.SetNemPojZac(z.zacatek);
        pomer.SetZdrPojZac(z.zacatek);
        s.m_pomery.push_back(pomer);
        if (z.platDruheho != 0) {
            CAoPracPomerS druhy = pomer;
            druhy.cislo_pp = 2;
            s.m_pomery.push_back(druhy);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (quint16 cislo = 1; cislo <= s.m_pomery.size(); ++cislo) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, (cislo == 1 ? 20000 : z.platDruheho) * 100));
            mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        }
        if (z.nemocOd.GetStatus() == COleDateTime::valid) {
            CBoNeprS n(celyPolozka(z.nepritKod, 0));
            n.zacatek = z.nemocOd;
            n.konec = InitDatum(2008, 2, 29);
            s.m_mesic.FindPomer(1)->AddNeprit(n);
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        EXPECT_TRUE(s.SetZdravPoj(111, QString::fromUtf8(z.rodneCislo), false, false));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(QString::fromUtf8(z.rodneCislo), m_sprava));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    void spustit(IVolbyZdroju* volby = nullptr)
    {
        CBoZdrojeTovarna tovarna = CBoZdrojeTovarna::Vychozi();
        RegisterZdrojEldp04(tovarna, volby);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(tovarna);
        beh.SetPracovnici(m_ids);
        beh.AddZdroj(kLstEldp04);
        beh.RunForVyber(CAoObdobi(2, 2008), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    // "type page code: from-to" of the employee's rows in the work table, in their read order.
    QStringList radky(qint32 pracovnik)
    {
        const QString text =
            value(QStringLiteral(
                      "SELECT group_concat(x, '|') FROM (SELECT 't' || eldpTyp || ' p' || "
                      "printf('%04x', eldpPgn) || ' k' || eldpKod || ': ' || eldpOd || '-' || "
                      "eldpDo AS x FROM ZSEST_ELDP2004 WHERE firma_id=1 AND uzivatel_id=7 AND "
                      "pracovnik_id=%1 ORDER BY eldpPgn, eldpOd, eldpKod)")
                      .arg(pracovnik))
                .toString();
        return text.isEmpty() ? QStringList() : text.split(u'|');
    }

    QString sloupec(qint32 pracovnik, const char* nazev, const char* podminka = "1=1")
    {
        return value(QStringLiteral("SELECT %1 FROM ZSEST_ELDP2004 WHERE pracovnik_id=%2 AND %3")
                         .arg(QLatin1String(nazev))
                         .arg(pracovnik)
                         .arg(QLatin1String(podminka)))
            .toString();
    }

    // "code from-to dN vN zN oN" of every line of the page.
    QStringList listek(qint32 pracovnik, quint16 stranka, CAoEldp04Listek* vysledek = nullptr)
    {
        CAoEldp04Listek l;
        CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(kLstEldp04, pracovnik, 2008, 0, l, stranka);
        QStringList r;
        const auto datum = [](const COleDateTime& d) {
            return d.GetStatus() == COleDateTime::valid
                       ? QStringLiteral("%1.%2.").arg(d.GetDay()).arg(d.GetMonth())
                       : QString();
        };
        for (const CAoEldp04Radek& x : l.radky)
            r << QStringLiteral("%1 %2-%3 d%4 v%5 z%6 o%7")
                     .arg(x.kod, datum(x.od), datum(x.do_))
                     .arg(x.dny)
                     .arg(x.vylouceno)
                     .arg(x.zaklad)
                     .arg(x.odecteno);
        if (vysledek)
            *vysledek = l;
        return r;
    }

    // The social security office of the employees' months.
    qint32 m_sprava = kEldp04Sprava;
};
