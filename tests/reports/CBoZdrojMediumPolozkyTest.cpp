#include "../payroll/PayrollTestSupport.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPlatbaKonfig.h"
#include "common/CAoSberneMedium.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/engine/CBoMzdyStrojNacteni.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <memory>
#include <vector>

namespace {

// Firm 1 computing March 2009, whose own organisation "Firma s.r.o." pays from its default
// connection 2000145399/0100; an employee "Novák Jan" is open with his own account
// 670100-2201234567/6210 (variable symbol 8001, specific symbol 5).
class MediumPolozkyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QStringLiteral("UK7"), {},
                                  QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"),
                                  QStringLiteral("12345678"), {}, 203);
        CAoBankSpojeni spojeni;
        spojeni.ucet = QStringLiteral("2000145399");
        spojeni.ustav = QStringLiteral("0100");
        m_stav->AddTransRef();
        m_data.InsertOrganizace(1, true, true, firma, 0, CAoAdresa(), spojeni);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);

        const qint32 pracovnik = otevritPrazdnehoPracovnika();
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        stroj.m_pracovnik.prijmeni = QStringLiteral("Novák");
        stroj.m_pracovnik.jmeno = QStringLiteral("Jan");
        CAoBankSpojeni vlastni;
        vlastni.SetUcet(QStringLiteral("670100-2201234567"), QStringLiteral("6210"),
                        QStringLiteral("8001"), {}, QStringLiteral("5"));
        CAoAdresa domov;
        domov.obec = QStringLiteral("Brno");
        domov.ulice = QStringLiteral("Nová");
        domov.cisdom_hod = 12;
        domov.psc = QStringLiteral("60200");
        m_stav->AddTransRef();
        m_ucetPracovnika = m_data.InsertBankSpojPrac(1, pracovnik, vlastni);
        m_data.InsertAdresaPrac(1, pracovnik, domov);
        m_stav->CommitTrans();
        // The engine's loader, as opening the employee fills it; the employee has no months,
        // so the engine is only marked open.
        CBoMzdyStrojNacteni nacteni(stroj);
        m_data.LoadBankSpojPrac(1, pracovnik, nacteni);
        m_data.LoadAdresyPrac(1, pracovnik, nacteni);
        stroj.m_otevren = true;

        CAoZdrojParam param;

        param.stav = m_stav.get();

        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);

        param.kontext = &kontextBehu;
        param.typ_lst = CBoZdroj::kTypBezStavu;
        param.obdobi_od = CAoObdobi(3, 2009);
        param.obdobi_do = CAoObdobi(3, 2009);
        m_zdroj = std::make_unique<CBoZdroj>(&m_sestavy, param);
        // A settlement run.
        m_zdroj->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 1, 0, 0, 1);
    }

    void TearDown() override
    {
        m_zdroj.reset();
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_otevren = false;
        PeriodStateTest::TearDown();
    }

    // A deduction of the code paid the way to `cil`, with a three-line note.
    static CBoSrazkaS srazka(quint16 kod, qint32 halere, quint8 zpusob, qint32 cil,
                             const QString& poznamka)
    {
        CBoSrazkaS s;
        s.kod = kod;
        s.hodnota = halere;
        s.SetZpusob(zpusob, cil);
        s.poznamka = poznamka;
        return s;
    }

    const CAoSberneMedium* zaplatit(const CBoMzdaS& polozka)
    {
        return m_zdroj->GetMediumPolozky(polozka, {}, {}, 0, &m_texty, m_platby);
    }

    CDBSestavy m_sestavy;
    std::unique_ptr<CBoZdroj> m_zdroj;
    qint32 m_ucetPracovnika = 0;
    CAoPolozkaTexty m_texty{QStringLiteral("Novák Jan"), QString()};
    std::vector<CAoPlatba> m_platby;
};

} // namespace

TEST_F(MediumPolozkyTest, TransferWithoutAMediumIsListedWithItsSides)
{
    // An execution (5002) of 1 500 Kč to the employee's account; no medium rule exists.
    EXPECT_EQ(
        zaplatit(srazka(5002, 150000, 3, m_ucetPracovnika, QStringLiteral("Exekuce EX 12/09\n\n"))),
        nullptr);
    ASSERT_EQ(m_platby.size(), 1u);
    const CAoPlatba& p = m_platby.front();
    EXPECT_EQ(p.kod, 5002);
    EXPECT_EQ(p.castka, 150000);
    EXPECT_EQ(p.zpusob, 3);
    EXPECT_EQ(p.sbmedium, 0);
    EXPECT_EQ(p.uplne_jmeno, u"Novák Jan");
    // A deduction of group 5 keeps its text as the note.
    EXPECT_EQ(p.poznamka, u"Exekuce EX 12/09");
    // Paid from the firm's default connection, as the configuration has no entry for class
    // 5000; received on the employee's account with its symbols.
    EXPECT_EQ(p.d_ucet, u"2000145399");
    EXPECT_EQ(p.d_bankakod, u"0100");
    EXPECT_EQ(p.c_pred, u"670100");
    EXPECT_EQ(p.c_ucet, u"2201234567");
    EXPECT_EQ(p.c_bankakod, u"6210");
    EXPECT_EQ(p.c_var_symbol, u"8001");
    EXPECT_EQ(p.c_spec_symbol, u"5");
}

TEST_F(MediumPolozkyTest, ItemsThatAreNotPaidGiveNothing)
{
    // Nothing to pay.
    EXPECT_EQ(zaplatit(srazka(5002, 0, 3, m_ucetPracovnika, {})), nullptr);
    // To the employee's address: not a transfer, and no medium takes it.
    EXPECT_EQ(zaplatit(srazka(5002, 50000, 1, 0, QStringLiteral("Složenka\n\n"))), nullptr);
    EXPECT_TRUE(m_platby.empty());
    // Class 5000 configured as not paid (way 3): the transfer is dropped too.
    CAoPlatbaKonfig neplatit;
    neplatit.platba_zpusob = 3;
    CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().SetPlatbaFirmy(5000, neplatit);
    EXPECT_EQ(zaplatit(srazka(5002, 150000, 3, m_ucetPracovnika, {})), nullptr);
    EXPECT_TRUE(m_platby.empty());
}

TEST_F(MediumPolozkyTest, SymbolsOfALoanRepaymentComeFromItsNote)
{
    // 6102 (class 4050): the note's third line is the variable symbol, its second the
    // specific symbol; they replace those of the receiving account.
    zaplatit(srazka(6102, 120000, 3, m_ucetPracovnika, QStringLiteral("Půjčka\n0309\n7788\n")));
    ASSERT_EQ(m_platby.size(), 1u);
    EXPECT_EQ(m_platby[0].c_var_symbol, u"7788");
    EXPECT_EQ(m_platby[0].c_spec_symbol, u"0309");
    EXPECT_TRUE(m_platby[0].poznamka.isEmpty()); // not a deduction of group 5
    // The third line supplied by the caller (flag 0x80); an empty second line keeps the
    // account's specific symbol.
    m_texty.text = QStringLiteral("4455");
    CBoSrazkaS dodana = srazka(6102, 120000, 3, m_ucetPracovnika, QStringLiteral("Půjčka\n\n1\n"));
    dodana.informace = CBoSrazkaS::kText2Dodany;
    zaplatit(dodana);
    ASSERT_EQ(m_platby.size(), 2u);
    EXPECT_EQ(m_platby[1].c_var_symbol, u"4455");
    EXPECT_EQ(m_platby[1].c_spec_symbol, u"5");
}

TEST_F(MediumPolozkyTest, ItemsGoOnTheCollectingMediumOfTheirRule)
{
    // Medium 10, an in-house bank of the settlement, collects transfers to bank 6210 on its
    // account 123456789 at priority 5; its rule (which does not ask the medium's debit account
    // to be the configured one) has branch "12".
    m_stav->AddTransRef();
    const qint32 sberny = m_data.InsertBankSpojPrac(1, QStringLiteral("123456789"),
                                                    QStringLiteral("6210"), {}, {}, {}, 0);
    const qint32 debet = m_data.InsertBankSpojPrac(1, QStringLiteral("555777"),
                                                   QStringLiteral("0800"), {}, {}, {}, 0);
    m_stav->CommitTrans();
    CAoSberneMedium medium;
    medium.SetInfo(4, false, false, false, false, true, false, false, false);
    medium.smedium_id = 10;
    medium.nazev = QStringLiteral("Spořitelna");
    medium.bezny_ustav = QStringLiteral("6210");
    medium.bezny_bkspoj_id = sberny;
    medium.debet_bkspoj_id = debet;
    medium.prior_prevodu = 5;
    std::map<qint32, CAoFiltrMedia> filtry;
    filtry.emplace(1, CAoFiltrMedia(1, 10, CAoFiltrMedia::kNaUcet | CAoFiltrMedia::kBezShodyDebetu,
                                    {}, {}, {}, {}, {}, QStringLiteral("12"), 0, 0, 0, 0, 0, 0, 1));
    m_zdroj->SetFiltryMedia(filtry, {{10, medium}});

    const CAoSberneMedium* vysledek =
        zaplatit(srazka(5002, 150000, 3, m_ucetPracovnika, QStringLiteral("Exekuce\n\n")));
    ASSERT_NE(vysledek, nullptr);
    EXPECT_EQ(vysledek->smedium_id, 10);
    ASSERT_EQ(m_platby.size(), 1u);
    const CAoPlatba& p = m_platby.front();
    EXPECT_EQ(p.sbmedium, 10);
    EXPECT_EQ(p.zpusob, CAoPlatba::kZpusobPrikaz);
    EXPECT_EQ(p.priorita, 5);
    EXPECT_EQ(p.pobocka, u"12");
    // Received on the medium's account, paid from the firm's default connection (no entry of
    // class 10001 and no account of the medium's own).
    EXPECT_EQ(p.c_ucet, u"123456789");
    EXPECT_EQ(p.uplne_jmeno, u"Spořitelna");
    EXPECT_EQ(p.d_ucet, u"2000145399");

    // A second item: the medium's total is 1 500 + 25 = 1 525 Kč in hundredths.
    zaplatit(srazka(5002, 2500, 3, m_ucetPracovnika, {}));
    EXPECT_EQ(m_zdroj->GetCastkyMedii().at(10), 152500);
    EXPECT_EQ(m_platby.size(), 2u);

    // The transfers of class 10001 are not paid: the item stays on the medium (its total
    // grows) but is not listed.
    CAoPlatbaKonfig neplatit;
    neplatit.platba_zpusob = 3;
    CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().SetPlatbaFirmy(10001, neplatit);
    EXPECT_NE(zaplatit(srazka(5002, 100, 3, m_ucetPracovnika, {})), nullptr);
    EXPECT_EQ(m_platby.size(), 2u);
    EXPECT_EQ(m_zdroj->GetCastkyMedii().at(10), 152600);

    // A medium with an account of its own (flag 0x400) pays from that account even so.
    medium.SetInfo(4, false, true, false, false, true, false, false, false);
    m_zdroj->SetFiltryMedia(filtry, {{10, medium}});
    ASSERT_NE(zaplatit(srazka(5002, 100, 3, m_ucetPracovnika, {})), nullptr);
    ASSERT_EQ(m_platby.size(), 3u);
    EXPECT_EQ(m_platby[2].d_ucet, u"555777");
    EXPECT_EQ(m_platby[2].d_bankakod, u"0800");
}

TEST_F(MediumPolozkyTest, PaymentsToAnAddressCarryItsLines)
{
    // Medium 20 of the settlement takes the payments to an address.
    CAoSberneMedium posta;
    posta.SetInfo(4, false, false, false, false, true, false, false, false);
    posta.smedium_id = 20;
    posta.nazev = QStringLiteral("Poukázky");
    std::map<qint32, CAoFiltrMedia> filtry;
    filtry.emplace(1, CAoFiltrMedia(1, 20, CAoFiltrMedia::kNaAdresu, {}, {}, {}, {}, {}, {}, 0, 0,
                                    0, 0, 0, 0, 1));
    m_zdroj->SetFiltryMedia(filtry, {{20, posta}});

    // Way 1: the employee's first address (Nová 12, 602 00 Brno).
    ASSERT_NE(zaplatit(srazka(5002, 30000, 1, 0, QStringLiteral("Výživné\n\n"))), nullptr);
    ASSERT_EQ(m_platby.size(), 1u);
    const CAoPlatba& domu = m_platby[0];
    EXPECT_EQ(domu.c_psc, u"60200");
    EXPECT_EQ(domu.c_dom_cislo, u"12");
    EXPECT_TRUE(domu.avizo1_4.contains(u"Nová")) << domu.avizo1_4.toStdString();
    EXPECT_TRUE(domu.avizo1_4.contains(u"Brno"));
    EXPECT_TRUE(domu.c_nazev1_4.startsWith(u"Novák Jan\n")) << domu.c_nazev1_4.toStdString();
    EXPECT_TRUE(domu.c_nazev1_4.contains(u"Brno"));
    EXPECT_EQ(domu.zpusob, CAoPlatba::kZpusobPrikaz);
    EXPECT_EQ(domu.sbmedium, 20);

    // Way 4: the address of the organisation the deduction names.
    CAoAdresa sidlo;
    sidlo.obec = QStringLiteral("Ostrava");
    sidlo.ulice = QStringLiteral("Dlouhá");
    sidlo.cisdom_hod = 7;
    sidlo.psc = QStringLiteral("70030");
    const CAoOrganizace org(7, 0, QStringLiteral("SP"), {}, QStringLiteral("Spořitelní družstvo"),
                            QStringLiteral("Ostrava"), QStringLiteral("87654321"), {}, 0);
    m_stav->AddTransRef();
    const qint32 orgId = m_data.InsertOrganizace(1, true, false, org, 0, sidlo, CAoBankSpojeni());
    m_stav->CommitTrans();
    ASSERT_NE(zaplatit(srazka(5002, 20000, 4, orgId, QStringLiteral("Splátka\n\n"))), nullptr);
    ASSERT_EQ(m_platby.size(), 2u);
    const CAoPlatba& organizaci = m_platby[1];
    EXPECT_EQ(organizaci.c_psc, u"70030");
    EXPECT_EQ(organizaci.c_dom_cislo, u"7");
    EXPECT_TRUE(organizaci.c_nazev1_4.startsWith(u"Spořitelní družstvo\n"))
        << organizaci.c_nazev1_4.toStdString();
    EXPECT_TRUE(organizaci.avizo1_4.contains(u"Ostrava"));
    // Both went on medium 20: 300 + 200 Kč.
    EXPECT_EQ(m_zdroj->GetCastkyMedii().at(20), 50000);
}

// A regular advance (method 82) is paid on the month's advance date; an extraordinary one on
// its own date (entered through the advance form, tested with the form).
TEST_F(MediumPolozkyTest, RegularAdvancesArePaidOnTheMonthsAdvanceDate)
{
    CAoPopisSlozka zalohaMesice;
    zalohaMesice.vypocet = 82;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(4006, zalohaMesice);
    // March 2009 paid its advances on 16 March.
    const COleDateTime zalohy(2009, 3, 16, 0, 0, 0);
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDatumZaloh(false, 903, &zalohy);
    zaplatit(srazka(4006, 40000, 3, m_ucetPracovnika, {}));
    ASSERT_EQ(m_platby.size(), 1u);
    EXPECT_EQ(m_platby[0].datum, zalohy);
    EXPECT_EQ(m_platby[0].splatnost, zalohy);
}
