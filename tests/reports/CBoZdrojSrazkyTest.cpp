// The payments of a report run: every advance, deduction and payout of the stored months that
// is to be paid becomes a payment row, numbered for the deductions overview and the collective
// payment orders when the run is saved; a transfer that cannot be paid stops the source, and the
// rows written before it are kept and numbered.

#include "reports/CBoZdrojSrazky.h"

#include "VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPoplatek.h"
#include "common/CAoSberneMedium.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/UserPrompt.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavDefault.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavZps.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(CBoZdrojSrazkyParametry, OrdersPerFormAreCappedAtTheFormsCapacity)
{
    const struct
    {
        const char* parametry;
        qint32 prikazu;
    } pripady[] = {
        {"", 10},        {"\n25\n1\n", 17}, {"\n0\n2\n", 40},
        {"\n5\n2\n", 5}, {"\n12\n7\n", 10}, {"\n12\n0\n5000\n", 10},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.parametry);
        EXPECT_EQ(CBoZdrojSrazky::PrikazuNaFormular(QString::fromUtf8(p.parametry)), p.prikazu);
    }
}

// Collects what a source tells the user instead of a message box.
class ZachyceneChyby : public CUserPrompter
{
public:
    ZachyceneChyby() { Install(this); }
    ~ZachyceneChyby() override { Install(nullptr); }
    bool AskYesNo(const QString&) override { return false; }
    void ShowError(const QString& text, const QString&) override { chyby << text; }
    QStringList chyby;
};

class CBoZdrojSrazkyTest : public VyplatniceFixture
{
protected:
    struct Radek
    {
        qint32 kod;
        qint32 castka;
        int zpusob;
        QString jmeno;
        qint32 pozVse;
    };

    std::vector<Radek> platby()
    {
        const QString text =
            value(QStringLiteral(
                      "SELECT group_concat(r, ';') FROM (SELECT kod || '|' || castka || '|' || "
                      "zpusob || '|' || uplne_jmeno || '|' || poz_vse AS r FROM ZSEST_PLATBY_CR "
                      "WHERE firma_id=1 AND uzivatel_id=7 ORDER BY poz_vse)"))
                .toString();
        std::vector<Radek> radky;
        for (const QString& r : text.split(u';', Qt::SkipEmptyParts)) {
            const QStringList c = r.split(u'|');
            radky.push_back({c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3),
                             c.value(4).toInt()});
        }
        return radky;
    }

    // The firm's own organisation with its main account, which pays, and the tax office with
    // its account, named by the payment configuration of the advance tax or as the firm's tax
    // office.
    void uradDane(bool konfigurace)
    {
        CAoOrganizace urad(0, 0, QString(), QStringLiteral("FÚ Brno I"),
                           QStringLiteral("Finanční úřad Brno I"), QStringLiteral("Brno"),
                           QString(), QString(), 512);
        CAoBankSpojeni ucet;
        ucet.ucet = QStringLiteral("19-2000145399");
        ucet.ustav = QStringLiteral("0710");
        CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                            QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"), QString(),
                            QString(), 512);
        CAoBankSpojeni hlavni;
        hlavni.ucet = QStringLiteral("2000145399");
        hlavni.ustav = QStringLiteral("0800");
        m_stav->AddTransRef();
        ASSERT_NE(m_data.InsertOrganizace(1, false, true, firma, 0, CAoAdresa(), hlavni), 0);
        const qint32 org = m_data.InsertOrganizace(1, false, true, urad, 0, CAoAdresa(), ucet);
        if (konfigurace) {
            m_data.InsertPlatbaKonfig(1, 3000, 1, 0, 0, 0, org, 0, 0, 0, 0);
        }
        m_stav->CommitTrans();
        ASSERT_NE(org, 0);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        if (!konfigurace)
            CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad = org;
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // The in-house bank's collecting medium, made at the settlement, with its current account
    // `cislo` at bank 0300 and a filter that takes the cash payouts for its branch 0123; its
    // id, 0 when it could not be stored. The firm and its tax office come first.
    qint32 pokladna(const QString& cislo, const QString& varSymbol = {}, bool poplatky = false,
                    const std::function<void(CAoSberneMedium&)>& uprava = {})
    {
        uradDane(false);
        CAoOrganizace banka(0, 0, QString(), QStringLiteral("Pokladna"),
                            QStringLiteral("Závodní pokladna"), QStringLiteral("Brno"), QString(),
                            QString(), 512);
        CAoBankSpojeni ucet;
        ucet.ucet = cislo;
        ucet.varsymb = varSymbol;
        ucet.ustav = QStringLiteral("0300");
        m_stav->AddTransRef();
        const qint32 org = m_data.InsertOrganizace(1, false, true, banka, 0, CAoAdresa(), ucet);
        m_stav->CommitTrans();
        CAoSberneMedium medium;
        medium.nazev = QStringLiteral("Závodní pokladna");
        medium.bezny_bkspoj_id =
            value(QStringLiteral("SELECT bspoj_id FROM BANK_SPOJ WHERE ucet='%1'").arg(cislo))
                .toInt();
        medium.prijem_id = org;
        medium.crc = 4711;
        medium.SetInfo(4, poplatky, false, poplatky, false, true, false, false, false);
        if (uprava)
            uprava(medium);
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertSberneMedium(medium);
        CAoFiltrMedia filtr;
        filtr.smedium_id = id;
        filtr.zpusob = CAoFiltrMedia::kHotove;
        filtr.cislo_pobocky = QStringLiteral("0123");
        m_data.InsertFiltrMedia(1, filtr);
        // With fees: 7 a payment up to 100 000, paid apart from the collected amount.
        if (poplatky)
            m_data.InsertPoplatek(
                1, CAoPoplatek(100000, id, 7, 0, InitDatum(2000, 1, 1), InitDatumNull()));
        m_stav->CommitTrans();
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        return id;
    }

    void spustitPlatby(qint32 zalohy, qint32 cast1 = 1, qint32 cast2 = 1)
    {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(10);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, zalohy, cast1, cast2);
        beh.ReleaseZdroje();
    }

    // The messages of a payments run of March 2010 over Adámková (20 000) and Bartoš (30 000),
    // joined by line breaks; Adámková's month and her relation's are first handed to `upravit`
    // and saved.
    QString platbySUpravou(const std::function<void(CBoPracMes&, CBoPomerMes&)>& upravit)
    {
        datumyVyplat();
        const qint32 adamkova = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        EXPECT_EQ(s.OpenPracovnik(adamkova), 0);
        CBoPracMes* mesic = s.GetPracMes();
        CBoPomerMes* mes = mesic ? mesic->FindPomer(1) : nullptr;
        EXPECT_NE(mes, nullptr);
        if (!mes)
            return {};
        upravit(*mesic, *mes);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        definice(10, 7);
        ZachyceneChyby chyby;
        spustitPlatby(1);
        return chyby.chyby.join(u'\n');
    }
};

// Adámková's payout of 15 850 in cash; Černý's regular advance of 5 000 and extraordinary advance
// of 1 000, both in cash, and his payout of 9 850 (15 850 less both advances). Numbered for the
// overview by way, currency and code, then by department and name: the advances 4000 and 4002
// first, then the two payouts 5099 by name.
TEST_F(CBoZdrojSrazkyTest, AdvancesAndPayoutsBecomePaymentsNumberedForTheOverview)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    definice(10, 7, QStringLiteral("\n25\n1\n"));
    spustitPlatby(1);
    const auto radky = platby();
    ASSERT_EQ(radky.size(), 4u);
    const QString cerny = QStringLiteral("Černý Petr");
    const QString adamkova = QStringLiteral("Adámková Eva");
    const Radek ocekavano[] = {{kZaloha, 5000, 0, cerny, 1},
                               {kMimoradna, 1000, 0, cerny, 2},
                               {5099, 15850, 0, adamkova, 3},
                               {5099, 9850, 0, cerny, 4}};
    for (std::size_t i = 0; i < radky.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(radky[i].kod, ocekavano[i].kod);
        EXPECT_EQ(radky[i].castka, ocekavano[i].castka);
        EXPECT_EQ(radky[i].zpusob, ocekavano[i].zpusob);
        EXPECT_TRUE(radky[i].jmeno.startsWith(ocekavano[i].jmeno)) << radky[i].jmeno.toStdString();
        EXPECT_EQ(radky[i].pozVse, ocekavano[i].pozVse);
    }

    // A run that does not pay the regular advances leaves the 5 000 out.
    spustitPlatby(0);
    const auto bezZaloh = platby();
    ASSERT_EQ(bezZaloh.size(), 3u);
    for (const Radek& r : bezZaloh)
        EXPECT_NE(r.kod, kZaloha);
}

// Bartoš is paid to a bank account he has none of: the source names him and stops; Adámková's
// payout of 15 850 in cash, written before, stays and is numbered 1 for the overview; nothing is
// made for Černý, after him, nor any firm payment (no tax office, which would be told).
TEST_F(CBoZdrojSrazkyTest, AnInvalidAccountStopsTheSourceAndKeepsThePaymentsWrittenBefore)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 3});
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const auto radky = platby();
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].kod, 5099);
    EXPECT_EQ(radky[0].castka, 15850);
    EXPECT_EQ(radky[0].zpusob, 0);
    EXPECT_TRUE(radky[0].jmeno.startsWith(QStringLiteral("Adámková Eva")));
    EXPECT_EQ(radky[0].pozVse, 1);
    ASSERT_EQ(chyby.chyby.size(), 1);
    EXPECT_TRUE(chyby.chyby[0].contains(QStringLiteral("Bartoš Jan")))
        << chyby.chyby[0].toStdString();
    EXPECT_TRUE(chyby.chyby[0].contains(QStringLiteral("Jméno pracovníka:")));
}

// Bartoš's 22 740 to his account 19-2000145399/0800 with the variable symbol of his connection
// is a bank transfer (stored way 2) of the collective orders, order 1 at position 1.
TEST_F(CBoZdrojSrazkyTest, APayoutToAnAccountIsAnOrderOfTheCollectivePaymentOrders)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    const qint32 bartos = zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    naUcet(bartos, QStringLiteral("1234567890"));
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    // Only the firm's payments, which have no payee here, are reported.
    for (const QString& chyba : chyby.chyby)
        EXPECT_FALSE(chyba.contains(QStringLiteral("Jméno pracovníka"))) << chyba.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT castka || '|' || zpusob || '|' || c_ucet || '|' || "
                                   "c_pred || '|' || c_bankakod || '|' || c_var_symbol || '|' || "
                                   "poz_prikazy || '|' || group_hprikazy FROM ZSEST_PLATBY_CR "
                                   "WHERE pracovnik_id=%1")
                        .arg(bartos))
                  .toString(),
              QStringLiteral("22740|2|2000145399|19|0800|1234567890|1|1"));
    // The cash payout is no order.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_PLATBY_CR WHERE zpusob=0 AND "
                                   "poz_prikazy=0"))
                  .toInt(),
              1);
}

// A collecting medium of the in-house bank, made at the settlement, takes the cash payouts
// by its filter: Adámková's 15 850 and Bartoš's 22 740 (30 000 less 1 950, 1 350 and the
// tax 15 % of 40 200 = 6 030 less the relief 2 070) go on it with its branch, and the
// firm pays the medium their sum, 38 590, from its account to the medium's current account
// as an order of its own (code 10000 + the medium's number). The medium's file is then due
// to be made anew (its control value -1).
TEST_F(CBoZdrojSrazkyTest, ACollectingMediumTakesThePayoutsAndIsPaidTheirSum)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    const qint32 id = pokladna(QStringLiteral("7766554"));
    ASSERT_NE(id, 0);
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const auto text = [&](const QString& podminka) {
        return value(
                   QStringLiteral("SELECT group_concat(kod || '|' || castka || '|' || zpusob || "
                                  "'|' || sbmedium || '|' || pobocka || '|' || ifnull(c_ucet, '') "
                                  "|| '|' || ifnull(d_ucet, '') || '|' || uplne_jmeno, ';') "
                                  "FROM (SELECT * FROM "
                                  "ZSEST_PLATBY_CR WHERE %1 ORDER BY castka)")
                       .arg(podminka))
            .toString();
    };
    EXPECT_EQ(text(QStringLiteral("kod=5099")),
              QStringLiteral("5099|15850|0|%1|0123||2000145399|Adámková Eva;5099|22740|0|%1|0123||"
                             "2000145399|Bartoš Jan")
                  .arg(id));
    EXPECT_EQ(
        text(QStringLiteral("kod=%1").arg(10000 + id)),
        QStringLiteral("%1|38590|100|0|    |7766554|2000145399|Závodní pokladna").arg(10000 + id));
    // The transfer is an order of the collective orders, paid on the settlement's day.
    EXPECT_EQ(value(QStringLiteral("SELECT (poz_prikazy > 0) || '|' || datum FROM ZSEST_PLATBY_CR "
                                   "WHERE kod=%1")
                        .arg(10000 + id))
                  .toString()
                  .left(12),
              QStringLiteral("1|2010-04-12"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT crc FROM SBERNE_MEDIUM WHERE smedium_id=%1").arg(id)).toInt(),
        -1);
    for (const QString& chyba : chyby.chyby)
        EXPECT_FALSE(chyba.contains(QStringLiteral("Jméno pracovníka"))) << chyba.toStdString();
}

// The accounting keys of the rows, twenty lines each: the collecting medium books to its own
// accounts, the cash desk 221 with the month in its analytic mask ("+MMRR": 0310 for March 2010)
// and money in transit 261/100; the cash desk asks for the cost centre, so the medium's cost
// centre "Dílna" stands among the names the accounts ask for and among all names, and its
// division "Divize 1" with it. The payouts on the medium carry the same key. The advance tax
// paid to the tax office books as the advance-tax component, 331/100 against 342/100, with that
// component's budget classification.
TEST_F(CBoZdrojSrazkyTest, ThePaymentsCarryTheAccountingKeysOfTheirAccounts)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    const auto ucet = [&](quint8 druh, const char* synt, const char* anal, const char* nazev,
                          quint16 infow) {
        return m_data.InsertUcet(1, druh, 0, infow, QString(), QString::fromUtf8(synt),
                                 QString::fromUtf8(anal), QString::fromUtf8(nazev), 0, 0, 0, 0, {},
                                 {}, {}, {}, {}, {});
    };
    m_stav->AddTransRef();
    const qint32 pokladnaMd = ucet(1, "221", "+MMRR", "Pokladna", 0x04);
    const qint32 prevodDal = ucet(2, "261", "100", "Peníze na cestě", 0);
    const qint32 zamestnanciMd = ucet(1, "331", "100", "Zaměstnanci", 0);
    const qint32 danDal = ucet(2, "342", "100", "Daň ze závislé činnosti", 0);
    CDaoDivizeHodnoty divize;
    divize.diviznazev = QStringLiteral("Divize 1");
    divize.ucetni_kod = QStringLiteral("D1");
    CDaoStredCinnZakHodnoty stred;
    stred.druh = 100;
    stred.nazev = QStringLiteral("Dílna");
    stred.ucetni_kod = QStringLiteral("S1");
    stred.divize_id = m_data.InsertDivizeStred(true, 1, divize);
    const qint32 dilna = m_data.InsertStredCinnZak(true, 1, stred);
    m_stav->CommitTrans();
    ASSERT_NE(dilna, 0);
    const qint32 id = pokladna(QStringLiteral("7766554"), {}, false, [&](CAoSberneMedium& m) {
        m.ucet_md = pokladnaMd;
        m.ucet_dal = prevodDal;
        m.ucetni_str = dilna;
    });
    ASSERT_NE(id, 0);
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    if (!katalog.FindPopis(3008, popis))
        definuj(3008, 0);
    ASSERT_TRUE(katalog.FindPopis(3008, popis));
    popis.dat_ucet_kod = zamestnanciMd;
    popis.dal_ucet_kod = danDal;
    popis.rozp_kapitola = QStringLiteral("313");
    popis.rozp_paragraf = QStringLiteral("4339");
    popis.rozp_polozka = QStringLiteral("5011");
    popis.rozp_podpoloz = QStringLiteral("01");
    katalog.SetPopis(3008, popis);
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const auto klic = [&](const QString& podminka) {
        return value(QStringLiteral("SELECT group_concat(ucetni_klic, '#') FROM ZSEST_PLATBY_CR "
                                    "WHERE %1")
                         .arg(podminka))
            .toString();
    };
    const QString mediaKlic = QStringLiteral("Pokladna\n221\n0310\nPeníze na cestě\n261\n100\n"
                                             "\nDílna\n\n\nDivize 1\n"
                                             "\nDílna\n\n\nDivize 1\n"
                                             "\n\n\n\n");
    EXPECT_EQ(klic(QStringLiteral("kod=%1").arg(10000 + id)), mediaKlic);
    EXPECT_EQ(klic(QStringLiteral("kod=5099")), mediaKlic + u'#' + mediaKlic);
    EXPECT_EQ(klic(QStringLiteral("kod=500")),
              QStringLiteral("Zaměstnanci\n331\n100\nDaň ze závislé činnosti\n342\n100\n"
                             "\n\n\n\n\n\n\n\n\n\n313\n4339\n5011\n01\n"));
    for (const QString& chyba : chyby.chyby)
        EXPECT_FALSE(chyba.contains(QStringLiteral("Jméno pracovníka"))) << chyba.toStdString();
}

// A cost centre of 150 characters stands twice in the medium's key, which with its other lines
// would pass the 255 characters of its column: the key keeps its twenty lines and cuts only the
// long names. The other lines take 8 + 3 + 4 + 15 + 3 + 3 + 8 + 8 = 52 characters and the twenty
// line ends 20, so each name keeps (255 - 20 - 52) / 2 = 91 (rounded down) characters: 254 in all.
TEST_F(CBoZdrojSrazkyTest, ALongAccountingKeyKeepsItsLinesWithinItsColumn)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    m_stav->AddTransRef();
    const qint32 pokladnaMd =
        m_data.InsertUcet(1, 1, 0, 0x04, QString(), QStringLiteral("221"), QStringLiteral("+MMRR"),
                          QStringLiteral("Pokladna"), 0, 0, 0, 0, {}, {}, {}, {}, {}, {});
    const qint32 prevodDal =
        m_data.InsertUcet(1, 2, 0, 0, QString(), QStringLiteral("261"), QStringLiteral("100"),
                          QStringLiteral("Peníze na cestě"), 0, 0, 0, 0, {}, {}, {}, {}, {}, {});
    CDaoDivizeHodnoty divize;
    divize.diviznazev = QStringLiteral("Divize 1");
    divize.ucetni_kod = QStringLiteral("D1");
    CDaoStredCinnZakHodnoty stred;
    stred.druh = 100;
    const QString nazev = QStringLiteral("Dílna ") + QString(144, u'x');
    stred.nazev = nazev;
    stred.ucetni_kod = QStringLiteral("S1");
    stred.divize_id = m_data.InsertDivizeStred(true, 1, divize);
    const qint32 dilna = m_data.InsertStredCinnZak(true, 1, stred);
    m_stav->CommitTrans();
    ASSERT_NE(dilna, 0);
    const qint32 id = pokladna(QStringLiteral("7766554"), {}, false, [&](CAoSberneMedium& m) {
        m.ucet_md = pokladnaMd;
        m.ucet_dal = prevodDal;
        m.ucetni_str = dilna;
    });
    ASSERT_NE(id, 0);
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const QString klic = value(QStringLiteral("SELECT ucetni_klic FROM ZSEST_PLATBY_CR WHERE "
                                              "kod=%1")
                                   .arg(10000 + id))
                             .toString();
    const QString jmeno = nazev.left(91);
    EXPECT_EQ(klic, QStringLiteral("Pokladna\n221\n0310\nPeníze na cestě\n261\n100\n\n") + jmeno +
                        QStringLiteral("\n\n\nDivize 1\n\n") + jmeno +
                        QStringLiteral("\n\n\nDivize 1\n\n\n\n\n"));
    EXPECT_EQ(klic.size(), 254);
}

// The same medium charging 7 a payout, paid apart: each payout carries its fee, the medium's
// transfer the 38 590 alone, and a payment of its own (code 20000 + the medium's number) the
// fees, 2 x 7 = 14, to the medium's current account.
TEST_F(CBoZdrojSrazkyTest, AMediumsFeesPaidApartMakeAPaymentOfTheirOwn)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    const qint32 id = pokladna(QStringLiteral("7766554"), QString(), true);
    ASSERT_NE(id, 0);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const auto radky = [&](const QString& podminka) {
        return value(
                   QStringLiteral("SELECT group_concat(kod || '|' || castka || '|' || poplatky || "
                                  "'|' || ifnull(c_ucet, ''), ';') FROM (SELECT * FROM "
                                  "ZSEST_PLATBY_CR WHERE %1 ORDER BY kod, castka)")
                       .arg(podminka))
            .toString();
    };
    EXPECT_EQ(radky(QStringLiteral("kod=5099")), QStringLiteral("5099|15850|7|;5099|22740|7|"));
    EXPECT_EQ(radky(QStringLiteral("kod>=10000")),
              QStringLiteral("%1|38590|0|7766554;%2|0|14|7766554").arg(10000 + id).arg(20000 + id));
}

// The medium's current account carries the variable symbol 12A45, which no bank takes: the
// transfer of the medium cannot be paid and the run is told so. Adámková's payout of 15 850,
// put on the medium before, stays and is numbered; the medium gets no transfer row, and its
// file is due to be made anew from the rows that stay (control value -1).
TEST_F(CBoZdrojSrazkyTest, AMediumThatCannotBePaidGetsNoTransferAndThePayoutsStayNumbered)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    const qint32 id = pokladna(QStringLiteral("7766554"), QStringLiteral("12A45"));
    ASSERT_NE(id, 0);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const QString vse = chyby.chyby.join(u'\n');
    EXPECT_TRUE(vse.contains(QStringLiteral("Závodní pokladna"))) << vse.toStdString();
    EXPECT_TRUE(vse.contains(QStringLiteral("Symbol platby"))) << vse.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(castka || '|' || sbmedium || '|' || "
                                   "(poz_vse > 0)) FROM ZSEST_PLATBY_CR WHERE kod=5099"))
                  .toString(),
              QStringLiteral("15850|%1|1").arg(id));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_PLATBY_CR WHERE kod=%1 OR poz_vse < 0")
                  .arg(10000 + id))
            .toInt(),
        0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT crc FROM SBERNE_MEDIUM WHERE smedium_id=%1").arg(id)).toInt(),
        -1);
}

// The payouts by post, to employees whose address lists start with a contact address in
// Kolín: Adámková's (way 6) goes to her temporary address in Plzeň, not to Kolín nor to her
// permanent one in Praha; Bartoš's (way 1) to his permanent address in Brno; Černý, with only a
// permanent address in Ostrava, is paid by way 6 to it.
TEST_F(CBoZdrojSrazkyTest, PostalPaymentsGoToThePermanentAndTheTemporaryAddress)
{
    datumyVyplat();
    const qint32 eva = zamestnanec({"Adámková", "Eva", "101", 20000, 6});
    const qint32 jan = zamestnanec({"Bartoš", "Jan", "102", 30000, 1});
    const qint32 petr = zamestnanec({"Černý", "Petr", "103", 20000, 6});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    const auto adresa = [&](const char* obec, bool trvala) {
        qint32 id = 0;
        EXPECT_EQ(s.AddAdresa(id, 203, QString::fromUtf8(obec), QString(), 12, 1,
                              QStringLiteral("Dlouhá"), 0, QChar(), QStringLiteral("11000"),
                              QString::fromUtf8(obec), trvala, true),
                  0);
        return id;
    };
    ASSERT_EQ(s.OpenPracovnik(eva), 0);
    adresa("Kolín", false);
    adresa("Praha", true);
    s.m_person.prech_adr = adresa("Plzeň", false);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(jan), 0);
    adresa("Kolín", false);
    adresa("Brno", true);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(petr), 0);
    adresa("Ostrava", true);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const auto avizo = [&](const char* jmeno) {
        return value(QStringLiteral("SELECT zpusob || '|' || avizo1_4 FROM ZSEST_PLATBY_CR "
                                    "WHERE kod=5099 AND uplne_jmeno LIKE '%1%'")
                         .arg(QString::fromUtf8(jmeno)))
            .toString();
    };
    const struct
    {
        const char* jmeno;
        const char* obec;
    } pripady[] = {{"Adámková", "Plzeň"}, {"Bartoš", "Brno"}, {"Černý", "Ostrava"}};
    for (const auto& p : pripady) {
        const QString text = avizo(p.jmeno);
        EXPECT_TRUE(text.startsWith(QStringLiteral("1|")) &&
                    text.contains(QString::fromUtf8(p.obec)))
            << p.jmeno << ": " << text.toStdString();
    }
}

// The database refuses Adámková's payout row (15 850): the refusal is shown, and Bartoš's payout
// of 22 740 in the same run is still written and numbered 1 (the run does not stop at the first
// refused row).
TEST_F(CBoZdrojSrazkyTest, ARefusedPaymentRowIsShownAndTheOtherPaymentsAreWritten)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    definice(10, 7);
    sql(QStringLiteral("CREATE TRIGGER platba_odmitnout BEFORE INSERT ON ZSEST_PLATBY_CR WHEN "
                       "NEW.castka = 15850 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    m_handler.errors.clear();
    ZachyceneChyby chyby;
    EXPECT_NO_THROW(spustitPlatby(1));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    const auto radky = platby();
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].kod, 5099);
    EXPECT_EQ(radky[0].castka, 22740);
    EXPECT_TRUE(radky[0].jmeno.startsWith(QStringLiteral("Bartoš Jan")));
    EXPECT_EQ(radky[0].pozVse, 1);
}

// A variable symbol with a letter cannot go to a bank: refused as an invalid account is.
TEST_F(CBoZdrojSrazkyTest, ASymbolThatIsNotDigitsIsRefusedNamingTheEmployee)
{
    datumyVyplat();
    const qint32 bartos = zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    naUcet(bartos, QStringLiteral("12A45"));
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    EXPECT_TRUE(platby().empty());
    ASSERT_EQ(chyby.chyby.size(), 1);
    EXPECT_TRUE(chyby.chyby[0].startsWith(QStringLiteral("Symbol platby")))
        << chyby.chyby[0].toStdString();
    EXPECT_TRUE(chyby.chyby[0].contains(QStringLiteral("Bartoš Jan")));
}

// The firm's own payments of March 2010 for Adámková (20 000) and Bartoš (30 000):
//   advance tax 500: 1 950 + 3 960 = 5 910;
//   social insurance 3016: the employer's 25 % of 50 000 = 12 500 and the employees'
//     1 300 + 1 950 = 3 250, together 15 750;
//   health insurance 3025: 900 + 1 800 + 1 350 + 2 700 = 6 750.
// The firm has no tax office, social security office or health insurer configured: each
// payment is told to the clerk with its amount, none is dropped silently, and the employees'
// payouts are still numbered.
TEST_F(CBoZdrojSrazkyTest, TheFirmsPaymentsWithoutAPayeeAreReportedWithTheirAmounts)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    ASSERT_EQ(chyby.chyby.size(), 3) << chyby.chyby.join(u'\n').toStdString();
    const QString vse = chyby.chyby.join(u'\n');
    for (const char* text : {"kódem 500 ve výši 5 910 Kč", "kódem 3016 ve výši 15 750 Kč",
                             "kódem 3025 ve výši 6 750 Kč"})
        EXPECT_TRUE(vse.contains(QString::fromUtf8(text))) << text << "\n" << vse.toStdString();
    const auto radky = platby();
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].pozVse, 1);
    EXPECT_EQ(radky[1].pozVse, 2);
}

// In 2010 the employer keeps half of the sickness wage compensations he paid from the social
// insurance he pays over, as the premium overview's line 5 does: Adámková's month of March
// with a compensation item 2607 of 1 001 lowers the payment 3016 of the same run by
// ceil(1 001 / 2) = 501, from 15 750 to 15 249.
TEST_F(CBoZdrojSrazkyTest, HalfTheWageCompensationsIsKeptFromTheSocialInsurancePayment)
{
    const QString vse = platbySUpravou([](CBoPracMes&, CBoPomerMes& mes) {
        mes.m_neprit.push_back(CBoNeprS(celyPolozka(2607, 1001)));
    });
    EXPECT_TRUE(vse.contains(QStringLiteral("kódem 3016 ve výši 15 249 Kč"))) << vse.toStdString();
}

// The same compensation 2607 of 1 001 entered among the relation's wage items (the wage form
// files the codes 2600 to 2999 there) is kept back all the same: 15 249.
TEST_F(CBoZdrojSrazkyTest, ACompensationEnteredAsAWageItemIsKeptFromThePaymentAsWell)
{
    const QString vse = platbySUpravou(
        [](CBoPracMes&, CBoPomerMes& mes) { mes.AddPolozka(celyPolozka(2607, 1001)); });
    EXPECT_TRUE(vse.contains(QStringLiteral("kódem 3016 ve výši 15 249 Kč"))) << vse.toStdString();
}

// In 2011 the employer still keeps half of the sickness wage compensations he paid. A firm in
// March 2011 (23 working days): Adámková earns 23 000 a month, 1 000 a working day, and is ill
// from Tuesday 1 to Friday 25 March, entered as one interval with her average fixed at 120 Kč an
// hour; Bartoš earns 30 000.
//   Adámková works 28 to 31 March: 4 days, wage 4 000.
//   The employer's period of an incapacity that began in 2011 runs to its 21st day, 21 March;
//   1 to 3 March are waiting days. Paid 4 to 21 March: 12 working days (4, 7 to 11, 14 to 18,
//   21 March), 96 h at 60 % of 90 % of 120 (below the first reduction limit) = 64.80 an hour:
//   6 220.80, 6 221 Kč.
//   Social insurance 3016: the employer's 25 % of 4 000 + 30 000 = 8 500 and the employees'
//   6.5 %, 260 + 1 950 = 2 210, together 10 710; less ceil(6 221 / 2) = 3 111: 7 599.
TEST_F(CBoZdrojSrazkyTest, HalfTheWageCompensationsIsKeptFromThePaymentIn2011Too)
{
    const CAoObdobi brezen(3, 2011);
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, brezen.mesic, brezen.rok, 0, 0, 0, 0, 0, 0);
    definuj(kNemoc, 191, 0, brezen);
    definuj(kNahradaPN, 190, 0x01 | 0x40, brezen);
    CAoStavMes::Hodnoty h;
    h.vyuct = InitDatum(2011, 4, 12);
    m_stav->AddTransRef();
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, GetObdobiKod(brezen), h);
    m_stav->CommitTrans();
    const qint32 adamkova = zamestnanec({"Adámková", "Eva", "101", 23000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});

    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(adamkova), 0);
    s.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    zadejNemoc09(s, InitDatum(2011, 3, 1), InitDatum(2011, 3, 25));
    UlozitOtevritSpocitat(s);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    const CBoMzdaS* mzda = mes.FindPolozka(0, kPlat, 1);
    ASSERT_NE(mzda, nullptr);
    EXPECT_EQ(mzda->hodnota, 4000);
    qint32 nahrady = 0;
    for (const CBoNeprS& n : mes.m_neprit)
        if (n.kod == kNahradaPN)
            nahrady += n.hodnota;
    EXPECT_EQ(nahrady, 6221);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();

    definice(10, 7);
    ZachyceneChyby chyby;
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.AddZdroj(10);
    beh.RunForVyber(brezen, m_ids, 0, 1, 1, 1);
    beh.ReleaseZdroje();
    const QString vse = chyby.chyby.join(u'\n');
    EXPECT_TRUE(vse.contains(QStringLiteral("kódem 3016 ve výši 7 599 Kč"))) << vse.toStdString();
}

// The social insurance payment sets off what else the employer paid or may keep. The run's
// 15 750 (as above: 25 % of 50 000 and 6.5 % of it) changes by Adámková's month: the employer's
// supplement 40 in the fourth field of her relation's premium 3016 raises it; the sickness
// benefits he paid lower it, a compensatory allowance 2800 of 300 and a benefit 2400 of 200 of
// 10 March (a benefit 2401 of 100 dated April is not yet due); her premium discount 3100 of
// -123,45 and its correction 3101 of 2,50 count rounded up in magnitude, -124 and 3:
// 15 750 + 40 - 300 - 200 - 124 + 3 = 15 169.
TEST_F(CBoZdrojSrazkyTest, TheSocialInsurancePaymentSetsOffBenefitsAndDiscounts)
{
    bool pojistne = false;
    const QString vse = platbySUpravou([&](CBoPracMes& mesic, CBoPomerMes& mes) {
        for (CBoMzdaS& p : mes.m_vysledky) {
            if (p.kod == 3016 && p.odkud == 0) {
                p.pocdal = 40;
                pojistne = true;
            }
        }
        const auto davka = [](quint16 kod, qint32 castka, const COleDateTime& od) {
            CBoNeprS n(celyPolozka(kod, castka));
            n.zacatek = od;
            n.konec = od;
            return n;
        };
        mes.m_neprit.push_back(davka(2800, 300, InitDatumNull()));
        mes.m_neprit.push_back(davka(2400, 200, InitDatum(2010, 3, 10)));
        mes.m_neprit.push_back(davka(2401, 100, InitDatum(2010, 4, 6)));
        CBoMzdaS sleva = celyPolozka(3100, 0);
        sleva.pocjed = -12345;
        mesic.InsertPolozka(sleva);
        mesic.InsertPolozka(celyPolozka(3101, 0, 250));
    });
    ASSERT_TRUE(pojistne);
    EXPECT_TRUE(vse.contains(QStringLiteral("kódem 3016 ve výši 15 169 Kč"))) << vse.toStdString();
}

// The advice of a payment names the month by its marks as the symbols do: Adámková's payout in
// cash with the note "Mzda +MRR00" is advised as "Mzda 032010" for March 2010.
TEST_F(CBoZdrojSrazkyTest, TheAdviceOfAPaymentNamesTheMonthByItsMarks)
{
    platbySUpravou([](CBoPracMes& mesic, CBoPomerMes&) {
        for (CBoSrazkaS& p : mesic.m_srazky)
            if (p.kod == 5099)
                p.poznamka = QStringLiteral("Mzda +MRR00");
    });
    const QString avizo =
        value(QStringLiteral("SELECT avizo1_4 FROM ZSEST_PLATBY_CR WHERE kod=5099 AND "
                             "uplne_jmeno LIKE 'Adámková%'"))
            .toString();
    EXPECT_EQ(avizo.section(u'\n', 0, 0), QStringLiteral("Mzda 032010")) << avizo.toStdString();
}

// The employer's pension contribution of 500 Kč a month (method 87), entered on the advance
// form in hundredths, is paid as an item of its own: 500, not its percentage field (empty
// here). A rate of 3 % of the gross 20 000 is paid as 600.
TEST_F(CBoZdrojSrazkyTest, TheEmployersPensionContributionIsPaidAsTheMonthComputedIt)
{
    const struct
    {
        qint32 castka;   // entered amount in hundredths
        qint32 procento; // rate in hundredths of a per cent
        qint32 platba;
    } pripady[] = {{50000, 0, 500}, {0, 300, 600}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.procento);
        m_ids.clear();
        datumyVyplat();
        definuj(4100, Vypocet::POHLED_PENZZAMT, 0, CAoObdobi(3, 2010));
        const qint32 id = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        CBoSrazkaS prispevek(celyPolozka(4100, 0, p.castka));
        prispevek.pocdal = p.procento;
        s.GetPracMes()->InsertSrazkaPodleKodu(prispevek);
        UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        definice(10, 7);
        spustitPlatby(1);
        EXPECT_EQ(value(QStringLiteral("SELECT group_concat(castka) FROM ZSEST_PLATBY_CR WHERE "
                                       "kod=4100 AND firma_id=1 AND uzivatel_id=7"))
                      .toString(),
                  QString::number(p.platba));
    }
}

// The same run with the tax office as the payee of the advance tax, with its account, named
// by the payment configuration or as the firm's tax office: the 5 910 becomes a bank transfer
// to it, an order of its own; only the insurance payments without a payee are told.
class CBoZdrojSrazkyUradTest : public CBoZdrojSrazkyTest, public testing::WithParamInterface<bool>
{
};

TEST_P(CBoZdrojSrazkyUradTest, TheAdvanceTaxIsPaidToTheTaxOffice)
{
    const bool konfigurace = GetParam();
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    uradDane(konfigurace);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    EXPECT_EQ(chyby.chyby.size(), 2) << chyby.chyby.join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT castka || '|' || zpusob || '|' || c_ucet || '|' || "
                                   "c_bankakod || '|' || uplne_jmeno || '|' || group_hprikazy "
                                   "FROM ZSEST_PLATBY_CR WHERE kod=500"))
                  .toString(),
              QStringLiteral("5910|2|2000145399|0710|Finanční úřad Brno I|1"));
    // The firm's payment to the office is registered under the office's name.
    EXPECT_EQ(value(QStringLiteral("SELECT ifnull(evid_cislo, '') FROM ZSEST_PLATBY_CR WHERE "
                                   "kod=500"))
                  .toString(),
              QStringLiteral("Finanční úřad Brno I"));
}

INSTANTIATE_TEST_SUITE_P(Platce, CBoZdrojSrazkyUradTest, testing::Bool());

// Bartoš's payout goes to an organisation's address (way 4, the office "Finanční úřad Brno I"
// as payee): its row is registered under the organisation's name, by post; Adámková's payout in
// cash keeps her own registration (none).
TEST_F(CBoZdrojSrazkyTest, APaymentToAnOrganisationIsRegisteredUnderItsName)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    const qint32 bartos = zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    uradDane(true);
    const qint32 org =
        value(QStringLiteral("SELECT org_id FROM ORGANIZACE WHERE nazev='Finanční úřad Brno I'"))
            .toInt();
    ASSERT_NE(org, 0);
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(bartos), 0);
    for (CBoSrazkaS& p : stroj.GetPracMes()->m_srazky)
        if (p.kod == 5099)
            p.SetZpusob(4, org);
    ASSERT_TRUE(stroj.SavePracovnik());
    stroj.ClosePracovnik();
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(castka || '|' || zpusob || '|' || "
                                   "ifnull(evid_cislo, ''), ';') FROM (SELECT * FROM "
                                   "ZSEST_PLATBY_CR WHERE kod=5099 ORDER BY castka)"))
                  .toString(),
              QStringLiteral("15850|0|;22740|1|Finanční úřad Brno I"));
}

// A run that is given a message list (as the pay-out job's report steps are) tells it, not a
// message box, what could not be paid: Bartoš's transfer to no account. Adámková's payout,
// written before it, stays.
TEST_F(CBoZdrojSrazkyTest, ARunWithAMessageListTellsItWhatItCouldNotPay)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 3});
    definice(10, 7);
    ZachyceneChyby okno;
    QStringList zpravy;
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.SetChyby([&](const QString& zprava) { zpravy.append(zprava); });
    beh.AddZdroj(10);
    beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 1, 1, 1);
    beh.ReleaseZdroje();
    EXPECT_TRUE(okno.chyby.isEmpty()) << okno.chyby.join(u'\n').toStdString();
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("Bartoš Jan"))) << zpravy[0].toStdString();
    const auto radky = platby();
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_TRUE(radky[0].jmeno.startsWith(QStringLiteral("Adámková Eva")));
}

// The first part of the settlement pays the employees whose month carries the payout flag:
// Dvořák (20 000, flagged) alone. His advance tax 1 950 goes to the tax office as the flagged
// selection's payment 502; the insurance is paid with the second part, so none is summed now.
TEST_F(CBoZdrojSrazkyTest, TheFirstPartPaysTheFlaggedEmployeesTaxAsItsOwnPayment)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 30000, 0});
    const qint32 dvorak = zamestnanec({"Dvořák", "Karel", "104", 20000, 0, true});
    uradDane(false);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1, 1, 0);
    EXPECT_TRUE(chyby.chyby.isEmpty()) << chyby.chyby.join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(kod || ':' || castka || ':' || "
                                   "pracovnik_id, ' ') FROM (SELECT * FROM ZSEST_PLATBY_CR "
                                   "ORDER BY kod)"))
                  .toString(),
              QStringLiteral("502:1950:0 5099:15850:%1").arg(dvorak));
}

// The month's tax state holds what was overpaid to the tax office (hundredths; an overpayment
// is negative): the run pays the office that much less. The whole settlement (both parts)
// counts the four chained overpayments of the plain set and what the office returned:
// Adámková's 1 950 and Bartoš's 3 960 make 5 910, less 1 234,56 overpaid as monthly bonus and
// plus 200 returned, -1 034,56 or -1 035 Kč (half away from zero): 4 875. A positive sum is no
// overpayment and leaves the 5 910. The first part alone (Dvořák's 1 950 as payment 502) counts
// the set as of that part, -500 Kč: 1 450, whatever the plain set holds. Withholding tax
// overpaid with none withheld this month makes no payment of its own.
struct PreplatekPripad
{
    const char* popis;
    bool prvniCast;
    qint32 mesicni;
    qint32 vraceno;
    qint32 mesicniPo1;
    const char* platby;
};

class CBoZdrojSrazkyPreplatekTest : public CBoZdrojSrazkyTest,
                                    public testing::WithParamInterface<PreplatekPripad>
{
};

TEST_P(CBoZdrojSrazkyPreplatekTest, TheTaxOverpaidToTheOfficeLowersTheAdvanceTaxPaid)
{
    const PreplatekPripad& p = GetParam();
    datumyVyplat();
    if (p.prvniCast) {
        zamestnanec({"Adámková", "Eva", "101", 30000, 0});
        zamestnanec({"Dvořák", "Karel", "104", 20000, 0, true});
    } else {
        zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    }
    uradDane(false);
    CAoStavDan::Castky castky;
    castky.preplmes = p.mesicni;
    castky.vraceno_mes = p.vraceno;
    castky.preplmespo1 = p.mesicniPo1;
    castky.prepldansr = castky.prepldansrpo1 = -30000;
    m_stav->AddTransRef();
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(
                  true, 1003, CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad, 4, castky,
                  CAoStavDan::Data()),
              nullptr);
    m_stav->CommitTrans();
    definice(10, 7);
    ZachyceneChyby chyby;
    if (p.prvniCast)
        spustitPlatby(1, 1, 0);
    else
        spustitPlatby(1);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(kod || ':' || castka, ' ') FROM "
                                   "(SELECT * FROM ZSEST_PLATBY_CR WHERE kod IN "
                                   "(500, 501, 502, 503) ORDER BY kod)"))
                  .toString(),
              QString::fromUtf8(p.platby));
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, CBoZdrojSrazkyPreplatekTest,
    testing::Values(PreplatekPripad{"overpaid bonus", false, -123456, 20000, 0, "500:4875"},
                    PreplatekPripad{"no overpayment", false, 10000, 0, -90000, "500:5910"},
                    PreplatekPripad{"first part", true, -900000, 0, -50000, "502:1450"}));

// March closes the quarter: with the 2010 rate of liability insurance of 2.8 per mille and its
// insurer configured as the firm's default payee of payment kind 3002, the employees' bases
// of the quarter go to one payment 504 to the insurer. Adámková (20 000) and Bartoš (30 000),
// whose relations run all quarter, with the March months alone computed: 50 000 x 28 / 10 000
// = 140, rounded up, above the minimum of 100.
TEST_F(CBoZdrojSrazkyTest, TheQuartersLiabilityInsuranceIsPaidToTheInsurer)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    CAoOrganizace pojistovna(0, 0, QString(), QStringLiteral("Kooperativa"),
                             QStringLiteral("Kooperativa pojišťovna"), QStringLiteral("Praha"),
                             QString(), QString(), 512);
    CAoBankSpojeni ucet;
    ucet.ucet = QStringLiteral("2226222");
    ucet.ustav = QStringLiteral("0800");
    m_stav->AddTransRef();
    const qint32 org = m_data.InsertOrganizace(1, false, true, pojistovna, 0, CAoAdresa(), ucet);
    m_stav->CommitTrans();
    ASSERT_NE(org, 0);
    // The tax office and the firm's account, the data service reading the organisations.
    uradDane(false);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().poj_kooper = org;
    CAoStavDefault::Hodnoty h;
    h.prockooper = 28;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, h);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    EXPECT_EQ(value(QStringLiteral("SELECT castka || '|' || zpusob || '|' || c_ucet || '|' || "
                                   "c_bankakod || '|' || uplne_jmeno FROM ZSEST_PLATBY_CR WHERE "
                                   "kod=504"))
                  .toString(),
              QStringLiteral("140|2|2226222|0800|Kooperativa pojišťovna"));
    const QString vse = chyby.chyby.join(u'\n');
    EXPECT_FALSE(vse.contains(QStringLiteral("504"))) << vse.toStdString();
    // The levy for not employing disabled persons waits for December.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_PLATBY_CR WHERE kod=505")).toInt(),
              0);
}

// The same quarter's insurance where neither the insurer nor the firm has a bank account (so
// no default account either): the payment cannot be ordered, and the message names the insurer
// it was for (a firm's payment has no employee), so that the clerk knows whose account to enter.
TEST_F(CBoZdrojSrazkyTest, AFirmPaymentToAPayeeWithoutAnAccountNamesThePayee)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    CAoOrganizace pojistovna(0, 0, QString(), QStringLiteral("Kooperativa"),
                             QStringLiteral("Kooperativa pojišťovna"), QStringLiteral("Praha"),
                             QString(), QString(), 512);
    CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                        QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"), QString(),
                        QString(), 512);
    m_stav->AddTransRef();
    ASSERT_NE(m_data.InsertOrganizace(1, false, false, firma, 0, CAoAdresa(), CAoBankSpojeni()), 0);
    const qint32 org =
        m_data.InsertOrganizace(1, false, false, pojistovna, 0, CAoAdresa(), CAoBankSpojeni());
    m_stav->CommitTrans();
    ASSERT_NE(org, 0);
    ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().poj_kooper = org;
    CAoStavDefault::Hodnoty h;
    h.prockooper = 28;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, h);
    definice(10, 7);
    ZachyceneChyby chyby;
    spustitPlatby(1);
    const QString vse = chyby.chyby.join(u'\n');
    EXPECT_TRUE(vse.contains(QStringLiteral("U bankovního spojení musí být zadáno číslo účtu!")))
        << vse.toStdString();
    EXPECT_TRUE(vse.contains(QStringLiteral("Kooperativa pojišťovna"))) << vse.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_PLATBY_CR WHERE kod=504")).toInt(),
              0);
}

// December 2010 with the FKSP rate of 2 % and the year's quota statement owing 12 345,67 Kč:
// Adámková (20 000) and Bartoš (30 001) give the fund 2 % of 50 001 = 1 000,02, that is 1 000
// (506), and the office of the disabled persons' levy the statement's 12 346 (505), each to the
// payee the firm names for the code, with its account.
TEST_F(CBoZdrojSrazkyTest, DecemberPaysTheYearsLevyAndEveryMonthTheFundsContribution)
{
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 12, 2010, 0, 0, 0, 0, 0, 0);
    definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(12, 2010));
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30001, 0});
    const auto prijemce = [&](const char* nazev, const char* cislo) {
        CAoOrganizace org(0, 0, QString(), QString::fromUtf8(nazev), QString::fromUtf8(nazev),
                          QStringLiteral("Brno"), QString(), QString(), 512);
        CAoBankSpojeni ucet;
        ucet.ucet = QString::fromUtf8(cislo);
        ucet.ustav = QStringLiteral("0710");
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertOrganizace(1, false, true, org, 0, CAoAdresa(), ucet);
        m_stav->CommitTrans();
        return id;
    };
    const qint32 urad = prijemce("Úřad práce Brno", "3711621");
    const qint32 fond = prijemce("Fond FKSP", "2226222");
    ASSERT_NE(urad, 0);
    ASSERT_NE(fond, 0);
    uradDane(false);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zps_odvody = urad;
    CBoCasovyStav::ProgramovyStav()->GetKonfig().org_plfksp = fond;
    CAoStavDefault::Hodnoty h;
    h.procplfksp = 200;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, h);
    CAoStavZpsSum::Hodnoty kvota;
    kvota.rplatbakc_kc = 1234567;
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavZps().SetRok(false, 2010, kvota), nullptr);
    definice(10, 7);
    ZachyceneChyby chyby;
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.AddZdroj(10);
    beh.RunForVyber(CAoObdobi(12, 2010), m_ids, 0, 1, 1, 1);
    beh.ReleaseZdroje();
    const auto radek = [&](int kod) {
        return value(QStringLiteral("SELECT group_concat(castka || '|' || c_ucet || '|' || "
                                    "uplne_jmeno, ';') FROM ZSEST_PLATBY_CR WHERE kod=%1")
                         .arg(kod))
            .toString();
    };
    EXPECT_EQ(radek(506), QString::fromUtf8("1000|2226222|Fond FKSP"));
    EXPECT_EQ(radek(505), QString::fromUtf8("12346|3711621|Úřad práce Brno"));
    // The insurance offices have no payee here and are told as such; the levies are not.
    const QString vse = chyby.chyby.join(u'\n');
    EXPECT_FALSE(vse.contains(QStringLiteral(" 505 ")) || vse.contains(QStringLiteral(" 506 ")))
        << vse.toStdString();
}

} // namespace
