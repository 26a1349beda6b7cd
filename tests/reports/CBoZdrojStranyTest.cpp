#include "../payroll/PayrollTestSupport.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPlatbaKonfig.h"
#include "common/CAoSberneMedium.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/engine/CBoMzdyStrojNacteni.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <memory>

namespace {

// Firm 1 computing March 2009 with its own organisation "Firma s.r.o." (kind 1), whose
// connection 2000145399/0100 with constant symbol 0558 is the firm's default; Monday 13 April
// is a holiday.
class StranyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_firma = organizace(CAoOrganizace::kFirma, QStringLiteral("Firma s.r.o."),
                             QStringLiteral("2000145399"), QStringLiteral("0558"));
        // Opened again, the period state knows the firm's own organisation.
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        ASSERT_EQ(m_stav->GetOrganizaceId(), m_firma);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(COleDateTime(2009, 4, 13, 0, 0, 0),
                                                               0);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.typ_lst = 7;
        param.obdobi_od = CAoObdobi(1, 2009);
        param.obdobi_do = CAoObdobi(3, 2009);
        m_zdroj = std::make_unique<CBoZdroj>(&m_sestavy, param);
    }

    void TearDown() override
    {
        m_zdroj.reset();
        PeriodStateTest::TearDown();
    }

    // An organisation of the kind with an address in Brno and, when `ucet` is given, a bank
    // connection of bank 0100 with the constant symbol `konsymb`; its id.
    qint32 organizace(quint8 druh, const QString& nazev, const QString& ucet = {},
                      const QString& konsymb = {}, const QString& dic = {})
    {
        const CAoOrganizace o(druh, 0, QStringLiteral("UK7"), {}, nazev, QStringLiteral("Brno"),
                              QStringLiteral("12345678"), dic, 203);
        CAoAdresa adresa;
        adresa.obec = QStringLiteral("Brno");
        adresa.ulice = QStringLiteral("Nová");
        adresa.psc = QStringLiteral("60200");
        CAoBankSpojeni spojeni;
        spojeni.ucet = ucet;
        spojeni.ustav = QStringLiteral("0100");
        spojeni.konsymb = konsymb;
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertOrganizace(1, true, !ucet.isEmpty(), o, 0, adresa, spojeni);
        m_stav->CommitTrans();
        return id;
    }

    // A connection owned by no one, as a medium's accounts are; its id.
    qint32 spojeni(const QString& ucet, const QString& ustav, const QString& varsymb,
                   const QString& konsymb, const QString& specsymb)
    {
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertBankSpojPrac(1, ucet, ustav, varsymb, konsymb, specsymb, 0);
        m_stav->CommitTrans();
        return id;
    }

    qint32 spojeniFirmy()
    {
        const CAoBankSpojeni* s = m_sestavy.FindBankSpojeni(m_firma);
        return s ? s->bspoj_id : 0;
    }

    CDBSestavy m_sestavy;
    std::unique_ptr<CBoZdroj> m_zdroj;
    qint32 m_firma = 0;
};

} // namespace

TEST_F(StranyTest, PayeeFromAnOrganisationsConnection)
{
    const qint32 urad =
        organizace(4, QStringLiteral("Finanční úřad Brno"), QStringLiteral("77628621"));
    const qint32 sprava =
        organizace(CAoOrganizace::kSocialniSprava, QStringLiteral("OSSZ Brno"),
                   QStringLiteral("1234567"), QStringLiteral("0379"), QStringLiteral("4001234567"));

    // Withholding tax goes to the tax office's account with prefix 7720; the name of the
    // payee becomes the full name and the first line of the name block; the empty constant
    // symbol takes the firm default 0558.
    CAoPlatba dan;
    dan.kod = 501;
    dan.c_nazev1_4 = QStringLiteral("old\n");
    m_zdroj->SetPrijemceZOrganizace(dan, urad);
    EXPECT_EQ(dan.c_pred, QStringLiteral("7720"));
    EXPECT_EQ(dan.c_ucet, QStringLiteral("77628621"));
    EXPECT_EQ(dan.c_zadany_ucet, QStringLiteral("7720-77628621"));
    EXPECT_EQ(dan.c_bankakod, QStringLiteral("0100"));
    EXPECT_EQ(dan.uplne_jmeno, QStringLiteral("Finanční úřad Brno"));
    EXPECT_EQ(dan.c_konst_symbol, QStringLiteral("0558"));
    EXPECT_TRUE(dan.c_nazev1_4.startsWith(QStringLiteral("Finanční úřad Brno\n")));
    EXPECT_EQ(dan.c_nazev1_4.count(u'\n'), 2);
    // Advance tax: prefix 713.
    CAoPlatba zaloha;
    zaloha.kod = 500;
    m_zdroj->SetPrijemceZOrganizace(zaloha, urad);
    EXPECT_EQ(zaloha.c_zadany_ucet, QStringLiteral("713-77628621"));

    // Social insurance after 2008: the office's third text (the tax number here) is the
    // variable symbol; its own constant symbol stays.
    CAoPlatba socialni;
    socialni.kod = 3016;
    m_zdroj->SetPrijemceZOrganizace(socialni, sprava);
    EXPECT_EQ(socialni.c_var_symbol, QStringLiteral("4001234567"));
    EXPECT_EQ(socialni.c_konst_symbol, QStringLiteral("0379"));
    EXPECT_EQ(socialni.c_zadany_ucet, QStringLiteral("1234567"));
    EXPECT_EQ(socialni.uplne_jmeno, QStringLiteral("OSSZ Brno"));
}

TEST_F(StranyTest, PayerFromTheConfigurationOrFromAnEntrysBlock)
{
    const qint32 jiny = spojeni(QStringLiteral("19-123457"), QStringLiteral("0800"),
                                QStringLiteral("11"), {}, QStringLiteral("22"));
    // Executions (class 5000) without a configuration entry: the firm's default connection.
    CAoPlatba exekuce;
    exekuce.kod = 5002;
    m_zdroj->SetPlatceZKonfigurace(exekuce);
    EXPECT_EQ(exekuce.d_zadany_ucet, QStringLiteral("2000145399"));
    EXPECT_EQ(exekuce.d_ucet, QStringLiteral("2000145399"));
    EXPECT_EQ(exekuce.d_bankakod, QStringLiteral("0100"));
    EXPECT_TRUE(exekuce.d_nazev1_4.startsWith(QStringLiteral("Firma s.r.o.\n")));
    // Configured to pay from another account (way 2): that connection and its symbols.
    CAoPlatbaKonfig jinyUcet;
    jinyUcet.platba_zpusob = 2;
    jinyUcet.bspoj_id = jiny;
    CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().SetPlatbaFirmy(5000, jinyUcet);
    CAoPlatba druha;
    druha.kod = 5002;
    m_zdroj->SetPlatceZKonfigurace(druha);
    EXPECT_EQ(druha.d_pred, QStringLiteral("19"));
    EXPECT_EQ(druha.d_ucet, QStringLiteral("123457"));
    EXPECT_EQ(druha.d_bankakod, QStringLiteral("0800"));
    EXPECT_EQ(druha.d_var_symbol, QStringLiteral("11"));
    EXPECT_EQ(druha.d_spec_symbol, QStringLiteral("22"));
    EXPECT_TRUE(druha.d_nazev1_4.isEmpty()); // a connection of no organisation

    // An entry's block: account, bank code, variable and specific symbol, one a line.
    CAoPlatceBlok blok;
    blok.text = QStringLiteral("19-2000145399\n0800\n111\n222");
    blok.org_avizo = m_firma;
    blok.org_platce = m_firma;
    CAoPlatba zBloku;
    zBloku.kod = 3016;
    m_zdroj->SetPlatceZBloku(blok, zBloku);
    EXPECT_EQ(zBloku.d_zadany_ucet, QStringLiteral("19-2000145399"));
    EXPECT_EQ(zBloku.d_pred, QStringLiteral("19"));
    EXPECT_EQ(zBloku.d_ucet, QStringLiteral("2000145399"));
    EXPECT_EQ(zBloku.d_bankakod, QStringLiteral("0800"));
    EXPECT_EQ(zBloku.d_var_symbol, QStringLiteral("111"));
    EXPECT_EQ(zBloku.d_spec_symbol, QStringLiteral("222"));
    EXPECT_EQ(zBloku.avizo1_4, QStringLiteral("Firma s.r.o.\nBrno\n"));
    EXPECT_TRUE(zBloku.d_nazev1_4.startsWith(QStringLiteral("Firma s.r.o.\n")));

    // A code that is not paid gets no paying side at all.
    CAoPlatba nic;
    nic.kod = 7000;
    m_zdroj->SetPlatceZKonfigurace(nic);
    m_zdroj->SetPlatceZBloku(blok, nic);
    EXPECT_TRUE(nic.d_zadany_ucet.isEmpty());
    EXPECT_TRUE(nic.d_nazev1_4.isEmpty());
    EXPECT_TRUE(nic.avizo1_4.isEmpty());
}

TEST_F(StranyTest, BothSidesFromAPostOfficeMedium)
{
    const qint32 sberny = spojeni(QStringLiteral("123456789"), QStringLiteral("0300"),
                                  QStringLiteral("55"), QStringLiteral("0379"), {});
    CAoSberneMedium medium;
    medium.SetInfo(2, false, false, false, false, true, false, false, false);
    medium.nazev = QStringLiteral("Pošta");
    medium.cislo_klienta = QStringLiteral("987654321");
    medium.soubor_next = 7;
    medium.datum_predani = 1;

    CAoPlatba platba;
    platba.datum = COleDateTime(2009, 4, 10, 0, 0, 0);
    m_zdroj->SetStranyZMedia(medium, platba, sberny, spojeniFirmy());
    EXPECT_TRUE(platba.d_nazev1_4.startsWith(QStringLiteral("Firma s.r.o.")));
    EXPECT_EQ(platba.d_zadany_ucet, QStringLiteral("2000145399"));
    EXPECT_EQ(platba.d_bankakod, QStringLiteral("0100"));
    EXPECT_EQ(platba.c_zadany_ucet, QStringLiteral("123456789"));
    EXPECT_EQ(platba.c_ucet, QStringLiteral("123456789"));
    EXPECT_EQ(platba.c_bankakod, QStringLiteral("0300"));
    EXPECT_EQ(platba.uplne_jmeno, QStringLiteral("Pošta"));
    // The connection names no organisation: the medium's name is the one line.
    EXPECT_EQ(platba.c_nazev1_4, QStringLiteral("Pošta\n"));
    EXPECT_EQ(platba.c_konst_symbol, QStringLiteral("0379"));
    // Client number's last four, then handed over a working day after Friday 10 April:
    // Tuesday 14 April (13 is a holiday), month 04, day 14, and file 07.
    EXPECT_EQ(platba.c_var_symbol, QStringLiteral("4321041407"));
    // A client number of two digits is filled with zeros: a variable symbol holds digits only.
    medium.cislo_klienta = QStringLiteral("21");
    CAoPlatba kratke;
    kratke.datum = COleDateTime(2009, 4, 10, 0, 0, 0);
    m_zdroj->SetStranyZMedia(medium, kratke, sberny, spojeniFirmy());
    EXPECT_EQ(kratke.c_var_symbol, QStringLiteral("0021041407"));
    medium.cislo_klienta = QStringLiteral("987654321");

    // Without a payment date the variable symbol is emptied.
    CAoPlatba bezData;
    m_zdroj->SetStranyZMedia(medium, bezData, sberny, spojeniFirmy());
    EXPECT_TRUE(bezData.c_var_symbol.isEmpty());
    EXPECT_EQ(bezData.c_bankakod, QStringLiteral("0300"));

    // Missing connections leave both sides as they were.
    CAoSberneMedium banka;
    banka.SetInfo(1, false, false, false, false, true, false, false, false);
    CAoPlatba bezSpojeni;
    bezSpojeni.c_var_symbol = QStringLiteral("9");
    m_zdroj->SetStranyZMedia(banka, bezSpojeni, 9999, 0);
    EXPECT_EQ(bezSpojeni.c_var_symbol, QStringLiteral("9"));
    EXPECT_TRUE(bezSpojeni.c_zadany_ucet.isEmpty());
    EXPECT_TRUE(bezSpojeni.d_zadany_ucet.isEmpty());
    CAoBankSpojeni nacteno;
    EXPECT_FALSE(m_zdroj->LoadBankSpojeni(9999, nacteno));
    ASSERT_TRUE(m_zdroj->LoadBankSpojeni(sberny, nacteno));
    EXPECT_EQ(nacteno.ucet, QStringLiteral("123456789"));
}

TEST_F(StranyTest, PayeeFromTheOpenEmployeesConnection)
{
    const qint32 pracovnik = otevritPrazdnehoPracovnika();
    CAoBankSpojeni vlastni;
    vlastni.SetUcet(QStringLiteral("670100-2201234567"), QStringLiteral("6210"),
                    QStringLiteral("8001"), {}, QStringLiteral("5"));
    m_stav->AddTransRef();
    const qint32 id = m_data.InsertBankSpojPrac(1, pracovnik, vlastni);
    m_stav->CommitTrans();
    // The engine's loader, as opening the employee fills it.
    CBoMzdyStrojNacteni nacteni(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    m_data.LoadBankSpojPrac(1, pracovnik, nacteni);

    CAoPlatba platba;
    platba.c_nazev1_4 = QStringLiteral("old\n");
    m_zdroj->SetPrijemceZeSpojeni(platba, id);
    EXPECT_EQ(platba.c_pred, QStringLiteral("670100"));
    EXPECT_EQ(platba.c_ucet, QStringLiteral("2201234567"));
    EXPECT_EQ(platba.c_bankakod, QStringLiteral("6210"));
    EXPECT_EQ(platba.c_var_symbol, QStringLiteral("8001"));
    EXPECT_EQ(platba.c_spec_symbol, QStringLiteral("5"));
    EXPECT_EQ(platba.c_konst_symbol, QStringLiteral("0558")); // the firm default
    EXPECT_EQ(platba.c_nazev1_4.count(u'\n'), 3);
    EXPECT_FALSE(platba.c_nazev1_4.contains(QStringLiteral("old")));

    // A connection the employee does not have changes nothing.
    CAoPlatba jina;
    m_zdroj->SetPrijemceZeSpojeni(jina, id + 100);
    EXPECT_TRUE(jina.c_zadany_ucet.isEmpty());
    EXPECT_TRUE(jina.c_nazev1_4.isEmpty());
}
