#pragma once

// A report of two data sources over January to March 2010, run on a data set of fifty
// employees that the program itself made: the employees are stored in January and carried
// into February and March by the month-closing job; in February every fifth employee gets a
// raise. Both sources are test fixtures that write real rows through the report data service,
// and two printed reports lay those rows out page by page through the service's readers.
//
// What the fixture enters, from which the tests work out their expected values:
// - employee n (1 to 50) is "Zaměstnanec nn Jan" (nn with two digits, so that the names sort
//   by n), with relation 1 and a monthly wage of 20 000 + 100 n crowns;
// - from February on, employees 5, 10, ..., 50 earn 1 000 crowns more;
// - source 81 (definition kind 10: from the quarter's start to the period in use, January to
//   March) writes one row per employee and month: the month in the relation column, the
//   month's wage as the income, health insurer 111;
// - source 80 (definition kind 4: from the quarter's start to the last closed month, January
//   and February) keeps per employee the sum of the wages of its months and the number of
//   months, and writes them, one row per employee with social-security office 222, when the
//   run flushes its data.

#include "../payroll/PayrollTestSupport.h"
#include "ExportZaznam.h"
#include "TichyPrubeh.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/CBoZdroj.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/stores/CDBSestavyPrehlZdrp.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace dukaz {

constexpr quint16 kKodMesice = 81;
constexpr quint16 kKodSoucty = 80;
constexpr int kPracovniku = 50;
constexpr qint32 kPojistovna = 111;
constexpr qint32 kSprava = 222;
// Rows of a printed page.
constexpr int kNaStranu = 20;

inline QString jmeno(int n)
{
    return QStringLiteral("Zaměstnanec %1 Jan").arg(n, 2, 10, QLatin1Char('0'));
}

// The wage the fixture gives employee n in a month of 2010, in crowns.
inline qint32 mzda(int n, int mesic)
{
    return 20000 + 100 * n + (mesic >= 2 && n % 5 == 0 ? 1000 : 0);
}

// The monthly wage item of relation 1 of an employee month; null without one.
inline CBoMzdaS* polozkaMzdy(CBoPracMes* mesic)
{
    CBoPomerMes* pomer = mesic ? mesic->FindPomer(1) : nullptr;
    if (!pomer)
        return nullptr;
    for (CBoMzdaS& polozka : pomer->m_mzdy)
        if (polozka.odkud == 0 && polozka.kod == 1000 && polozka.cislo == 1)
            return &polozka;
    return nullptr;
}

// The relation-1 wage of the employee month in use, in crowns; -1 without one.
inline qint32 mzdaMesice(CBoMzdyStroj& stroj)
{
    const CBoMzdaS* plat = polozkaMzdy(stroj.GetPracMes(false, nullptr, false));
    return plat ? plat->sazba / 100 : -1;
}

inline QString celeJmeno(const CBoMzdyStroj& stroj)
{
    return stroj.m_pracovnik.prijmeni + QLatin1Char(' ') + stroj.m_pracovnik.jmeno;
}

// One row per employee and month into the health overview store.
class ZdrojMesice : public CBoZdroj
{
public:
    explicit ZdrojMesice(const CBoZdrojeTovarna::Vstup& vstup)
        : CBoZdroj(vstup.sestavy, vstup.param), m_uloziste(*vstup.sestavy)
    {
    }
    void Init(const CAoSestParam* definice) override
    {
        CBoZdroj::Init(definice);
        m_uloziste.BeginPrehlZdrp(GetKodData());
    }
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override
    {
        if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2) || !m_stroj)
            return false;
        const qint32 plat = mzdaMesice(*m_stroj);
        if (plat < 0)
            return false;
        PrehlZdrpZapis r;
        r.firmaId = 1;
        r.pracovnikId = m_stroj->GetPracovnikId();
        r.pomerId = kontext.GetObdobi().mesic;
        r.zdrpojistId = kPojistovna;
        r.ucastPoj = true;
        r.zdrPoj = true;
        r.uplneJmeno = celeJmeno(*m_stroj);
        r.popisPracPom = QString::number(r.pomerId) + QStringLiteral("/2010");
        r.zapPrijem = plat;
        m_uloziste.InsertPrehlZdrp(GetKodData(), r);
        return true;
    }

private:
    CDBSestavyPrehlZdrp m_uloziste;
};

// The sum of each employee's wages over the months of the period, written at the flush.
class ZdrojSoucty : public CBoZdroj
{
public:
    explicit ZdrojSoucty(const CBoZdrojeTovarna::Vstup& vstup)
        : CBoZdroj(vstup.sestavy, vstup.param), m_socp(*vstup.sestavy)
    {
    }
    void Init(const CAoSestParam* definice) override
    {
        CBoZdroj::Init(definice);
        m_socp.BeginPrehlSocp(GetKodData());
    }
    void BeginPracovnik(qint32 argument) override
    {
        CBoZdroj::BeginPracovnik(argument);
        m_aktualni = {};
    }
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override
    {
        if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2) || !m_stroj)
            return false;
        const qint32 plat = mzdaMesice(*m_stroj);
        if (plat < 0)
            return false;
        m_aktualni.id = m_stroj->GetPracovnikId();
        m_aktualni.jmeno = celeJmeno(*m_stroj);
        m_aktualni.soucet += plat;
        ++m_aktualni.mesicu;
        return true;
    }
    void Finish() override
    {
        if (!IsHotovo() && m_aktualni.mesicu > 0)
            m_radky[m_aktualni.id] = m_aktualni;
        m_aktualni = {};
        CBoZdroj::Finish();
    }
    void FlushData() override
    {
        for (const auto& [id, radek] : m_radky) {
            PrehlSocpZapis r;
            r.firmaId = 1;
            r.pracovnikId = id;
            r.pomerId = 1;
            r.socspravaId = kSprava;
            r.ucastPoj = true;
            r.nemPoj = true;
            r.duchPoj = true;
            r.uplneJmeno = radek.jmeno;
            r.popisPracPom = QString::number(radek.mesicu);
            r.nemppoj_zap_prijem = radek.soucet;
            r.duchpoj_zap_prijem = radek.soucet;
            m_socp.InsertPrehlSocp(GetKodData(), r);
        }
    }
    std::size_t Drzeno() const { return m_radky.size(); }

private:
    struct Radek
    {
        qint32 id = 0;
        QString jmeno;
        qint32 soucet = 0;
        int mesicu = 0;
    };
    Radek m_aktualni;
    std::map<qint32, Radek> m_radky;
    CDBSestavyPrehlSocp m_socp;
};

// A printed list of the rows of one store, kNaStranu a page, read page by page; the last page
// ends with the total of the store's incomes.
class SestavaSeznam : public CBoSestava
{
public:
    SestavaSeznam(quint16 kod, CDBSestavy& sestavy, const CAoSestParam& param)
        : CBoSestava(kod, &sestavy, param), m_sestavy(sestavy)
    {
    }

    int BuildPages() override
    {
        int stran = 0;
        for (;; ++stran) {
            std::vector<std::pair<QString, std::pair<QString, qint32>>> radky;
            cti(stran + 1, radky);
            if (radky.empty())
                break;
            m_definice.AddStrana(1, 0, {}, {}, 0);
            m_definice.SetFont(10 | 0x100);
            m_definice.TextLeft(200, -300, titul());
            m_definice.SetFont(9);
            int y = -400;
            for (const auto& [jmeno, hodnoty] : radky) {
                m_definice.TextLeft(200, y, jmeno);
                m_definice.TextLeft(1000, y, hodnoty.first);
                m_definice.TextRight(1800, y, QString::number(hodnoty.second));
                y -= 50;
            }
            m_definice.Line(200, y, 1600, 0, 3);
            m_posledniY = y;
        }
        if (stran > 0) {
            m_definice.TextLeft(200, m_posledniY - 50, QStringLiteral("Celkem"));
            m_definice.TextRight(1800, m_posledniY - 50, QString::number(soucet()));
        }
        return stran;
    }

    void DrawPage(CAoTiskInfo& info) override
    {
        DrawHlavicka(info);
        if (const CAoSestStrana* strana = GetTiskStrana(&info); strana && m_print)
            strana->Print(QPoint(m_originX, m_originY), *m_print);
    }

private:
    QString titul() const
    {
        return Druh() == kKodMesice ? QStringLiteral("Mzdy po měsících")
                                    : QStringLiteral("Součty mezd za období");
    }

    void cti(int strana, std::vector<std::pair<QString, std::pair<QString, qint32>>>& radky)
    {
        if (Druh() == kKodMesice) {
            std::vector<CAoPrehlZdrpRadek> zdrp;
            CDBSestavyPrehlZdrp(m_sestavy).ReadPrehlZdrp(kKodMesice, kPojistovna, true, true, zdrp,
                                                         strana, kNaStranu);
            for (const CAoPrehlZdrpRadek& r : zdrp)
                radky.push_back({r.uplne_jmeno, {r.popis_prac_pom, r.zap_prijem}});
        } else {
            std::vector<CAoPrehlSocpRadek> socp;
            CDBSestavyPrehlSocp(m_sestavy).ReadPrehlSocp(kKodSoucty, kSprava, true, true, true,
                                                         socp, strana, kNaStranu);
            for (const CAoPrehlSocpRadek& r : socp)
                radky.push_back({r.uplne_jmeno, {r.popis_prac_pom, r.zap_prijem}});
        }
    }

    qint32 soucet()
    {
        qint32 prijem = 0;
        qint32 pojistZam = 0;
        qint32 pojistOrg = 0;
        if (Druh() == kKodMesice)
            CDBSestavyPrehlZdrp(m_sestavy).SumPrehlZdrp(kKodMesice, kPojistovna, true, true, prijem,
                                                        pojistZam, pojistOrg);
        else
            CDBSestavyPrehlSocp(m_sestavy).SumPrehlSocp(kKodSoucty, kSprava, true, true, true,
                                                        prijem, pojistZam);
        return prijem;
    }

    CDBSestavy& m_sestavy;
    int m_posledniY = 0;
};

// The report run's progress window: counts the employees it is asked about and presses Cancel
// at poll number `zrusitPri` (0: never).
class PrubehBehu : public CBoPrubehSeZrusenim
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString& text) override
    {
        zpravy.append(text);
        if (priZprave)
            priZprave(text);
    }
    void SetRange(int, int) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override { return ++dotazy == zrusitPri; }

    QStringList zpravy;
    // Called with each text the run shows (the employee's before his sources begin him).
    std::function<void(const QString&)> priZprave;
    int zrusitPri = 0;
    int dotazy = 0;
};

// The data set: firm 1 in March 2010 with data from January, user 7 who sees every unit, the
// fifty employees of January to March and the two report definitions of user 7.
class DukazSestavyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* prikaz : kFirma)
            sql(QString::fromUtf8(prikaz));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma A"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        ASSERT_NO_FATAL_FAILURE(zamestnanci());
        ASSERT_NO_FATAL_FAILURE(uzavritMesic(2));
        ASSERT_NO_FATAL_FAILURE(zvysit());
        ASSERT_NO_FATAL_FAILURE(uzavritMesic(3));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2010));
        m_stroj = std::make_unique<CBoZdrojeMzdyStroj>(
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
        definice(kKodMesice, 10);
        definice(kKodSoucty, 4);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_tovarna.Register(kKodMesice, [](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<ZdrojMesice>(vstup);
        });
        m_tovarna.Register(kKodSoucty, [this](const CBoZdrojeTovarna::Vstup& vstup) {
            auto zdroj = std::make_unique<ZdrojSoucty>(vstup);
            m_soucty = zdroj.get();
            return zdroj;
        });
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    // The run manager of the report with both sources added.
    std::unique_ptr<CZulpasZdrojeSestav> beh()
    {
        auto b = std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, *m_stroj);
        b->SetTovarna(m_tovarna);
        b->SetPrubeh(&m_prubeh);
        b->AddZdroj(kKodMesice);
        b->AddZdroj(kKodSoucty);
        return b;
    }

    // The parameters the report view prints a report with: the user's definition read again,
    // with the period and the dates of the data state the run left.
    CAoSestParam parametry(quint16 kod)
    {
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* definice = m_stav->FindUzivNastaveni(kod);
        return definice ? *definice : CAoSestParam();
    }

    // The printed reports of both codes over the report data service.
    CZulpasSestavy::Tovarna tiskovaTovarna()
    {
        return [this](quint16 kod, const CAoSestParam& param) -> std::unique_ptr<CBoSestava> {
            if (kod != kKodMesice && kod != kKodSoucty)
                return nullptr;
            return std::make_unique<SestavaSeznam>(kod, m_sestavy, param);
        };
    }

    // The data state of a data code: "vytvoreno <from>-<to> <year>", or "rozpracovano" while
    // the data have no created date.
    QString stav(quint16 kodData)
    {
        return value(QStringLiteral("SELECT CASE WHEN vytvor_dat IS NULL THEN 'rozpracovano' "
                                    "ELSE 'vytvoreno ' || mesic_od || '-' || mesic_do || ' ' || "
                                    "rok END FROM SESTAVY_UDATA WHERE firma_id=1 AND "
                                    "uzivatel_id=7 AND kod_data=%1")
                         .arg(kodData))
            .toString();
    }

    CDBSestavy m_sestavy;
    CBoZdrojeTovarna m_tovarna;
    std::unique_ptr<CBoZdrojeMzdyStroj> m_stroj;
    PrubehBehu m_prubeh;
    ZdrojSoucty* m_soucty = nullptr;
    std::vector<qint32> m_ids;

private:
    static constexpr const char* kFirma[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
        "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [uzivfunkce])"
        " VALUES (1, 7, 'novak', 4)",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
        "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
        "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
        "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
        "(1, 1, 2010, 1, 2010, 1, 2010, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
        "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 1001, NULL, NULL, NULL, 0, 0, 0, 0)",
    };

    static CBoMzdaS polozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, quint16 informace = 0)
    {
        CBoMzdaS p;
        p.informace = informace;
        p.kod = kod;
        p.cislo = 1;
        p.hodnota = hodnota;
        p.sazba = sazba;
        return p;
    }

    // The mark of an item that the month closing carries into the next month.
    static constexpr quint16 kTrvala = 0x80;

    // The employees of January, stored through the payroll engine.
    void zamestnanci()
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        for (int n = 1; n <= kPracovniku; ++n) {
            stroj.NovyPracovnik();
            const QString cele = jmeno(n);
            stroj.m_pracovnik.prijmeni = cele.section(QLatin1Char(' '), 0, 1);
            stroj.m_pracovnik.jmeno = cele.section(QLatin1Char(' '), 2);
            stroj.m_pracovnik.nema_rodcis = 1;
            CAoPracPomerS pomer(1);
            pomer.praczac = InitDatum(2005, 1, 1);
            pomer.pompopis = QStringLiteral("Hlavní");
            stroj.m_pomery = {pomer};
            stroj.CreatePomerMesice(stroj.m_mesic);
            stroj.m_mesic.FindPomer(1)->AddPolozka(polozka(1000, 0, mzda(n, 1) * 100, kTrvala));
            stroj.m_mesic.InsertPolozka(polozka(6100, 5, 5));
            stroj.SetStav(CBoMzdyStroj::kStavHotovo);
            ASSERT_TRUE(stroj.SavePracovnik()) << n;
            m_ids.push_back(stroj.GetPracovnikId());
            stroj.ResetPracovnik();
        }
    }

    // The month-closing job, which carries every employee into the month `dalsi`.
    void uzavritMesic(quint8 dalsi)
    {
        TichyPrubeh prubeh;
        COleDateTime datum;
        datum.SetDate(2010, dalsi, 12);
        m_stav->RunVyuctovani(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), prubeh, datum);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(dalsi, 2010));
    }

    // The raise of February: every fifth employee, opened, changed and stored again.
    void zvysit()
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        for (int n = 5; n <= kPracovniku; n += 5) {
            ASSERT_EQ(stroj.OpenPracovnik(m_ids[n - 1]), 0) << n;
            CBoMzdaS* plat = polozkaMzdy(&stroj.m_mesic);
            ASSERT_NE(plat, nullptr) << n;
            plat->sazba = mzda(n, 2) * 100;
            ASSERT_TRUE(stroj.SavePracovnik()) << n;
            stroj.ClosePracovnik();
        }
    }

protected:
    // A report definition of user 7 with its data code and period kind.
    void definice(quint16 kod, quint8 druh)
    {
        CDaoVestavenaSestava sestava;
        sestava.kod_data = kod;
        sestava.druh = druh;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kod, sestava);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }
};

} // namespace dukaz
