// The deduction sheet and its pages under the offscreen platform: the pages a calculation
// method shows, amounts and payment methods typed and chosen with the keyboard and mouse and
// confirmed through to the deductions of the open employee's month, the control states the
// data decide, and the removal from a list with the user's access checked.

#include "forms/CUiKSrazkaPsh.h"

#include "DovolOkna.h"
#include "SrazkaFixture.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/CUiKHromadnePpg.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/StringTable.h"
#include "support/KontextTestu.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using SrazkaWizW = CBoKSrazkaWiz;
using Sr = CUiKSrazkaSrPpg;
using Cil = CUiKSrazkaCilPpg;

// The view manager with an access level the test sets (0 full, 1 read-only).
class SrazkaPristup : public PracovPristup
{
public:
    int GetActiveViewAccess() const override { return pristup; }
    int pristup = 0;
};

// Chooses the list's entry with the data value with the keyboard and leaves the list.
void srazkaVybrat(QWidget* okno, int id, qint32 hodnota)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(okno, id));
    ASSERT_NE(combo, nullptr) << id;
    const int index = combo->findData(hodnota);
    ASSERT_GE(index, 0) << id << " " << hodnota;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Tab);
}

// Clicks into the edit, types the text and leaves it with Tab, as the clerk does.
void srazkaPsat(QWidget* okno, int id, const QString& text)
{
    PsatDoPoleZnaky(qobject_cast<QLineEdit*>(GetDlgItem(okno, id)), text, id);
}

void srazkaKliknout(QWidget* okno, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    // A check box stretched over its grid cell takes clicks on its box and text only.
    const QPoint bod = qobject_cast<QCheckBox*>(tlacitko) ? QPoint(6, tlacitko->height() / 2)
                                                          : tlacitko->rect().center();
    QTest::mouseClick(tlacitko, Qt::LeftButton, Qt::NoModifier, bod);
}

bool srazkaUpravitelne(QWidget* okno, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
    return pole && pole->isVisible() && !pole->isReadOnly();
}

void srazkaSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

class SrazkaPshTest : public SrazkaTest
{
protected:
    void SetUp() override
    {
        SrazkaTest::SetUp();
        SetKontrolaPristup(&m_pristup);
    }

    // A deduction component in a foreign currency, and the franc (300) that the firm knows at
    // 21.50 Kč in January 2010.
    void frankovaSrazka(quint16 kod)
    {
        metoda(kod, Vypocet::SRAZKY_VALUTA);
        casovyStav.AddTransRef();
        CBoCasovyStav::ProgramovyStav()->GetValutyStav().AddValuta(300, "CHF", "frank", true);
        CBoCasovyStav::ProgramovyStav()->GetValutyStav().SetValutaMes(300, 1001, 0, 21500000, true);
        casovyStav.CommitTrans();
    }

    // Shows the sheet with every page's messages recorded.
    void otevrit(CUiKSrazkaPsh& sheet)
    {
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        // The window gives its controllers its own presenter as it opens.
        for (CUiXKontrolaPpg* stranka : *sheet.GetPageList())
            stranka->GetKontroler()->SetZpravy(&zpravy);
    }

    // Runs `krok` on the modal sheet once it is open.
    static void poOtevreni(std::function<void(CUiKSrazkaPsh&)> krok)
    {
        QTimer::singleShot(0, [krok] {
            auto* sheet = dynamic_cast<CUiKSrazkaPsh*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            krok(*sheet);
        });
    }

    SrazkaPristup m_pristup;
    SrazkaZpravy zpravy;
};

} // namespace

// The pages follow the calculation method: a deduction paid to a payee shows the payee page
// alone, a cash deduction and a returned advance the amount page alone, the others the amount
// page and then "Způsob platby". The caption names the component after "Zadání srážky".
TEST_F(SrazkaPshTest, TheMethodChoosesThePagesAndTheCaptionNamesTheComponent)
{
    const struct
    {
        quint16 kod;
        QStringList zalozky;
        int sablona;
    } pripady[] = {
        {kKodVyplata, {"Zadání srážky"}, CUiKSrazkaVyPpg::kIdd},
        {kKodHotovost, {"Zadání srážky"}, Sr::kIddKc},
        {kKodDatMinus, {"Zadání zálohy"}, Sr::kIddZalohaMinus},
        {kKodKc, {"Zadání srážky", "Způsob platby"}, Sr::kIddKc},
        {kKodOsr, {"Zadání srážky", "Způsob platby"}, Sr::kIddVyzivne},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.kod);
        CUiKSrazkaPsh sheet(c.kod, &mesic(), nullptr, CBoFormKontext(casovyStav));
        otevrit(sheet);
        QStringList zalozky;
        for (int i = 0; i < sheet.GetTabs()->count(); ++i)
            zalozky.append(sheet.GetTabs()->tabText(i));
        EXPECT_EQ(zalozky, c.zalozky);
        EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), c.sablona);
        EXPECT_EQ(sheet.windowTitle(),
                  QStringLiteral("Zadání srážky / ") +
                      CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(c.kod));
        EXPECT_EQ(GetDlgItem(&sheet, 900), nullptr);
    }
}

// Every page of the deduction sheet carries the multi-employee bar above its own controls, with
// the help text of the component's calculation method: during a bulk run its toggle shows the
// run, outside one only the information button stands there.
TEST_F(SrazkaPshTest, EveryPageCarriesTheMultiEmployeeBar)
{
    CAoHromadneParam hromadne;
    SetHromadneParamDokumentu(&hromadne);
    const auto konec = qScopeGuard([] { SetHromadneParamDokumentu(nullptr); });
    for (const qint32 behem : {0, 1}) {
        hromadne.m_bAktivni = behem;
        // The amount and payment-method pages, and the payee page.
        for (const quint16 kod : {kKodKc, kKodVyplata}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(behem).arg(kod).toStdString());
            QString popis;
            CBoSlozkyStav::GetVypocetPopis(
                CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetVypocet(kod), popis);
            CUiKSrazkaPsh sheet(kod, &mesic(), nullptr, CBoFormKontext(casovyStav));
            otevrit(sheet);
            QTabBar* zalozky = sheet.GetTabs()->tabBar();
            // The amount page is left only with its amount.
            if (kod == kKodKc)
                srazkaPsat(&sheet.GetCastka(), Sr::kIdSrazka, QStringLiteral("300"));
            for (int i = 0; i < zalozky->count(); ++i) {
                QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(i).center());
                ASSERT_EQ(sheet.GetTabs()->currentIndex(), i);
                auto* stranka = dynamic_cast<CUiKHromadnePpg*>(sheet.GetActivePage());
                ASSERT_NE(stranka, nullptr) << i;
                CUiHromadneDlgBar* lista = stranka->GetBar();
                ASSERT_NE(lista, nullptr);
                ASSERT_EQ(lista->parentWidget(), stranka) << "the bar is attached to the page";
                EXPECT_EQ(lista->GetInfo(), popis);
                EXPECT_TRUE(GetDlgItem(lista, CUiHromadneDlgBar::kIdInfo)->isVisible());
                EXPECT_EQ(GetDlgItem(lista, CUiHromadneDlgBar::kIdPrepinac)->isVisible(),
                          behem == 1);
                // The page's own controls stand below the bar.
                for (QWidget* dite : stranka->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (dite == lista || !dite->isVisible())
                        continue;
                    EXPECT_GE(dite->y(), lista->geometry().bottom())
                        << dite->metaObject()->className();
                }
            }
        }
    }
}

// A deduction in crowns typed on the amount page, paid in cash, confirmed and committed: it
// is in the month once. A negative amount paid to a bank account is refused with 15489 and
// nothing is stored; paid in cash it is taken.
TEST_F(SrazkaPshTest, ATypedDeductionIsStoredOnceAndANegativeOneOnlyInCash)
{
    {
        CUiKSrazkaPsh sheet(kKodKc, &mesic(), nullptr, CBoFormKontext(casovyStav));
        otevrit(sheet);
        CUiXKontrolaPpg* castka = &sheet.GetCastka();
        srazkaPsat(castka, Sr::kIdSrazka, QStringLiteral("-300"));
        srazkaVybrat(castka, SrazkaWizW::kIdZpusob, 3);
        srazkaKliknout(&sheet, 1);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(zpravy.kody, QList<int>{CAoKSrazkaSData::kZapornaJenHotove});
        EXPECT_EQ(pocet(kKodKc), 0);
        srazkaSnimek(&sheet, QStringLiteral("zulpas-srazka-castka.png"));
        sheet.reject();
    }
    zpravy.kody.clear();
    CUiKSrazkaPsh sheet(kKodKc, &mesic(), nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiXKontrolaPpg* castka = &sheet.GetCastka();
    srazkaPsat(castka, Sr::kIdSrazka, QStringLiteral("-300"));
    srazkaVybrat(castka, SrazkaWizW::kIdZpusob, 0);
    // "Trvale" starts as the catalogue's default for the code and is turned over.
    const bool trvale =
        qobject_cast<QCheckBox*>(GetDlgItem(castka, SrazkaWizW::kIdTrvale))->isChecked();
    srazkaKliknout(castka, SrazkaWizW::kIdTrvale);
    srazkaKliknout(&sheet, 1);
    ASSERT_EQ(sheet.result(), 1);
    EXPECT_TRUE(zpravy.kody.isEmpty());
    EXPECT_EQ(sheet.CommitData(), 0);
    ASSERT_EQ(pocet(kKodKc), 1);
    const CBoSrazkaS* p = mesic().FindSrazkaPodleKodu(0, kKodKc, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, -300);
    EXPECT_EQ(p->zpusob, 0);
    EXPECT_EQ((p->informace & 0x80) != 0, !trvale);
}

// A deduction in whole crowns whose hundredths the computation cannot hold (21 474 837 Kč up to
// the eight digits the field takes) and a text that is no whole number are refused at the
// amount with the field's message and the focus there, through the window's own message boxes;
// a sound amount is then taken.
TEST_F(SrazkaPshTest, AnAmountBeyondTheComputationsRangeIsRefusedAtItsField)
{
    CUiKSrazkaPsh sheet(kKodKc, &mesic(), nullptr, CBoFormKontext(casovyStav));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    CUiXKontrolaPpg* castka = &sheet.GetCastka();
    srazkaVybrat(castka, SrazkaWizW::kIdZpusob, 0);
    for (const char* text : {"21474837", "99999999", "1e30", "2,5"}) {
        SCOPED_TRACE(text);
        DovolOdpovedi odpovedi;
        srazkaPsat(castka, Sr::kIdSrazka, QString::fromUtf8(text));
        srazkaKliknout(&sheet, 1);
        EXPECT_TRUE(sheet.isVisible());
        ASSERT_FALSE(odpovedi.texty.isEmpty());
        for (const QString& zprava : odpovedi.texty)
            EXPECT_EQ(zprava, platform::tr(6987));
        EXPECT_EQ(sheet.focusWidget(), GetDlgItem(castka, Sr::kIdSrazka));
        EXPECT_EQ(pocet(kKodKc), 0);
    }
    srazkaPsat(castka, Sr::kIdSrazka, QStringLiteral("300"));
    {
        DovolOdpovedi odpovedi({true, true, true});
        srazkaKliknout(&sheet, 1);
    }
    ASSERT_EQ(sheet.result(), 1);
    EXPECT_EQ(sheet.CommitData(), 0);
    const CBoSrazkaS* p = mesic().FindSrazkaPodleKodu(0, kKodKc, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 300);
}

// The maintenance page: "Běžné výživné" hides "Celkem zbývá splatit" and fixes the amount
// mode; "Srážka ostatní" shows the total and offers "Srážet zákonnou výši", which disables the
// monthly amount. With two dependants boxes 3 to 8 are disabled.
TEST_F(SrazkaPshTest, MaintenanceKindAndDependantsDecideWhatMayBeTyped)
{
    CUiKSrazkaPsh sheet(kKodOsr, &mesic(), nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiXKontrolaPpg* s = &sheet.GetCastka();
    auto* celkem = GetDlgItem(s, Sr::kIdCelkem);
    auto* trida = qobject_cast<QComboBox*>(GetDlgItem(s, SrazkaWizW::kIdTrida));
    ASSERT_TRUE(celkem && trida);
    // A new maintenance deduction is current maintenance.
    EXPECT_FALSE(celkem->isVisible());
    EXPECT_FALSE(trida->isEnabled());
    srazkaVybrat(s, SrazkaWizW::kIdDruh, 6);
    EXPECT_TRUE(celkem->isVisible());
    EXPECT_TRUE(trida->isEnabled());
    EXPECT_EQ(trida->count(), 2);
    EXPECT_EQ(trida->currentData().toInt(), 0x30);
    EXPECT_FALSE(srazkaUpravitelne(s, Sr::kIdSrazka));
    srazkaVybrat(s, SrazkaWizW::kIdTrida, 0x10);
    EXPECT_TRUE(srazkaUpravitelne(s, Sr::kIdSrazka));
    srazkaVybrat(s, SrazkaWizW::kIdDruh, 2);
    EXPECT_FALSE(celkem->isVisible());
    EXPECT_EQ(trida->count(), 1);

    srazkaPsat(s, Sr::kIdPocetVyzivovanych, QStringLiteral("2"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GetDlgItem(s, Sr::kIdVyzivovana1 + i)->isEnabled(), i < 2) << i + 1;
    srazkaSnimek(&sheet, QStringLiteral("zulpas-srazka-vyzivne.png"));
}

// "Výplata..." takes the pay-out's bank account, which is then shown but not typed; "Založit
// nový ..." answered Yes empties it for a new account, typed and stored with the deduction as
// a new bank connection of the employee.
TEST_F(SrazkaPshTest, ANewAccountReplacesThePayoutsAccountOnTheMethodPage)
{
    {
        CAoKSrazkaSData data{CBoFormKontext(casovyStav)};
        SrazkaWizW vyplata(data, ParamKontextu(casovyStav));
        vyplata.InitNew(CAoKSrazkaSData::kKodVyplata, &mesic());
        data.zpusob = 3;
        data.m_adresa.ucet = QStringLiteral("19");
        data.m_adresa.ustav = QStringLiteral("0800");
        ASSERT_EQ(vyplata.Validate(1), 0);
        ASSERT_EQ(vyplata.Save(1), 0);
    }
    const CBoSrazkaS* vyplata = mesic().FindSrazkaPodleKodu(0, CAoKSrazkaSData::kKodVyplata, 1);
    ASSERT_NE(vyplata, nullptr);
    const qint32 uctVyplaty = vyplata->cil;

    CUiKSrazkaPsh sheet(kKodKc, &mesic(), nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    srazkaPsat(&sheet.GetCastka(), Sr::kIdSrazka, QStringLiteral("250"));
    sheet.GetTabs()->setCurrentIndex(1);
    CUiXKontrolaPpg* z = &sheet.GetZpusob();
    ASSERT_EQ(sheet.GetActivePage(), z);
    srazkaKliknout(z, Cil::kIdVyplata);
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(z, SrazkaWizW::kIdZpusob))->currentData().toInt(),
              3);
    auto* ucet = qobject_cast<QLineEdit*>(GetDlgItem(z, Cil::kIdUcet));
    ASSERT_NE(ucet, nullptr);
    EXPECT_EQ(ucet->text(), "19");
    EXPECT_TRUE(ucet->isVisible());
    EXPECT_TRUE(ucet->isReadOnly());
    EXPECT_FALSE(GetDlgItem(z, Cil::kIdObec)->isVisible());
    EXPECT_FALSE(GetDlgItem(z, Cil::kIdPrijemce)->isEnabled());

    srazkaKliknout(z, Cil::kIdNovy);
    EXPECT_EQ(zpravy.kody, QList<int>{Cil::kOtazkaNovy});
    EXPECT_TRUE(srazkaUpravitelne(z, Cil::kIdUcet));
    EXPECT_EQ(ucet->text(), QString());
    // 0000000043: 4 x 2 + 3 x 1 = 11, a valid account number.
    srazkaPsat(z, Cil::kIdUcet, QStringLiteral("43"));
    srazkaPsat(z, Cil::kIdUstav, QStringLiteral("0800"));
    srazkaSnimek(&sheet, QStringLiteral("zulpas-srazka-zpusob.png"));
    srazkaKliknout(&sheet, 1);
    ASSERT_EQ(sheet.result(), 1) << zpravy.kody.size();
    EXPECT_EQ(sheet.CommitData(), 0);
    const CBoSrazkaS* p = mesic().FindSrazkaPodleKodu(0, kKodKc, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 250);
    EXPECT_EQ(p->zpusob, 3);
    EXPECT_NE(p->cil, 0);
    EXPECT_NE(p->cil, uctVyplaty);
    const CAoBankSpojeni* spojeni = stroj().GetBankSpojeni(p->cil);
    ASSERT_NE(spojeni, nullptr);
    EXPECT_EQ(spojeni->ucet, "43");
}

// An employer's pension contribution paid to a pension fund's account shows the fund's short
// name, tax number and company number as its symbols; back to cash, neither symbols nor
// account are shown. A fund without an account is refused with 15300 and the fund chosen
// before stays.
TEST_F(SrazkaPshTest, APensionFundsAccountShowsTheFundsNumbersAsSymbols)
{
    const qint32 fond = organizace(7, QStringLiteral("Penzijní fond Jistota"), true, true);
    const qint32 bezUctu = organizace(7, QStringLiteral("Fond bez účtu"), true, false);
    CUiKSrazkaPsh sheet(kKodPenzZam, &mesic(), nullptr, CBoFormKontext(casovyStav));
    qint32 vybrany = fond;
    sheet.GetZpusob().SetVyberOrganizace([&](quint8 druh, bool sUctem) {
        EXPECT_EQ(druh, 7);
        EXPECT_TRUE(sUctem);
        return vybrany;
    });
    otevrit(sheet);
    srazkaPsat(&sheet.GetCastka(), Sr::kIdSrazka, QStringLiteral("500"));
    sheet.GetTabs()->setCurrentIndex(1);
    CUiKSrazkaZpPpg* z = &sheet.GetZpusob();
    ASSERT_EQ(sheet.GetActivePage(), z);
    srazkaVybrat(z, SrazkaWizW::kIdZpusob, 5);
    EXPECT_TRUE(GetDlgItem(z, Cil::kIdPrijemce)->isEnabled());
    z->OnPrijemceDruh(Cil::kCmdPenzijniFondy);
    const auto text = [z](int id) { return qobject_cast<QLineEdit*>(GetDlgItem(z, id))->text(); };
    EXPECT_EQ(text(Cil::kIdPrijemceNazev), "Penzijní fond Jistota");
    EXPECT_TRUE(z->IsAlternativniSymboly());
    EXPECT_EQ(text(Cil::kIdVarSymb), "PF");
    EXPECT_EQ(text(Cil::kIdKonSymb), "CZ11223344");
    EXPECT_EQ(text(Cil::kIdSpecSymb), "11223344");
    EXPECT_EQ(text(Cil::kIdUcet), "123456789");
    EXPECT_TRUE(GetDlgItem(z, Cil::kIdUcet)->isVisible());

    vybrany = bezUctu;
    z->OnPrijemceDruh(Cil::kCmdPenzijniFondy);
    EXPECT_EQ(zpravy.kody, QList<int>{SrazkaWizW::kPrijemceBezUctu});
    EXPECT_EQ(text(Cil::kIdPrijemceNazev), "Penzijní fond Jistota");
    EXPECT_EQ(sheet.GetData().m_cilOrganizace, fond);

    srazkaVybrat(z, SrazkaWizW::kIdZpusob, 0);
    EXPECT_FALSE(z->IsAlternativniSymboly());
    EXPECT_FALSE(GetDlgItem(z, Cil::kIdVarSymb)->isVisible());
    EXPECT_FALSE(GetDlgItem(z, Cil::kIdUcet)->isVisible());
    EXPECT_FALSE(GetDlgItem(z, Cil::kIdPrijemce)->isEnabled());
}

// Removing from the list: the delete button ends the sheet with 101 and the item leaves the
// month; a user with read-only access to the list is refused with 15960 and the item stays.
TEST_F(SrazkaPshTest, RemovalFromTheListNeedsFullAccess)
{
    CBoSrazkaS nova;
    nova.kod = kKodKc;
    nova.sazba = 120;
    nova.informace = 0x2;
    ASSERT_EQ(stroj().AddSrazka(nova, &mesic(), true, false), 0);
    ASSERT_EQ(pocet(kKodKc), 1);
    const auto smazat = [this](int* chyba) {
        poOtevreni([this](CUiKSrazkaPsh& sheet) {
            for (CUiXKontrolaPpg* stranka : *sheet.GetPageList())
                stranka->GetKontroler()->SetZpravy(&zpravy);
            auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(&sheet.GetCastka(), 3));
            ASSERT_NE(tlacitko, nullptr);
            EXPECT_TRUE(tlacitko->isVisible());
            QTest::mouseClick(tlacitko, Qt::LeftButton);
            if (sheet.isVisible()) {
                ADD_FAILURE() << "the delete button left the sheet open";
                sheet.done(2);
            }
        });
        return CUiKSrazkaPsh::OtevritZeSeznamu(mesic().FindSrazkaPodleKodu(0, kKodKc, 1), &mesic(),
                                               true, false, false, nullptr,
                                               CBoFormKontext(casovyStav), chyba);
    };
    int chyba = 0;
    m_pristup.pristup = 1;
    EXPECT_EQ(smazat(&chyba), CUiKSrazkaPsh::kVysledekSmazat);
    EXPECT_EQ(chyba, CUiKSrazkaPsh::kChybaPravoSmazat);
    EXPECT_EQ(pocet(kKodKc), 1);
    m_pristup.pristup = 0;
    EXPECT_EQ(smazat(&chyba), CUiKSrazkaPsh::kVysledekSmazat);
    EXPECT_EQ(chyba, 0);
    EXPECT_EQ(pocet(kKodKc), 0);
}

// What the templates fix: a returned advance keeps its payment method and, for an advance
// deducted without a date, hides the pay-out date; meal vouchers take the number of units
// from elsewhere and hide the computed deduction; "RČ" makes the identification the birth
// number, not typed.
TEST_F(SrazkaPshTest, TemplatesFixWhatTheMethodComputes)
{
    const quint16 kKodMinus = 4015;
    const quint16 kKodPenzPrac = 4013;
    metoda(kKodMinus, Vypocet::ZALOHY_MINUS);
    metoda(kKodPenzPrac, Vypocet::POHLED_PENZPRAC);
    const struct
    {
        quint16 kod;
        int id;
        bool viditelny;
        bool upravitelny;
    } pripady[] = {
        {kKodDatMinus, SrazkaWizW::kIdZpusob, true, false},
        {kKodDatMinus, Sr::kIdDatumVyplaty, true, true},
        {kKodMinus, SrazkaWizW::kIdZpusob, true, false},
        {kKodMinus, Sr::kIdDatumVyplaty, false, false},
        {kKodStrav, Sr::kIdJednotek, true, false},
        {kKodStrav, Sr::kIdMinula, false, false},
        {kKodKc, SrazkaWizW::kIdZpusob, true, true},
        {kKodHotovost, SrazkaWizW::kIdZpusob, true, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kod).arg(c.id).toStdString());
        CUiKSrazkaPsh sheet(c.kod, &mesic(), nullptr, CBoFormKontext(casovyStav));
        otevrit(sheet);
        QWidget* prvek = GetDlgItem(&sheet.GetCastka(), c.id);
        ASSERT_NE(prvek, nullptr);
        EXPECT_EQ(prvek->isVisible(), c.viditelny);
        if (auto* edit = qobject_cast<QLineEdit*>(prvek))
            EXPECT_EQ(c.viditelny && !edit->isReadOnly(), c.upravitelny);
        else
            EXPECT_EQ(prvek->isEnabled(), c.upravitelny);
    }

    CUiKSrazkaPsh sheet(kKodPenzPrac, &mesic(), nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiXKontrolaPpg* s = &sheet.GetCastka();
    EXPECT_TRUE(srazkaUpravitelne(s, Sr::kIdIdentifikace));
    srazkaKliknout(s, Sr::kIdRc);
    EXPECT_EQ(sheet.GetData().m_bRadek3RC, 1);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(GetDlgItem(s, Sr::kIdRc))->isChecked());
    EXPECT_FALSE(srazkaUpravitelne(s, Sr::kIdIdentifikace));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(s, Sr::kIdIdentifikace))->text(), "8555120002");
}

// A deduction in a foreign currency: the chosen currency names the amount's label and its
// rate for January 2010 converts the amount into crowns, shown but not typed. 100 francs at
// 21.50 Kč are 2 150 Kč.
TEST_F(SrazkaPshTest, AForeignAmountIsConvertedAtTheMonthsRate)
{
    const quint16 kKodValuta = 5080;
    frankovaSrazka(kKodValuta);

    CUiKSrazkaPsh sheet(kKodValuta, &mesic(), nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiXKontrolaPpg* s = &sheet.GetCastka();
    auto* popis = qobject_cast<QLabel*>(GetDlgItem(s, Sr::kIdPopisMeny));
    ASSERT_NE(popis, nullptr);
    srazkaVybrat(s, SrazkaWizW::kIdMena, 300);
    EXPECT_EQ(popis->text(), "Srážka [CHF]:");
    srazkaPsat(s, SrazkaWizW::kIdTrida, QStringLiteral("100"));
    auto* koruny = qobject_cast<QLineEdit*>(GetDlgItem(s, Sr::kIdSrazka));
    ASSERT_NE(koruny, nullptr);
    EXPECT_TRUE(koruny->isReadOnly());
    EXPECT_EQ(koruny->text(), "2150");
    EXPECT_EQ(sheet.GetData().m_srazka, 2150);
    srazkaSnimek(&sheet, QStringLiteral("zulpas-srazka-valuta.png"));
}

// A new deduction in a foreign currency starts without a currency, whatever the component's
// default total holds: the amount is named in crowns until the clerk chooses one.
TEST_F(SrazkaPshTest, ANewForeignAmountStartsWithoutACurrency)
{
    const quint16 kKodValuta = 5080;
    frankovaSrazka(kKodValuta);
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    ASSERT_TRUE(katalog.FindPopis(kKodValuta, popis));
    popis.default_pocjed = 300;
    katalog.SetPopis(kKodValuta, popis);

    CUiKSrazkaPsh sheet(kKodValuta, &mesic(), nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiXKontrolaPpg* s = &sheet.GetCastka();
    EXPECT_EQ(sheet.GetData().m_mena, 0);
    auto* mena = qobject_cast<QComboBox*>(GetDlgItem(s, SrazkaWizW::kIdMena));
    ASSERT_NE(mena, nullptr);
    EXPECT_EQ(mena->currentData().toInt(), 0);
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(s, Sr::kIdPopisMeny))->text(), "Srážka [Kč/Hal]:");
}

// An item opened from the month's list with the record buttons: a new monthly amount without
// a total is asked about with 10092; Yes makes it a one-off and the commit stores 800 to be
// deducted and 800 to repay in the same item.
TEST_F(SrazkaPshTest, AnEditedItemWithoutTotalBecomesAOneOffOnYes)
{
    CBoSrazkaS stara;
    stara.kod = kKodZbyva;
    stara.sazba = 500;
    stara.pocjed = 2000;
    stara.informace = 0x2;
    ASSERT_EQ(stroj().AddSrazka(stara, &mesic(), true, false), 0);
    ASSERT_EQ(pocet(kKodZbyva), 1);
    poOtevreni([this](CUiKSrazkaPsh& sheet) {
        for (CUiXKontrolaPpg* stranka : *sheet.GetPageList())
            stranka->GetKontroler()->SetZpravy(&zpravy);
        EXPECT_NE(GetDlgItem(&sheet, 900), nullptr);
        EXPECT_NE(GetDlgItem(&sheet, 901), nullptr);
        CUiXKontrolaPpg* s = &sheet.GetCastka();
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(s, Sr::kIdCelkem))->text(), "2000");
        srazkaPsat(s, Sr::kIdSrazka, QStringLiteral("800"));
        // The total is required: nothing left to repay is typed as 0.
        srazkaPsat(s, Sr::kIdCelkem, QStringLiteral("0"));
        srazkaPsat(s, Sr::kIdMinula, QStringLiteral("0"));
        srazkaKliknout(&sheet, 1);
        // A sheet that stayed open would hold the test: what stopped it is recorded.
        if (sheet.isVisible()) {
            ADD_FAILURE() << zpravy.kody.size() << " " << zpravy.fokus.size();
            sheet.done(2);
        }
    });
    int chyba = -1;
    const int vysledek = CUiKSrazkaPsh::OtevritZeSeznamu(
        mesic().FindSrazkaPodleKodu(0, kKodZbyva, 1), &mesic(), false, true, false, nullptr,
        CBoFormKontext(casovyStav), &chyba);
    EXPECT_EQ(vysledek, 1);
    EXPECT_EQ(chyba, 0);
    EXPECT_TRUE(zpravy.kody.contains(SrazkaWizW::kOtazkaJednorazova));
    ASSERT_EQ(pocet(kKodZbyva), 1);
    const CBoSrazkaS* p = mesic().FindSrazkaPodleKodu(0, kKodZbyva, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 800);
    EXPECT_EQ(p->pocjed, 800);
}
