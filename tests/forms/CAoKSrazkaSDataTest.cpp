// The deduction data object over a data set: stored items converted into the editing fields
// and back by calculation method, the checks in their order, a deduction handed to the payroll
// engine and computed in the month, and the import of deduction records.

#include "forms/CAoKSrazkaSData.h"

#include "../payroll/DefiniceSlozky.h"
#include "../payroll/PayrollTestSupport.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/IKontrolaPristup.h"
#include "forms/ImportZaznamu.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

namespace {

CBoMzdaS srazkaPolozka(quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, 0x2, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

const char* const kFirma[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
    " VALUES (1, 7, 'novak', 1)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2008, 1, 2008, 3, 2009, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
    "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
    "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, NULL, NULL, 0, 0, 0, 0)",
};

class SrazkaSDataTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* prikaz : kFirma)
            sql(QString::fromUtf8(prikaz));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        metoda(4010, Vypocet::ZALOHY_DATPLUS);
        metoda(4011, Vypocet::ZALOHY_DATMINUS);
        metoda(4012, Vypocet::ZALOHY_PLUS);
        metoda(4013, Vypocet::POHLED_PENZPRAC);
        metoda(5010, Vypocet::SRAZKY_KC);
        metoda(5030, Vypocet::SRAZKY_SRAZKAOSR);
        metoda(5040, Vypocet::SRAZKY_KCZBYVA);
        metoda(4014, Vypocet::POHLED_PENZZAMT);
        metoda(5099, Vypocet::SRAZKY_VYPLATA);
        // A monthly wage, taxed and insured.
        DefinujSlozku(1000, Vypocet::KCS_MES, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2009));
        // The employee of March 2009 with a monthly wage of 20 000 for the full working time,
        // saved through the engine and opened again.
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.rodne_cislo = QStringLiteral("7855011234");
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& pomerMes = *s.m_mesic.FindPomer(1);
        CBoMzdaS plat = srazkaPolozka(1000, 1, 0, 2000000);
        plat.informace = 0;
        pomerMes.AddPolozka(plat);
        CBoMzdaS uvazek = srazkaPolozka(6000, 1, 480, 480);
        uvazek.informace = 0x0200;
        pomerMes.AddPolozka(uvazek);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
    }
    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }
    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }
    static CBoPracMes& mesic() { return *stroj().GetPracMes(); }
    static void metoda(quint16 kod, quint8 vypocet)
    {
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(kod, popis);
        popis.vypocet = vypocet;
        katalog.SetPopis(kod, popis);
    }
    // An item placed in the open month as a stored one.
    static CBoSrazkaS* vloz(const CBoSrazkaS& srazka) { return mesic().AddSrazka(srazka); }
};

} // namespace

TEST_F(SrazkaSDataTest, StoredItemsConvertToEditingFieldsAndBackByMethod)
{
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));

    // An advance returned: `hodnota` 500 shows as -500 and is stored back as 500.
    CBoSrazkaS vracena(srazkaPolozka(4011, 1, 500));
    data.LoadSrazka(&vracena, &mesic());
    EXPECT_EQ(data.m_castka, -500);
    data.StoreSrazka();
    EXPECT_EQ(data.hodnota, 500);

    // 15 March 2010 packs as 2010 | 3 << 16 | 15 << 24 = 2010 + 196 608 + 251 658 240.
    CBoSrazkaS datova(srazkaPolozka(4010, 1, 800));
    data.LoadSrazka(&datova, &mesic());
    data.m_datum = InitDatum(2010, 3, 15);
    data.StoreSrazka();
    EXPECT_EQ(data.pocjed, 2010 + 196608 + 251658240);
    EXPECT_EQ(data.hodnota, 800);
    datova.pocjed = data.pocjed;
    data.LoadSrazka(&datova, &mesic());
    EXPECT_EQ(GetDatumInt(data.m_datum), 20100315);

    // `sazba` 12 345 hundredths shows 123 crowns (the 45 hundredths are dropped): 12 300.
    CBoSrazkaS plus(srazkaPolozka(4012, 1, 0, 12345));
    data.LoadSrazka(&plus, &mesic());
    EXPECT_EQ(data.m_srazka, 123);
    data.StoreSrazka();
    EXPECT_EQ(data.sazba, 12300);

    // Pension insurance: 300 is 3 % with its box on, 250 is 2.5 % with neither box.
    CBoSrazkaS penze(srazkaPolozka(4013, 1, 0, 50000));
    penze.pocdal = 300;
    data.LoadSrazka(&penze, &mesic());
    EXPECT_DOUBLE_EQ(data.m_procento, 3.0);
    EXPECT_EQ(data.m_bProcento3, 1);
    EXPECT_EQ(data.m_bProcento2, 0);
    penze.pocdal = 250;
    data.LoadSrazka(&penze, &mesic());
    EXPECT_DOUBLE_EQ(data.m_procento, 2.5);
    EXPECT_EQ(data.m_bProcento3 + data.m_bProcento2, 0);

    // The third line taken from the birth number: year flag 0x80, the line holds the number.
    data.m_radek1 = QStringLiteral("Pojistka");
    data.m_bRadek3RC = 1;
    data.Refresh();
    data.StoreSrazka();
    EXPECT_EQ(data.m_posledni.rok, 0x80);
    EXPECT_EQ(CAoKSrazkaSData::GetRadek(data.poznamka, 2), QStringLiteral("7855011234"));

    // The pay-out item keeps bit 7 whatever the form said.
    CBoSrazkaS vyplata(srazkaPolozka(5099, 0, 0));
    data.LoadSrazka(&vyplata, &mesic());
    data.m_bTrvale = 0;
    data.StoreSrazka();
    EXPECT_EQ(data.informace & 0x80, 0x80);
}

TEST_F(SrazkaSDataTest, CourtOrderCountsDependantsNotExcluded)
{
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoSrazkaS exekuce(srazkaPolozka(5030, 1, 0, 1000));
    exekuce.posledni = CAoObdobi(3, 0x02); // 3 dependants, person 2 (bit 1) excluded
    data.LoadSrazka(&exekuce, &mesic());
    EXPECT_EQ(data.GetPocetVyzivovanych(), 2);
    data.m_pocetVyzivovanych = 10;
    data.m_vylouceni.fill(0);
    EXPECT_EQ(data.GetPocetVyzivovanych(), 10);
}

TEST_F(SrazkaSDataTest, ChecksAnswerInTheirOrder)
{
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));
    // A cancel with no item to cancel.
    data.InitSrazka(5010, &mesic());
    data.m_bZrusit = 1;
    EXPECT_EQ(wiz.Validate(1), 15516);
    // An unknown component.
    data.InitSrazka(4999, &mesic());
    EXPECT_EQ(wiz.Validate(1), 15484);
    QString text;
    wiz.GetMessageText(text, 15484, {});
    EXPECT_EQ(text, QStringLiteral("Neznámý kód složky: (4999)"));
    // A payee organisation not chosen.
    data.InitSrazka(5010, &mesic());
    data.zpusob = 4;
    EXPECT_EQ(wiz.Validate(1), 15271);
    // An organisation with no bank connection for method 5.
    sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES (1, 31, 8, "
        "'Věřitel', 'Brno')");
    data.zpusob = 5;
    data.m_cilOrganizace = 31;
    data.ApplyOrganizace();
    EXPECT_EQ(wiz.Validate(1), 15425);
    // A negative deduction is allowed only in cash.
    data.zpusob = 1;
    data.m_srazka = -100;
    EXPECT_EQ(wiz.Validate(1), 15489);
    data.zpusob = 0;
    EXPECT_EQ(wiz.Validate(1), 0);
    // A remaining-total deduction without its total is the engine's question.
    data.InitSrazka(5040, &mesic());
    data.m_srazka = 500;
    EXPECT_EQ(wiz.Validate(1), 10092);
    // A date on Saturday 21 March 2009 (1 March was a Sunday) is emptied and refused.
    data.m_datum = InitDatum(2009, 3, 21);
    EXPECT_EQ(data.CheckPracovniDen(), 15272);
    EXPECT_EQ(data.m_datum.GetStatus(), COleDateTime::null);
    data.m_datum = InitDatum(2009, 3, 20);
    EXPECT_EQ(data.CheckPracovniDen(), 0);
}

TEST_F(SrazkaSDataTest, EngineWarningIsAQuestionAndTheAcceptedItemIsSaved)
{
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));
    // A negative employer contribution in cash: the engine queues its warning 10205.
    wiz.InitNew(4014, &mesic());
    data.m_srazka = -50;
    EXPECT_EQ(wiz.Validate(1), 1);
    ASSERT_EQ(wiz.GetResults().size(), 1);
    EXPECT_EQ(wiz.GetResults().front().kod, 10205);
    EXPECT_TRUE(stroj().GetVarovani().empty());
    // Saved once the question is answered: -50 crowns are stored as -5 000 hundredths.
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoSrazkaS* prispevek = mesic().FindSrazkaPodleKodu(0, 4014, 1);
    ASSERT_NE(prispevek, nullptr);
    EXPECT_EQ(prispevek->sazba, -5000);
}

TEST_F(SrazkaSDataTest, SavedDeductionIsTakenFromTheNetWage)
{
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));
    wiz.InitNew(5010, &mesic());
    data.m_srazka = 700;
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    ASSERT_EQ(stroj().PrepocitatMesic(mesic()), 0);
    // 20 000 in March 2009: social 6.5 % = 1 300, health 900 (the employee's third of 13.5 %);
    // super-gross 20 000 + 25 % + 9 % = 26 800, advance tax 15 % = 4 020 less the basic relief
    // 2 070 = 1 950. Net 20 000 - 1 300 - 900 - 1 950 = 15 850; the deduction takes its 700
    // and 15 850 - 700 = 15 150 is paid out.
    const auto dan = [](quint16 kod) {
        for (const CBoMzdaS& p : mesic().m_dane)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        return -1;
    };
    EXPECT_EQ(dan(3004), 20000);
    EXPECT_EQ(dan(3016), 1300);
    EXPECT_EQ(dan(3025), 900);
    EXPECT_EQ(dan(3008), 4020);
    EXPECT_EQ(dan(3070), -2070);
    const CBoSrazkaS* srazka = mesic().FindSrazkaPodleKodu(0, 5010, 1);
    ASSERT_NE(srazka, nullptr);
    EXPECT_EQ(srazka->hodnota, 700);
    EXPECT_EQ(srazka->informace & 0x2, 0x2); // partial deduction allowed
    const CBoSrazkaS* vyplata = mesic().FindSrazkaPodleKodu(0, 5099, 0);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->hodnota, 15150);
}

// A month with a benefit: the court order's form assesses the income the pay run seizes from.
// The 20 000 wage leaves 15 850 net (see above); the benefit of 2 000 is neither taxed nor
// insured and adds to it, so the income assessed is 15 850 + 2 000 = 17 850, not the 15 850
// of the net wage alone.
TEST_F(SrazkaSDataTest, TheCourtOrderFormAssessesTheIncomeOfTheMonthsBenefitsToo)
{
    constexpr quint16 kDavka = 2850;
    DefinujSlozku(kDavka, Vypocet::KCS_MES, 0, CAoObdobi(3, 2009));
    CBoMzdaS davka = srazkaPolozka(kDavka, 1, 0, 200000);
    davka.informace = 0;
    mesic().FindPomer(1)->AddPolozka(davka);
    ASSERT_EQ(stroj().PrepocitatMesic(mesic()), 0);
    const CBoMzdaS* spoctena = nullptr;
    for (const CBoMzdaS& p : mesic().FindPomer(1)->m_mzdy)
        if (p.kod == kDavka)
            spoctena = &p;
    ASSERT_NE(spoctena, nullptr);
    ASSERT_EQ(spoctena->hodnota, 2000);

    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));
    wiz.InitNew(5030, &mesic());
    data.Refresh();
    EXPECT_EQ(data.m_posuzovanyPrijem, 17850);
    EXPECT_EQ(data.m_zabavitelna, std::max(0, 17850 - data.m_nezabavitelna));
}

// The clerk enters two court orders and closes the month. Current maintenance (kind 2) has no
// total to pay off: it goes on into the next month with its empty remainder, however much the
// month took. Arrears of maintenance (kind 4) go on with their total less what the month took,
// and end once nothing is left.
TEST_F(SrazkaSDataTest, TheMonthEndCarriesCurrentMaintenanceOnAndEndsPaidArrears)
{
    const auto zadat = [&](quint8 druh, quint8 trida, qint32 mesicne, qint32 celkem) {
        CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
        CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));
        wiz.InitNew(5030, &mesic());
        data.m_bTrvale = 1;
        data.m_druhSrazky = druh;
        data.m_tridaSrazky = trida;
        data.m_srazka = mesicne;
        data.m_celkem = celkem;
        ASSERT_EQ(wiz.Validate(1), 0);
        ASSERT_EQ(wiz.Save(1), 0);
    };
    ASSERT_NO_FATAL_FAILURE(zadat(2, 0x10, 1000, 0));
    ASSERT_NO_FATAL_FAILURE(zadat(4, 0x20, 700, 1000));
    ASSERT_EQ(stroj().PrepocitatMesic(mesic()), 0);
    qint32 vzato = -1;
    for (const CBoSrazkaS& p : mesic().m_srazky)
        if (p.kod == 5030 && (p.informace & 0x0E) == 4)
            vzato = p.hodnota;
    ASSERT_GT(vzato, 0);
    ASSERT_LE(vzato, 1000);

    const qint32 id = stroj().GetPracovnikId();
    const CAoObdobi dalsi = mesic().GetObdobi().GetNext();
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(stroj().ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    // The court orders the pay run stored for the next month: kind and remainder.
    const QString ulozene =
        value(QStringLiteral("SELECT group_concat(x, '|') FROM (SELECT (informace & 14) || '/' || "
                             "pocjed AS x FROM SRAZKA WHERE pracovnik_id=%1 AND mesic=%2 AND "
                             "kod=5030 AND odkud=0 ORDER BY cislo)")
                  .arg(id)
                  .arg(GetObdobiKod(dalsi)))
            .toString();
    QStringList ocekavane{"2/0"};
    if (1000 - vzato > 0)
        ocekavane << QStringLiteral("4/%1").arg(1000 - vzato);
    EXPECT_EQ(ulozene, ocekavane.join(u'|'));
}

TEST_F(SrazkaSDataTest, ImportTakesValidRecordsAndLogsRefusedOnes)
{
    // Record 21: field 3 the code, 6 the amount in hundredths, 7 the total, 15 the marker, 16
    // the payment method; 30 fields at least.
    CAoVeta dobra(34, QString());
    dobra[0] = QStringLiteral("@21");
    dobra[3] = QStringLiteral("5010");
    dobra[6] = QStringLiteral("45099"); // 450.99 gives 450 crowns (integer division)
    dobra[7] = QStringLiteral("0");
    dobra[16] = QStringLiteral("0");
    CAoVeta kratka = dobra.mid(0, 12);
    CAoVeta zruseni = dobra;
    zruseni[15] = QStringLiteral("X"); // matches no item by amount and total
    zruseni[6] = QStringLiteral("99900");
    CAoImportLog log;
    EXPECT_EQ(
        ImportovatZaznamy<CBoKSrazkaWiz>({kratka, dobra, zruseni}, log, CBoFormKontext(*m_stav)),
        2);
    const CBoSrazkaS* srazka = mesic().FindSrazkaPodleKodu(0, 5010, 1);
    ASSERT_NE(srazka, nullptr);
    EXPECT_EQ(srazka->sazba, 450);
    const QStringList radky = log.GetRadky();
    EXPECT_TRUE(radky.join(u'|').contains(QStringLiteral("Chybný počet parametrů")));
    EXPECT_TRUE(radky.join(u'|').contains(QStringLiteral("Položka nebyla zrušena!")));
    EXPECT_TRUE(radky.contains(QStringLiteral(">>>Error:   \třádek 1")));
    EXPECT_TRUE(radky.contains(QStringLiteral(">>>Error:   \třádek 3")));

    // Marker "A" with an existing item: the empty total keeps the item's value.
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CAoVeta zmena = dobra;
    zmena[15] = QStringLiteral("A");
    zmena[6] = QStringLiteral("30000");
    zmena[7] = QString();
    mesic().FindSrazkaPodleKodu(0, 5010, 1)->pocjed = 77;
    ASSERT_TRUE(data.ImportSrazka(zmena, &mesic()));
    EXPECT_EQ(data.m_srazka, 300);
    EXPECT_EQ(data.m_celkem, 77);
}

// Record 21 naming its component by the mnemonic (field 3 "0"): an advance returned reads its
// amount 123456 as 1 234 crowns, as an advance paid does, and keeps it as -1 234.
TEST_F(SrazkaSDataTest, DeductionRecordByMnemonicReturnsTheAdvanceNegative)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        4011, QStringLiteral("ZVRAT"), QStringLiteral("Vrácená záloha"), QString(), QChar());
    CAoVeta veta(34, QString());
    veta[0] = QStringLiteral("@21");
    veta[3] = QStringLiteral("0");
    veta[4] = QStringLiteral("ZVRAT");
    veta[6] = QStringLiteral("123456");
    veta[9] = QStringLiteral("15");
    veta[10] = QStringLiteral("1");
    veta[11] = QStringLiteral("2010");
    veta[16] = QStringLiteral("0");
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    ASSERT_TRUE(data.ImportSrazka(veta, &mesic()));
    EXPECT_EQ(data.kod, 4011);
    EXPECT_EQ(data.m_castka, 1234);
    EXPECT_EQ(data.m_datum.GetDay(), 15);
    data.StoreSrazka();
    EXPECT_EQ(data.hodnota, -1234);
}

// Record 21 paid to a bank account (mode 3): the payee's address takes fields 17 to 25, so
// the account, bank code and the three symbols are fields 26 to 30.
TEST_F(SrazkaSDataTest, DeductionRecordPaidToABankTakesTheAccountAfterThePayeesAddress)
{
    CAoVeta veta(34, QStringLiteral("#"));
    veta[0] = QStringLiteral("@21");
    veta[1] = QString();
    veta[3] = QStringLiteral("5010");
    veta[6] = QStringLiteral("150000");
    veta[16] = QStringLiteral("3");
    veta[25] = QStringLiteral("CZ"); // the payee address's country, not read for a bank
    veta[26] = QStringLiteral("19-2000145399");
    veta[27] = QStringLiteral("0800");
    veta[28] = QStringLiteral("0558");
    veta[29] = QStringLiteral("1010");
    veta[30] = QString();
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    ASSERT_TRUE(data.ImportSrazka(veta, &mesic()));
    EXPECT_EQ(data.zpusob, 3);
    EXPECT_EQ(data.m_srazka, 1500);
    EXPECT_EQ(data.m_adresa.m_bBanka, 1);
    EXPECT_EQ(data.m_adresa.ucet, QStringLiteral("19-2000145399"));
    EXPECT_EQ(data.m_adresa.ustav, QStringLiteral("0800"));
    EXPECT_EQ(data.m_adresa.konsymb, QStringLiteral("0558"));
    EXPECT_EQ(data.m_adresa.varsymb, QStringLiteral("1010"));
    EXPECT_EQ(data.m_adresa.specsymb, QString());
}

TEST_F(SrazkaSDataTest, PayOutRecordStoresTheBankConnectionAsTheTarget)
{
    // Record 2, exactly 18 fields: field 3 the payment method, 13 to 17 the account, bank
    // code, constant, variable and specific symbol.
    CAoVeta veta(18, QString());
    veta[0] = QStringLiteral("@2");
    veta[3] = QStringLiteral("3");
    veta[13] = QStringLiteral("2000145399");
    veta[14] = QStringLiteral("0800");
    veta[15] = QStringLiteral("0558");
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    ASSERT_TRUE(data.ImportZpusobVyplaty(5099, veta, &mesic()));
    EXPECT_EQ(data.zpusob, 3);
    EXPECT_EQ(data.m_adresa.ucet, QStringLiteral("2000145399"));
    EXPECT_EQ(data.m_adresa.ustav, QStringLiteral("0800"));
    EXPECT_EQ(data.m_adresa.m_bAdresa, 0);
    EXPECT_EQ(data.m_cilBanka, data.m_adresa.bspoj_id);

    // A record of 17 fields is refused without touching the pay-out item.
    CAoImportLog log;
    EXPECT_EQ(ImportovatZaznamy<CBoKSrazkaWiz>({veta.mid(0, 17)}, log, CBoFormKontext(*m_stav)), 1);
    ASSERT_FALSE(log.GetRadky().isEmpty());
    EXPECT_TRUE(log.GetRadky().front().startsWith(
        QStringLiteral(">>>Error:   \tChybný počet parametrů v řádce (@2;;;3;")));
    EXPECT_EQ(mesic().FindSrazkaPodleKodu(0, 5099, 0), nullptr);

    // The accepted record makes the pay-out item, paid to the connection it brought, which
    // joins the employee's bank connections.
    EXPECT_EQ(ImportovatZaznamy<CBoKSrazkaWiz>({veta}, log, CBoFormKontext(*m_stav)), 0);
    const CBoSrazkaS* vyplata = mesic().FindSrazkaPodleKodu(0, 5099, 0);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->zpusob, 3);
    const CAoBankSpojeni* spojeni = stroj().GetBankSpojeni(vyplata->cil);
    ASSERT_NE(spojeni, nullptr);
    EXPECT_EQ(spojeni->ucet, QStringLiteral("2000145399"));
    EXPECT_EQ(spojeni->konsymb, QStringLiteral("0558"));

    // Saved with the employee and read back, the item still points at that connection.
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    const CBoSrazkaS* ulozena = mesic().FindSrazkaPodleKodu(0, 5099, 0);
    ASSERT_NE(ulozena, nullptr);
    const CAoBankSpojeni* ulozene = stroj().GetBankSpojeni(ulozena->cil);
    ASSERT_NE(ulozene, nullptr);
    EXPECT_GT(ulozena->cil, 0);
    EXPECT_EQ(ulozene->ucet, QStringLiteral("2000145399"));
}

TEST_F(SrazkaSDataTest, NoteRecordFindsTheCashDeductionOfItsAmount)
{
    vloz(CBoSrazkaS(srazkaPolozka(5010, 1, 0, 250)));
    // Record 23: field 6 the amount in hundredths (25 000 / 100 = 250), 25 the note.
    CAoVeta veta(26, QString());
    veta[0] = QStringLiteral("@23");
    veta[3] = QStringLiteral("5010");
    veta[6] = QStringLiteral("25000");
    veta[25] = QStringLiteral("Nájem 3/2009");
    CAoImportLog log;
    CAoVeta jina = veta;
    jina[6] = QStringLiteral("30000"); // no cash deduction of 300: passed over
    EXPECT_EQ(ImportovatZaznamy<CBoKSrazkaWiz>({veta, jina}, log, CBoFormKontext(*m_stav)), 0);
    const CBoSrazkaS* srazka = mesic().FindSrazkaPodleKodu(0, 5010, 1);
    ASSERT_NE(srazka, nullptr);
    EXPECT_EQ(srazka->poznamka, QStringLiteral("Nájem 3/2009"));
    EXPECT_EQ(srazka->sazba, 250);
}

TEST_F(SrazkaSDataTest, MealVoucherRecordSplitsVouchersBeyondTheEntitledDays)
{
    // Both deducted per piece as the record's split gives them (the meal-voucher method would
    // take the entitled days from the month instead).
    metoda(5050, Vypocet::SRAZKY_KCSJED);
    metoda(5051, Vypocet::SRAZKY_KCSJED);
    // The relation's working time (480 minutes a day of 480): March 2009 has 31 days less 5
    // Sundays and 4 Saturdays = 22 working days, each worked in full, so 22 entitled days.
    CBoMzdaS uvazek = srazkaPolozka(6000, 1, 480, 480);
    uvazek.informace = 0x0200;
    mesic().FindPomer(1)->AddPolozka(uvazek);
    // Field 4 the subsidised code, 5 its price 10.00, 6 the amount 240.00 (24 vouchers); 7 the
    // full-price code, 8 its price 60.00, 9 the amount 300.00 (5 vouchers).
    CAoVeta veta{QStringLiteral("@22"),   QString(),
                 QStringLiteral("A1"),    QStringLiteral("20090331"),
                 QStringLiteral("5050"),  QStringLiteral("1000"),
                 QStringLiteral("24000"), QStringLiteral("5051"),
                 QStringLiteral("6000"),  QStringLiteral("30000")};
    CBoKSrazkaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));

    // A record dated in another month changes nothing.
    CAoImportLog log;
    CAoVeta unor = veta;
    unor[3] = QStringLiteral("20090227");
    EXPECT_EQ(wiz.ImportStravenky(unor, log), 0);
    EXPECT_EQ(mesic().FindSrazkaPodleKodu(0, 5050, 1), nullptr);

    EXPECT_EQ(wiz.ImportStravenky(veta, log), 0);
    // Full price: 30 000 / 6 000 = 5 vouchers; subsidised: 24 000 / 1 000 = 24, of which
    // 24 - 22 = 2 have no right and are deducted at the full price.
    const CBoSrazkaS* dotovane = mesic().FindSrazkaPodleKodu(0, 5050, 1);
    ASSERT_NE(dotovane, nullptr);
    EXPECT_EQ(dotovane->pocjed, 2200); // 22 units x 100
    EXPECT_EQ(dotovane->sazba, 1000);  // 10.00 crowns x 100
    const CBoSrazkaS* plne = mesic().FindSrazkaPodleKodu(0, 5051, 1);
    const CBoSrazkaS* navic = mesic().FindSrazkaPodleKodu(0, 5051, 2);
    ASSERT_NE(plne, nullptr);
    ASSERT_NE(navic, nullptr);
    EXPECT_EQ(plne->pocjed, 500);
    EXPECT_EQ(navic->pocjed, 200);
    EXPECT_EQ(navic->informace & 0x2, 0); // deducted only in full
    // Each message of the record is followed by the record's line: its field 2 and whose
    // vouchers they are (the surname, then the first name, none in this data set).
    const QStringList radky = log.GetRadky();
    const qsizetype doplneno = radky.indexOf(
        QStringLiteral(">>>Warning: \tSrážka za stravenky dotované byla doplněna o dny bez "
                       "nároku!"));
    ASSERT_GE(doplneno, 0) << radky.join(u'\n').toStdString();
    ASSERT_LT(doplneno + 1, radky.size());
    EXPECT_EQ(radky[doplneno + 1], QStringLiteral(">>>Warning: \tA1 -- Nováková "));

    // The record again replaces the month's voucher items instead of adding to them.
    EXPECT_EQ(wiz.ImportStravenky(veta, log), 0);
    EXPECT_EQ(mesic().FindSrazkaPodleKodu(0, 5051, 3), nullptr);
}

TEST_F(SrazkaSDataTest, EmployerContributionIsDueOnlyInItsMonth)
{
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    // Stored contribution `pocjed` 50 000 hundredths = 500 crowns, no percentage.
    CBoSrazkaS prispevek(srazkaPolozka(4014, 1, 0, 10000));
    prispevek.pocjed = 50000;
    prispevek.posledni = CAoObdobi(3, 0); // due in March, the month being edited
    data.LoadSrazka(&prispevek, &mesic());
    EXPECT_EQ(data.m_mesic, 3);
    EXPECT_EQ(data.m_prispevek, 500);
    // Due in May, or quarterly (code 41), it is nothing in March.
    for (const quint8 kodMesice : {quint8(5), quint8(41)}) {
        prispevek.posledni = CAoObdobi(kodMesice, 0);
        data.LoadSrazka(&prispevek, &mesic());
        EXPECT_EQ(data.m_prispevek, 0) << int(kodMesice);
    }
    // The month code goes back into the last period's month, the top-up into bit 3.
    data.m_bDoplatek = 1;
    data.StoreSrazka();
    EXPECT_EQ(data.m_posledni.mesic, 41);
    EXPECT_EQ(data.informace & 0x8, 0x8);
}

TEST_F(SrazkaSDataTest, UnknownCurrencyShowsCrownsAndTakesTheAmountAsItIs)
{
    metoda(5060, Vypocet::SRAZKY_VALUTA);
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    // Foreign amount `pocdal` 1 234 = 12.34 in currency 77, which the firm does not know: the
    // amount is taken as crowns, 1 234 hundredths rounded to 12 crowns.
    CBoSrazkaS valuta(srazkaPolozka(5060, 1, 0, 0));
    valuta.cislo_obj = 77;
    valuta.pocdal = 1234;
    data.LoadSrazka(&valuta, &mesic());
    EXPECT_DOUBLE_EQ(data.m_procento, 12.34);
    data.Refresh();
    EXPECT_EQ(data.m_menaKod, QStringLiteral("Kč/Hal"));
    EXPECT_EQ(data.m_srazka, 12);
    data.StoreSrazka();
    EXPECT_EQ(data.pocdal, 1234);
    EXPECT_EQ(data.cislo_obj, 77);
}

namespace {

// The view manager with a guided sequence running or not.
class KrokPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return krok; }
    bool krok = false;
};

} // namespace

TEST_F(SrazkaSDataTest, NewPayOutTakesTheFirmsPaymentMethod)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zpusvyplaty = 3;
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    data.InitSrazka(5099, &mesic());
    EXPECT_EQ(data.zpusob, 3);
    // Other deductions are paid in cash until the clerk says otherwise.
    data.InitSrazka(5010, &mesic());
    EXPECT_EQ(data.zpusob, 0);
}

// The item is edited in the context its host hands it, whatever period state the program holds
// (another one, without a data set or a catalogue): the method and the firm's payment method
// of a new pay-out, the payee organisation and the working day of a date come from the
// context.
TEST_F(SrazkaSDataTest, TheItemWorksInTheContextItIsHanded)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zpusvyplaty = 3;
    sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES (1, 31, 8, "
        "'Věřitel', 'Brno')");
    CBoPracMes& brezen = mesic();
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    data.InitSrazka(5099, &brezen);
    EXPECT_EQ(data.GetVypocet(), Vypocet::SRAZKY_VYPLATA);
    EXPECT_EQ(data.zpusob, 3);
    data.InitSrazka(5010, &brezen);
    EXPECT_EQ(data.GetVypocet(), Vypocet::SRAZKY_KC);
    data.zpusob = 5;
    data.m_cilOrganizace = 31;
    data.ApplyOrganizace();
    EXPECT_EQ(data.m_organizace.nazev, QStringLiteral("Věřitel"));
    EXPECT_EQ(data.m_organizace.misto, QStringLiteral("Brno"));
    // Saturday 21 March 2009 is no working day of the context's calendar.
    data.m_datum = InitDatum(2009, 3, 21);
    EXPECT_EQ(data.CheckPracovniDen(), CAoKSrazkaSData::kNeniPracovniDen);
}

TEST_F(SrazkaSDataTest, PaymentMethodFormBoxesAndCallbacks)
{
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));
    wiz.InitNew(5099, &mesic());
    CAoKontrolaOkno okno;
    okno.AddPrvek(4148);
    okno.AddPrvek(4139);
    EXPECT_EQ(wiz.SetupControl(&okno, 4148, 55), 1);
    // Cash, permanent, temporary, other address, account, recipient's address and account.
    EXPECT_EQ(okno.FindPrvek(4148)->m_data, (QList<qint32>{0, 1, 6, 2, 3, 4, 5}));
    EXPECT_EQ(okno.FindPrvek(4148)->m_polozky.at(2), QStringLiteral("Na přechodnou adresu"));
    // Filled once: a second call keeps the items.
    wiz.SetupControl(&okno, 4148, 55);
    EXPECT_EQ(okno.FindPrvek(4148)->m_polozky.size(), 7);
    EXPECT_EQ(wiz.SetupControl(&okno, 4139, 53), 1);
    EXPECT_EQ(okno.FindPrvek(4139)->m_polozky.front(), QStringLiteral("<nezadáno>"));
    EXPECT_EQ(okno.FindPrvek(4139)->m_data.front(), 0);

    // A recipient's address typed for method 4, then the method changed to the permanent
    // address: the recipient's block is emptied.
    data.zpusob = 4;
    data.m_adresa.ulice = QStringLiteral("Lidická");
    CAoKontrolaPrvek zpusob = *okno.FindPrvek(4148);
    zpusob.m_nIndex = 5; // still 4: nothing changes
    wiz.OnZpusob(CAoKontrolaData::kSmerSave, zpusob, 55, KontrolaPole(&data.zpusob));
    EXPECT_EQ(data.m_adresa.ulice, QStringLiteral("Lidická"));
    zpusob.m_nIndex = 1;
    wiz.OnZpusob(CAoKontrolaData::kSmerSave, zpusob, 55, KontrolaPole(&data.zpusob));
    EXPECT_EQ(data.zpusob, 1);
    EXPECT_TRUE(data.m_adresa.ulice.isEmpty());

    // The house-number kind is taken only for another address of the employee.
    qint32 evidencni = 0;
    CAoKontrolaPrvek druh(4130);
    druh.m_nIndex = 1;
    wiz.OnCisDomTyp(CAoKontrolaData::kSmerSave, druh, 80, KontrolaPole(&evidencni));
    EXPECT_EQ(evidencni, 0);
    data.zpusob = 2;
    wiz.OnCisDomTyp(CAoKontrolaData::kSmerSave, druh, 80, KontrolaPole(&evidencni));
    EXPECT_EQ(evidencni, 1);
}

TEST_F(SrazkaSDataTest, CancellingTheGuidedSequenceClosesTheEmployee)
{
    KrokPristup pristup;
    SetKontrolaPristup(&pristup);
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    CBoKSrazkaWiz wiz(data, ParamKontextu(*m_stav));
    wiz.InitNew(5010, &mesic());
    data.m_srazka = 500;
    // Outside the sequence only the form's data go back to their defaults.
    wiz.ClearResults();
    EXPECT_EQ(data.m_srazka, 0);
    EXPECT_NE(stroj().GetPracovnikId(), 0);
    pristup.krok = true;
    wiz.ClearResults();
    EXPECT_EQ(stroj().GetPracovnikId(), 0);
    SetKontrolaPristup(nullptr);
}

namespace {

// A firm whose current period is December 2007, paid out on the 12th of the month after.
class SrazkaPravidlaTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')");
        sql("INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
            " VALUES (1, 7, 'novak', 1)");
        sql("INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
            "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
            "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
            "(1, 1, 2007, 1, 2007, 12, 2007, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)");
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(5030, popis);
        popis.vypocet = Vypocet::SRAZKY_SRAZKAOSR;
        katalog.SetPopis(5030, popis);
    }
};

// December 2007 is paid out in January 2008, so the court order follows the rules of 2008:
// the protected amount is two thirds of the living minimum 3 126 with the housing costs
// 3 155 (6 281 Kč), 4 187.33 rounded up to 4 188 Kč; the rules of December 2007 (housing costs
// 2 659) would give 3 857 Kč.
TEST_F(SrazkaPravidlaTest, CourtOrderBefore2009FollowsTheRulesOfThePayOutMonth)
{
    CBoPracMes prosinec(CAoObdobi(12, 2007));
    CBoSrazkaS exekuce(srazkaPolozka(5030, 1, 0, 1000));
    CAoKSrazkaSData data{CBoFormKontext(*m_stav)};
    data.LoadSrazka(&exekuce, &prosinec);
    data.Refresh();
    EXPECT_EQ(data.m_nezabavitelna, 4188);
}

} // namespace
