// A collecting medium's layout changed in its layout list as the clerk does it, and the
// transcript of the medium printed from that layout by the medium's own writer.

#include "ParamOknoFixture.h"
#include "common/CAoSberneMedium.h"
#include "common/CAoSestParam.h"
#include "common/CAoVetnaPolozka.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/text/CBoSestOpisSM.h"
#include "forms/CBoKVetnapolozkaWiz.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PrvkyStrany.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"
#include "views/CUiVetnePolozkyView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using prvky::textNa;

constexpr quint16 kOpisVlevo = 1 << 2;
constexpr quint16 kOpisVpravo = 3 << 2;

// A pension fund's collecting medium of firm 1 whose layout has the medium's name and the
// transfer count in its header, the record number, the payee's account and the amount in its
// items and the total in its summary, each 10 to 20 characters wide in the transcript, with
// two transfers of 1 500 and 310 crowns written through the payment store.
class VetnePolozkyOpisTest : public ParamOknoTest
{
protected:
    void SetUp() override
    {
        ParamOknoTest::SetUp();
        // The medium in the report list of user 7, whose transfers the deductions run wrote.
        CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
        uzivatel.uuzivatel_id = 7;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        casovyStav.SetFirma(kFirma, 7);
        firma.firma = kFirma;
        firma.uzivatel = 7;
        Exec(
            QStringLiteral("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) VALUES (1, 7, "
                           "'mzdy')"));
        Ulozit([&] {
            CAoSberneMedium m;
            m.nazev = QStringLiteral("Penzijní fond");
            m.info_medium = 3 | 0x400 | 0x800;
            m.cislo_klienta = QStringLiteral("42");
            m.soubor_start = 1;
            m.soubor_stop = 3;
            m.soubor_next = 3;
            m.exp_cesta = slozka.path();
            m.crc = -1;
            medium = data.InsertSberneMedium(m);
            CDaoMediaStore store(DataCelek(data));
            const auto pole = [&](quint8 skupina, quint8 poradi, qint32 kod, quint16 info,
                                  quint8 format, const char* nadpis, quint16 sirkaOpisu) {
                CAoVetnaPolozka(0, medium, skupina, poradi, kod, info, 0, sirkaOpisu, format, {},
                                QString::fromUtf8(nadpis), CAoVetnaPolozka::kSberneMedium)
                    .DbInsert(store);
            };
            pole(1, 1, 2, 0, 1, "Médium", 10);
            pole(1, 2, 11, 0, 2, "Počet", 12);
            pole(2, 1, 51, kOpisVpravo, 2, "Č.", 3);
            pole(2, 2, 97, kOpisVlevo, 1, "Účet", 20);
            pole(2, 3, 14, kOpisVpravo, 2, "Částka", 12);
            pole(3, 1, 60, 0, 2, "Celkem", 10);
        });
        ASSERT_NE(medium, 0);
        sestavy.Init(DataCelek(data), casovyStav);
        CDBSestavyPlatby platby(sestavy);
        platby.BeginPlatby();
        for (const auto& [castka, nazev] :
             {std::pair{1500, "Novák Jan\nDlouhá 5\n\n110 00 Praha 1"},
              std::pair{310, "Penzijní fond a.s.\n\nNa Příkopě 1\nPraha"}}) {
            CAoPlatbaRadek p;
            p.sbmedium = medium;
            p.kod = 5101;
            p.zpusob = 1;
            p.castka = castka;
            p.c_nazev = QString::fromUtf8(nazev);
            p.uplne_jmeno = QStringLiteral("Novák Jan");
            p.c_pred = QStringLiteral("19");
            p.c_ucet = QStringLiteral("2000145399");
            p.datum = COleDateTime(2009, 3, 12, 0, 0, 0);
            p.splatnost = COleDateTime(2009, 3, 16, 0, 0, 0);
            platby.InsertPlatba(p);
        }
        CAoPlatbaRadek prevod;
        prevod.kod = 10000 + medium;
        prevod.zpusob = 100;
        prevod.castka = 1810;
        prevod.c_nazev = QStringLiteral("Penzijní fond a.s.");
        platby.InsertPlatba(prevod);
        platby.FinishPlatby(0, 0);
    }

    // The layout list's row opened with Return, its transcript width typed as 0 and the form
    // confirmed.
    void sirkaNula(CUiVetnePolozkyView& seznam, int radek)
    {
        Kliknout(seznam, radek);
        Obslouzit([](QWidget* okno) {
            auto* dlg = dynamic_cast<CUiKVetnapolozkaDlg*>(okno);
            if (!dlg)
                return false;
            auto* pole =
                qobject_cast<QLineEdit*>(GetDlgItem(dlg, CBoKVetnapolozkaWiz::kIdSirkaSloupce));
            EXPECT_NE(pole, nullptr);
            if (pole) {
                pole->setFocus();
                pole->selectAll();
                QTest::keyClick(pole, Qt::Key_Delete);
                QTest::keyClicks(pole, QStringLiteral("0"));
                QTest::keyClick(pole, Qt::Key_Tab);
            }
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                              Qt::LeftButton);
            return true;
        });
        QTest::keyClick(&seznam, Qt::Key_Return);
    }

    std::unique_ptr<CBoSestava> opis()
    {
        CAoSestParam param;
        param.kod_data = 7;
        param.typ_lst = 2;
        param.subjekt_id = medium;
        param.obdobiOd = param.obdobiDo = CAoObdobi(3, 2009);
        param.vytvor_dat = COleDateTime(2009, 3, 10, 0, 0, 0);
        param.vyuct_dat = COleDateTime(2009, 3, 12, 0, 0, 0);
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyOpisuSM(tovarna, &sestavy, slozka.path());
        return tovarna.CreateSestava(250, param);
    }

    TempFolder slozka;
    qint32 medium = 0;
    CDBSestavy sestavy;
};

// The count in the header, the account among the items and the total in the summary set to
// width 0 in the layout list: the file still gets them, the transcript leaves them out. The
// header's values start at 10 x 10 = 100 (the medium's name, 10 characters, the widest field
// left); the item columns are 30 and 120 wide with 10 between: "Č." ends at 30 and the amount
// at 30 + 10 + 120 = 160; the summary, whose only field is the total, prints no page.
TEST_F(VetnePolozkyOpisTest, FieldsOfWidthZeroSetInTheLayoutListAreLeftOutOfTheTranscript)
{
    {
        CUiVetnePolozkyView seznam(&host, host, medium, CBoFormKontext(casovyStav));
        Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
        ASSERT_EQ(seznam.topLevelItemCount(), 6);
        sirkaNula(seznam, 1);
        sirkaNula(seznam, 3);
        sirkaNula(seznam, 5);
        ASSERT_TRUE(seznam.SaveChanges());
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(sirka_op) FROM (SELECT sirka_op FROM "
                                   "DETAIL_MEDIA ORDER BY skupina, poradi)"))
                  .toString(),
              QStringLiteral("10,0,3,0,12,0"));

    const std::unique_ptr<CBoSestava> s = opis();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->PreparePages(1), 2);
    const auto& p1 = s->Definice().GetStrana(0).Prvky();
    EXPECT_EQ(textNa(p1, -1, 0, -150), QStringLiteral("Médium"));
    EXPECT_EQ(textNa(p1, -1, 100, -150), QStringLiteral("Penzijní fond"));
    EXPECT_EQ(textNa(p1, -1, 0, -200), QString());
    const auto& p2 = s->Definice().GetStrana(1).Prvky();
    EXPECT_EQ(textNa(p2, -2, 30, -150), QStringLiteral("Č."));
    EXPECT_EQ(textNa(p2, -2, 160, -150), QStringLiteral("Částka"));
    EXPECT_EQ(QSet<QString>({textNa(p2, -2, 160, -200), textNa(p2, -2, 160, -250)}),
              QSet<QString>({QStringLiteral("150000"), QStringLiteral("31000")}));
    for (const auto* strana : {&p1, &p2})
        for (const CAoSestPrvek& prvek : *strana)
            for (const char* text : {"Počet", "Účet", "19-2000145399", "Celkem"})
                EXPECT_NE(prvek.Text(), QString::fromUtf8(text));
}

} // namespace
