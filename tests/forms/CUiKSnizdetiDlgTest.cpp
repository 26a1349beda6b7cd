#include "forms/CUiKSnizdetiDlg.h"

#include "ProhlaseniFixture.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "forms/CUiCalendarList.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The relief items of the April 2010 employee of ProhlaseniTest, who starts in April.
class SnizdetiTest : public ProhlaseniTest
{
protected:
    static CBoMzdaS polozka(qint32 sazba, qint32 pocjed, qint32 cisloStred, qint32 cisloCinnost)
    {
        CBoMzdaS p;
        p.SetAll(0, sazba, pocjed, 0, 0, 0, 0, 0, 0, 0, 0, cisloStred, cisloCinnost, 0);
        return p;
    }
    void obdobi(quint16 rok)
    {
        casovyStav.SetKonfigObdobi(1, 2007, 1, 2007, 4, rok, 0, 0, 0, 0, 0, 0);
    }
    // A child with a birth number, claimed in the year's declaration from April to June.
    quint16 diteSProhlasenim()
    {
        CAoRodinaS clen;
        clen.pomer = CAoRodinaS::kDite;
        clen.prijmeni_nazev = QStringLiteral("Nováková");
        clen.jmeno = QStringLiteral("Eva");
        clen.rodcislo_ico = QStringLiteral("0556011234");
        clen.datum_narozeni = COleDateTime(2005, 6, 1, 0, 0, 0);
        clen.sniz_dan = CAoObdobi(6, 2010);
        const quint16 cislo = stroj().AddRodina(clen)->cislo_prisl;
        stroj().AddDanRokVlastni(2010, true);
        EXPECT_EQ(stroj().StoreRocniPolozka(stroj().FindDanRokPos(2010), 2, 0, qint16(cislo),
                                            SetMesicniPriznaky(0, 4, 6, 1), false, false),
                  0);
        return cislo;
    }
};

// A child item shows the child, the end of the claim, the year and the claimed months; the
// combo box value follows the item's units: 2 a child with the ZTP/P card, anything but 1 and 2
// leaves the plain child.
TEST_F(SnizdetiTest, ChildItemShowsTheChildAndItsMonths)
{
    const quint16 cislo = diteSProhlasenim();
    struct Pripad
    {
        qint32 pocjed;
        quint8 varianta;
    };
    for (const Pripad p : {Pripad{1, 0}, Pripad{2, 1}, Pripad{7, 0}}) {
        SCOPED_TRACE(p.pocjed);
        CBoKSnizdetiWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.SetPolozka(stroj(), polozka(0, p.pocjed, cislo, 0), 3065);
        EXPECT_EQ(w.m_nVariantaDitete, p.varianta);
        EXPECT_EQ(w.m_strJmeno, QStringLiteral("Eva Nováková"));
        EXPECT_EQ(w.m_strRodneCislo, QStringLiteral("055601/1234"));
        EXPECT_EQ(w.m_konec, COleDateTime(2010, 6, 1, 0, 0, 0));
        EXPECT_EQ(w.m_strRok, QStringLiteral("2010"));
        EXPECT_EQ(mesice(w.m_nMaska), (Mesice{0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
    }
}

// The texts that change with the processed year: the advance-tax row until 2007 and from 2008,
// the degree of invalidity until 2009 and from 2010. Only the taxpayer and invalidity codes
// leave the year text empty.
TEST_F(SnizdetiTest, TextsFollowTheProcessedYear)
{
    struct Pripad
    {
        quint16 rok;
        const char16_t* zalohova;
        const char16_t* stupen;
    };
    const Pripad pripady[] = {
        {2007, u"Nepodepsal, zálohově nejméně 20%", u", plná invalidita"},
        {2008, u"Nepodepsal, zálohově 15%", u", plná invalidita"},
        {2009, u"Nepodepsal, zálohově 15%", u", plná invalidita"},
        {2010, u"Nepodepsal, zálohově 15%", u", invalidita 3. stupně"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.rok);
        obdobi(p.rok);
        CBoKSnizdetiWiz poplatnik(nullptr, 0, ParamKontextu(casovyStav));
        poplatnik.SetPolozka(stroj(), polozka(0, 0, 0, 0), 3035);
        EXPECT_EQ(poplatnik.m_strZalohova, QString::fromUtf16(p.zalohova));
        EXPECT_TRUE(poplatnik.m_strRok.isEmpty());
        CBoKSnizdetiWiz invalidita(nullptr, 0, ParamKontextu(casovyStav));
        invalidita.SetPolozka(stroj(), polozka(0, 0, 4, 0), 3062);
        EXPECT_TRUE(invalidita.m_strNadpis.endsWith(QString::fromUtf16(p.stupen)))
            << invalidita.m_strNadpis.toStdString();
        EXPECT_GT(invalidita.m_strNadpis.size(), QString::fromUtf16(p.stupen).size())
            << "the component's abbreviation comes first";
        EXPECT_TRUE(invalidita.m_strRok.isEmpty());
    }
}

// Handed the form context of its data set, the relief texts follow that firm's processed year
// 2010 and its catalogue's abbreviation, while the program holds another period state, one
// without a data set, a year or a catalogue.
TEST_F(SnizdetiTest, TextsFollowTheYearOfTheContextTheyAreHanded)
{
    obdobi(2010);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);
    CBoKSnizdetiWiz poplatnik(nullptr, 0, ParamKontextu(casovyStav));
    poplatnik.SetKontext(kontext);
    poplatnik.SetPolozka(stroj(), polozka(0, 0, 0, 0), 3035);
    EXPECT_EQ(poplatnik.m_strZalohova, QStringLiteral("Nepodepsal, zálohově 15%"));
    CBoKSnizdetiWiz invalidita(nullptr, 0, ParamKontextu(casovyStav));
    invalidita.SetKontext(kontext);
    invalidita.SetPolozka(stroj(), polozka(0, 0, 4, 0), 3062);
    const QString stupen = QStringLiteral(", invalidita 3. stupně");
    EXPECT_TRUE(invalidita.m_strNadpis.endsWith(stupen)) << invalidita.m_strNadpis.toStdString();
    EXPECT_GT(invalidita.m_strNadpis.size(), stupen.size());
}

// A mortgage item: the contract from the loan's record, and the year's interest only with
// participants (sazba 1234567 is 12345.67 Kč); without them it shows 0 whatever its rate.
TEST_F(SnizdetiTest, MortgageInterestShowsOnlyWithParticipants)
{
    stroj().AddDanRokVlastni(2010, true);
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("0123456789");
    uver.jmeno = QStringLiteral("Banka");
    const quint16 cislo = stroj().AddRodina(uver)->cislo_prisl;
    struct Pripad
    {
        qint32 ucastnici;
        double rocne;
    };
    for (const Pripad p : {Pripad{0, 0.0}, Pripad{2, 12345.67}}) {
        SCOPED_TRACE(p.ucastnici);
        CBoKSnizdetiWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.SetPolozka(stroj(), polozka(1234567, 9, cislo, p.ucastnici), 3039);
        EXPECT_EQ(w.m_strSmlouva, QStringLiteral("0123456789"));
        EXPECT_EQ(w.m_strBanka, QStringLiteral("Banka"));
        EXPECT_EQ(w.m_dRocne, p.rocne);
        EXPECT_EQ(w.m_nMesicu, 9);
        EXPECT_EQ(w.m_nUcastniku, p.ucastnici);
    }
}

// Opened as the monthly list opens it: read-only, so the confirm button is disabled and the
// record buttons are there; the child's row shows January to March before the employee's
// start, April as the processed month and May on after the current month; the combo box shows
// the child with the card.
TEST_F(SnizdetiTest, TheWindowShowsTheChildReadOnly)
{
    const quint16 cislo = diteSProhlasenim();
    CUiKSnizdetiDlg dlg(stroj(), polozka(0, 2, cislo, 0), 3065, CBoFormKontext(casovyStav),
                        nullptr);
    dlg.GetKontroler().SetReadOnly(true);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.GetTemplateId(), CUiKSnizdetiDlg::kIddDite);
    auto* ok = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_NE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);
    EXPECT_NE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdPredchozi), nullptr);
    auto* varianta = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKSnizdetiDlg::kIdVarianta));
    ASSERT_NE(varianta, nullptr);
    EXPECT_EQ(varianta->currentText(), QStringLiteral("dítě(ZTP/P)"));
    auto* jmeno = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKSnizdetiDlg::kIdJmeno));
    ASSERT_NE(jmeno, nullptr);
    EXPECT_EQ(jmeno->text(), QStringLiteral("Eva Nováková"));
    EXPECT_TRUE(jmeno->isReadOnly());
    auto* rok = qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKSnizdetiDlg::kIdRok));
    ASSERT_NE(rok, nullptr);
    EXPECT_EQ(rok->text(), QStringLiteral("2010"));
    const auto& radek = dlg.GetMesice(0)->GetShown();
    EXPECT_EQ(radek[0], CUiCalendarList::kPredPrvnim);
    EXPECT_EQ(radek[3], 1 + CUiCalendarList::kAktualni);
    EXPECT_EQ(radek[4], 1 + CUiCalendarList::kPoPoslednim);
    EXPECT_EQ(radek[6], 0 + CUiCalendarList::kPoPoslednim);

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-uleva-dite.png")));
    // Closing it changes nothing: the controller saves nothing.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.CommitData(), 1) << "a read-only controller gives its flag";
}

} // namespace
