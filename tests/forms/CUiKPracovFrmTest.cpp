#include "forms/CUiKPracovFrm.h"

#include "PomerOknoFixture.h"
#include "common/CBoMzdaS.h"
#include "forms/CBoKUtvarWiz.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/KontextTestu.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

QLineEdit* pracovEdit(QWidget* view, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(view, id));
}

class PracovFrmTest : public PracovTest
{
protected:
    // The first step of the guided sequence on a blank employee, the form shown at its size.
    void ukazatNoveho(CUiKPracovFrm& view, int sirka, int vyska)
    {
        pristup.krok = 'd';
        stroj().NovyPracovnik();
        view.resize(sirka, vyska);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Petr Novák of Brno (house number `cisloDomu`, 0 for none) stored through the employee
    // form's controller and the engine, and closed again.
    void ulozitNovaka(qint32& id, quint16 cisloDomu = 0)
    {
        stroj().NovyPracovnik();
        {
            CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
            w.ClearForNew();
            w.m_rodneCislo = QStringLiteral("8505120008"); // 850512000 = 11 x 77319272 + 8
            w.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
            w.m_pohlavi = 1;
            w.m_osobniCislo = QStringLiteral("7");
            w.m_rodnePrijmeni = w.m_prijmeni = QStringLiteral("Novák");
            w.m_jmeno = QStringLiteral("Petr");
            w.m_utvar = utvar;
            w.GetAdresa().obec = QStringLiteral("Brno");
            w.GetAdresa().cisdom_hod = cisloDomu;
            ASSERT_EQ(w.Validate(0), 0);
            ASSERT_EQ(w.Save(0), 0);
        }
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
    }
    // Petr Novák stored, opened and shown in the form outside the guided sequence.
    void ukazatNovaka(CUiKPracovFrm& view, qint32& id)
    {
        ASSERT_NO_FATAL_FAILURE(ulozitNovaka(id));
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

// The first step of the guided sequence: a blank employee is typed in and written into the
// engine when the clerk goes on; the engine then stores the new employee.
TEST_F(PracovFrmTest, ANewEmployeeIsTypedIntoTheFirstStep)
{
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazatNoveho(view, 900, 900));

    EXPECT_TRUE(pracovEdit(&view, CUiKPracovFrm::kIdPrijmeni)->text().isEmpty());
    EXPECT_TRUE(pracovEdit(&view, CUiKPracovFrm::kIdRodneCislo)->text().isEmpty());
    // With a birth number the birth date and the sex follow from it.
    EXPECT_TRUE(pracovEdit(&view, CUiKPracovFrm::kIdNarozeni)->isReadOnly());
    EXPECT_FALSE(GetDlgItem(&view, CUiKPracovFrm::kIdPohlavi)->isEnabled());
    // One department only: the sequence offers it chosen.
    auto* utvarCombo = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKPracovFrm::kIdUtvar));
    ASSERT_NE(utvarCombo, nullptr);
    EXPECT_EQ(utvarCombo->currentText(), "Útvar1");
    // No second department: its box is hidden.
    EXPECT_FALSE(GetDlgItem(&view, CUiKPracovFrm::kIdUtvar2)->isVisible());
    // The entitlement date is computed with method 0, the age too.
    EXPECT_TRUE(pracovEdit(&view, CUiKPracovFrm::kIdDuchodNarok)->isReadOnly());
    EXPECT_TRUE(pracovEdit(&view, CUiKPracovFrm::kIdVekNaroku)->isReadOnly());
    EXPECT_TRUE(pracovEdit(&view, CUiKPracovFrm::kIdOrient)->isReadOnly());

    // Leaving the blank form is refused: the required birth number is marked, and nothing is
    // written into the engine.
    {
        pomer_okno::Odpovedi odpovedi;
        EXPECT_FALSE(view.ValidateAndSave());
    }
    EXPECT_TRUE(view.IsRequiredColoured(CUiKPracovFrm::kIdRodneCislo));
    EXPECT_EQ(stroj().GetStav(), 1);
    EXPECT_TRUE(stroj().m_pracovnik.prijmeni.isEmpty());

    // 855512/0002: a woman born on 12 May 1985. Typing asks nothing.
    pomer_okno::Odpovedi otazky;
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("855512/0002"));
    CBoKPracovWiz& w = view.GetKontroler();
    EXPECT_EQ(w.m_datumNarozeni, COleDateTime(1985, 5, 12, 0, 0, 0));
    EXPECT_EQ(w.m_pohlavi, 2);
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKPracovFrm::kIdPohlavi))->currentText(),
              "Žena");
    // The pension entitlement is computed from the birth date: the entitlement date is set.
    EXPECT_EQ(w.m_duchodNarok.GetStatus(), COleDateTime::valid);
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("101"));
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdPrijmeni, QStringLiteral("Nováková"));
    // The surname fills the empty birth surname.
    EXPECT_EQ(pracovEdit(&view, CUiKPracovFrm::kIdRodnePrijmeni)->text(), "Nováková");
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdJmeno, QStringLiteral("jana"));
    // Names start with a capital letter.
    EXPECT_EQ(w.m_jmeno, "Jana");
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdUlice, QStringLiteral("Lesní"));
    EXPECT_FALSE(pracovEdit(&view, CUiKPracovFrm::kIdOrient)->isReadOnly());
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdCisDom, QStringLiteral("12"));
    pomer_okno::Snimek(&view, QStringLiteral("zulpas-pracov-novy.png"));
    EXPECT_TRUE(otazky.texty.isEmpty()) << otazky.texty.join(u'\n').toStdString();

    {
        pomer_okno::Odpovedi odpovedi;
        ASSERT_TRUE(view.ValidateAndSave());
        EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
    }
    // Written into the engine with its permanent address: the sequence's state for storing.
    EXPECT_EQ(stroj().GetStav(), 2);
    // The later steps of the sequence bring the engine to the state that stores.
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(prac(QStringLiteral("prijmeni || '|' || jmeno || '|' || rodne_cislo || '|' || "
                                  "pohlavi || '|' || osobni_cislo"),
                   id),
              "Nováková|Jana|8555120002|2|101");
    EXPECT_EQ(Value(QStringLiteral("SELECT obec || '|' || ulice || '|' || cisdom_hod FROM ADRESA "
                                   "WHERE pracovnik_id = %1 AND trv_adr_prac <> 0")
                        .arg(id))
                  .toString(),
              "Brno|Lesní|12");
}

// "Nemá rodné číslo" turns the number into free text and asks for birth date and sex.
TEST_F(PracovFrmTest, WithoutABirthNumberTheBirthDateAndSexAreTyped)
{
    pristup.krok = 'd';
    stroj().NovyPracovnik();
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* nema = qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKPracovFrm::kIdNemaRodCis));
    ASSERT_NE(nema, nullptr);
    EXPECT_EQ(pracovEdit(&view, CUiKPracovFrm::kIdRodneCislo)->maxLength(), 11);
    QTest::mouseClick(nema, Qt::LeftButton);
    EXPECT_EQ(view.GetKontroler().m_nemaRodCis, 1);
    EXPECT_FALSE(pracovEdit(&view, CUiKPracovFrm::kIdNarozeni)->isReadOnly());
    EXPECT_TRUE(GetDlgItem(&view, CUiKPracovFrm::kIdPohlavi)->isEnabled());
    EXPECT_EQ(pracovEdit(&view, CUiKPracovFrm::kIdRodneCislo)->maxLength(), 10);
    // The number's own check asks for the sex too: a birth date typed, the sex not yet, and a
    // number typed after them.
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdNarozeni, QStringLiteral("01.02.1990"));
    {
        pomer_okno::Odpovedi odpovedi;
        pomer_okno::Psat(&view, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("X-1"));
        QTest::keyClick(pracovEdit(&view, CUiKPracovFrm::kIdRodneCislo), Qt::Key_Tab);
        EXPECT_EQ(odpovedi.texty,
                  QStringList{QStringLiteral("Není zadáno datum narození a pohlaví!")});
    }
    // Clearing it restores the birth number's rule.
    QTest::mouseClick(nema, Qt::LeftButton);
    EXPECT_TRUE(pracovEdit(&view, CUiKPracovFrm::kIdNarozeni)->isReadOnly());
    EXPECT_EQ(pracovEdit(&view, CUiKPracovFrm::kIdRodneCislo)->maxLength(), 11);
}

// Outside the sequence the form shows the open employee; a changed name is written back.
TEST_F(PracovFrmTest, AnExistingEmployeeIsShownAndChanged)
{
    qint32 id = 0;
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazatNovaka(view, id));
    EXPECT_EQ(pracovEdit(&view, CUiKPracovFrm::kIdPrijmeni)->text(), "Novák");
    EXPECT_EQ(pracovEdit(&view, CUiKPracovFrm::kIdRodneCislo)->text(), "850512/0008");
    EXPECT_FALSE(view.GetKontroler().IsModified());
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdJmeno, QStringLiteral("Pavel"));
    {
        pomer_okno::Odpovedi odpovedi;
        ASSERT_TRUE(view.ValidateAndSave());
    }
    stroj().ClosePracovnik();
    EXPECT_EQ(prac(QStringLiteral("jmeno"), id), "Pavel");
}

// The address of a new employee typed in a form of the main window's starting size (1024 x 720):
// each name is shown whole in its field, and every field stays inside the form.
TEST_F(PracovFrmTest, TheAddressNamesAreShownWholeInTheirFields)
{
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazatNoveho(view, 1024, 720));
    const struct
    {
        int id;
        QString text;
    } adresa[] = {
        {CUiKPracovFrm::kIdObec, QStringLiteral("Žďár nad Sázavou")},
        {CUiKPracovFrm::kIdCast, QStringLiteral("Zámek Žďár")},
        {CUiKPracovFrm::kIdUlice, QStringLiteral("Nábřeží Kapitána Jaroše")},
        {CUiKPracovFrm::kIdPosta, QStringLiteral("Žďár nad Sázavou 1")},
    };
    pomer_okno::Odpovedi odpovedi;
    for (const auto& pole : adresa) {
        SCOPED_TRACE(pole.id);
        pomer_okno::Psat(&view, pole.id, pole.text);
        QLineEdit* edit = pracovEdit(&view, pole.id);
        ASSERT_EQ(edit->text(), pole.text);
        // The text and the field's frame and margins (some 10 pixels).
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(pole.text) + 10);
        EXPECT_LE(edit->mapTo(&view, QPoint(edit->width(), 0)).x(), view.width());
    }
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-pracovnik-adresa.png")));
}

// The permanent address has two boxes labelled "Pošta:": the first one, the postal code's,
// says so while it is empty and in its tooltip; the post office's box beside it does not.
TEST_F(PracovFrmTest, ThePostalCodesBoxOfTheTwoLabelledPostaSaysItIsThePostalCode)
{
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazatNoveho(view, 1024, 720));
    QLineEdit* psc = pracovEdit(&view, CUiKPracovFrm::kIdPsc);
    QLineEdit* posta = pracovEdit(&view, CUiKPracovFrm::kIdPosta);
    ASSERT_NE(psc, nullptr);
    ASSERT_NE(posta, nullptr);
    EXPECT_EQ(psc->placeholderText(), "PSČ");
    EXPECT_EQ(psc->toolTip(), QStringLiteral("PSČ – poštovní směrovací číslo, pět číslic (do "
                                             "druhého pole „Pošta“ patří název pošty)"));
    EXPECT_TRUE(posta->placeholderText().isEmpty());
    EXPECT_TRUE(posta->toolTip().isEmpty());
}

// The wheel turned over "Rodin.stav" while the clerk types in "Obec" leaves the choice and the
// focus where they were; once the clerk has clicked the box (its list closed with Escape), the
// wheel moves its choice.
TEST_F(PracovFrmTest, TheWheelChangesOnlyTheFocusedComboBox)
{
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazatNoveho(view, 1024, 720));
    QApplication::setActiveWindow(&view);
    auto* stav = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKPracovFrm::kIdRodinnyStav));
    ASSERT_NE(stav, nullptr);
    ASSERT_GT(stav->count(), 2);
    QLineEdit* obec = pracovEdit(&view, CUiKPracovFrm::kIdObec);
    QTest::mouseClick(obec, Qt::LeftButton);
    ASSERT_TRUE(obec->hasFocus());
    const int vybrany = stav->currentIndex();
    const auto tocit = [stav] {
        const QPointF bod = stav->rect().center();
        QWheelEvent kolecko(bod, stav->mapToGlobal(bod), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(stav, &kolecko);
    };
    tocit();
    EXPECT_EQ(stav->currentIndex(), vybrany);
    EXPECT_TRUE(obec->hasFocus());

    QTest::mouseClick(stav, Qt::LeftButton);
    QTest::qWait(50);
    if (QWidget* seznam = QApplication::activePopupWidget())
        QTest::keyClick(seznam, Qt::Key_Escape);
    QTest::qWait(50);
    ASSERT_TRUE(stav->hasFocus());
    tocit();
    EXPECT_EQ(stav->currentIndex(), vybrany + 1);
}

// Jana is handed over in the month from "Útvar1" to "Útvar2" in the way that keeps "Útvar1"
// as the month's first department (the assignment item 6100 then holds "Útvar2" as its
// department and "Útvar1" as its first value, without the layout flag 0x200): the form shows
// "Útvar1" in the read-only box in the department's place and the department box beside it.
// With the layout flag set (a hand-over that replaces the first value leaves it) the
// department keeps its place and the box stands beside it.
TEST_F(PracovFrmTest, TheSecondDepartmentTakesTheDepartmentsPlaceUnlessTheLayoutFlagIsSet)
{
    CBoKUtvarWiz novy(nullptr, 0, ParamKontextu(casovyStav));
    novy.m_nazev = QStringLiteral("Útvar2");
    novy.m_uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId();
    novy.m_zeme = 1;
    ASSERT_EQ(novy.Validate(0), 0);
    ASSERT_EQ(novy.Save(0), 0);
    stroj().NovyPracovnik();
    {
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.ClearForNew();
        vyplnitPracovnici(w);
        w.GetAdresa().obec = QStringLiteral("Brno");
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
    }
    CBoMzdaS* zarazeni = nullptr;
    for (CBoMzdaS& polozka : stroj().m_mesic.m_zarazeni)
        if (polozka.kod == 6100 && polozka.cislo == 1)
            zarazeni = &polozka;
    ASSERT_NE(zarazeni, nullptr);
    zarazeni->sazba = novy.m_id;
    zarazeni->hodnota = utvar;
    zarazeni->informace &= ~0x0200;
    // The program reads the firm's departments when it opens the firm.
    data.LoadUtvarCache(CBoCasovyStav::ProgramovyStav()->GetFirmaId());

    const auto x = [](QWidget& view, int ctrl) {
        return GetDlgItem(&view, ctrl)->mapTo(&view, QPoint(0, 0)).x();
    };
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    view.resize(900, 700);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(GetDlgItem(&view, CUiKPracovFrm::kIdUtvar2)->isVisible());
    EXPECT_EQ(pracovEdit(&view, CUiKPracovFrm::kIdUtvar2)->text(), "Útvar1");
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKPracovFrm::kIdUtvar));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentData().toInt(), novy.m_id);
    QTest::qWait(10);
    EXPECT_LT(x(view, CUiKPracovFrm::kIdUtvar2), x(view, CUiKPracovFrm::kIdUtvar));
    QCoreApplication::processEvents();
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-pracovnik-dva-utvary.png")));

    zarazeni->informace |= 0x0200;
    view.ReloadData();
    view.LoadControls();
    QTest::qWait(10);
    EXPECT_TRUE(GetDlgItem(&view, CUiKPracovFrm::kIdUtvar2)->isVisible());
    EXPECT_LT(x(view, CUiKPracovFrm::kIdUtvar), x(view, CUiKPracovFrm::kIdUtvar2));
}

} // namespace

// The surname typed away in the stored employee's form: leaving the form is refused with
// "Údaj je nutné zadat" and the field's label, the surname gets the focus and the stored
// employee keeps his name. Control characters pasted into the names are not stored.
TEST_F(PracovFrmTest, AnEmptiedSurnameIsRefusedAndControlCharactersAreNotStored)
{
    qint32 id = 0;
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazatNovaka(view, id));
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdPrijmeni, QString());
    {
        pomer_okno::Odpovedi odpovedi;
        EXPECT_FALSE(view.ValidateAndSave());
        EXPECT_EQ(odpovedi.texty,
                  QStringList{QStringLiteral("Údaj je nutné zadat: Příjmení pracovníka")});
    }
    EXPECT_EQ(view.focusWidget(), GetDlgItem(&view, CUiKPracovFrm::kIdPrijmeni));
    stroj().ClosePracovnik();
    EXPECT_EQ(prac(QStringLiteral("prijmeni"), id), "Novák");

    // A name with a tab and a line feed pasted into it.
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    view.OnInitialUpdate();
    auto* jmeno = pracovEdit(&view, CUiKPracovFrm::kIdJmeno);
    jmeno->setFocus();
    jmeno->setText(QStringLiteral("Pa\tvel\n"));
    QTest::keyClick(jmeno, Qt::Key_Tab);
    auto* prijmeni = pracovEdit(&view, CUiKPracovFrm::kIdPrijmeni);
    prijmeni->setFocus();
    prijmeni->setText(QStringLiteral("Nov\x01\x7f\u0085ák"));
    QTest::keyClick(prijmeni, Qt::Key_Tab);
    {
        pomer_okno::Odpovedi odpovedi;
        ASSERT_TRUE(view.ValidateAndSave());
    }
    stroj().ClosePracovnik();
    EXPECT_EQ(prac(QStringLiteral("jmeno || '|' || prijmeni"), id), "Pavel|Novák");
}

// Texts that the database's encoding keeps only with care, typed into the stored employee's
// form: a byte-order mark is stored as typed, a noncharacter or a lone half of a surrogate pair
// is refused in its field with its message (nothing stored), and the employee is then opened,
// changed and saved again without being taken for changed by another user.
TEST_F(PracovFrmTest, OddCharactersTypedIntoANameNeverLockTheEmployeeOut)
{
    qint32 id = 0;
    ASSERT_NO_FATAL_FAILURE(ulozitNovaka(id, 12));

    const QString neplatny = QStringLiteral("Text obsahuje neplatný znak!");
    const struct
    {
        const char* popis;
        QString text;
        bool ulozit;
    } pripady[] = {
        {"a byte-order mark first", QString(QChar(0xFEFF)) + QStringLiteral("Pavel"), true},
        {"a byte-order mark within", QStringLiteral("Pa") + QChar(0xFEFF) + QStringLiteral("vel"),
         true},
        {"a pair", QStringLiteral("Pa") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("vel"),
         true},
        {"U+FFFF", QStringLiteral("Pavel") + QChar(0xFFFF), false},
        {"U+FFFE", QStringLiteral("Pa") + QChar(0xFFFE) + QStringLiteral("vel"), false},
        {"a lone high surrogate before a letter",
         QStringLiteral("Pa") + QChar(0xD800) + QStringLiteral("vel"), false},
        {"a lone low surrogate", QStringLiteral("Pa") + QChar(0xDC00) + QStringLiteral("vel"),
         false},
    };
    // The stored name's bytes, as SQLite keeps them.
    const auto ulozene = [&] { return prac(QStringLiteral("hex(jmeno)"), id); };
    const auto hex = [](const QString& text) {
        return QString::fromLatin1(text.toUtf8().toHex().toUpper());
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        const QString predtim = ulozene();
        {
            ASSERT_EQ(stroj().OpenPracovnik(id), 0);
            CUiKPracovFrm view{CBoFormKontext(casovyStav)};
            view.show();
            view.OnInitialUpdate();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            pomer_okno::Odpovedi odpovedi;
            auto* jmeno = pracovEdit(&view, CUiKPracovFrm::kIdJmeno);
            jmeno->setFocus();
            jmeno->setText(pripad.text);
            QTest::keyClick(jmeno, Qt::Key_Tab);
            EXPECT_EQ(view.ValidateAndSave(), pripad.ulozit);
            EXPECT_EQ(odpovedi.texty.contains(neplatny), !pripad.ulozit)
                << odpovedi.texty.join(u'\n').toStdString();
            stroj().ClosePracovnik();
        }
        EXPECT_EQ(ulozene(), pripad.ulozit ? hex(pripad.text) : predtim);

        // Opened again, another field changed and saved.
        {
            ASSERT_EQ(stroj().OpenPracovnik(id), 0);
            CUiKPracovFrm view{CBoFormKontext(casovyStav)};
            view.show();
            view.OnInitialUpdate();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            EXPECT_EQ(hex(pracovEdit(&view, CUiKPracovFrm::kIdJmeno)->text()), ulozene());
            pomer_okno::Odpovedi odpovedi;
            pomer_okno::Psat(&view, CUiKPracovFrm::kIdObec, QStringLiteral("Blansko"));
            EXPECT_TRUE(view.ValidateAndSave());
            EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
            stroj().ClosePracovnik();
        }
        EXPECT_EQ(Value(QStringLiteral("SELECT obec FROM ADRESA WHERE pracovnik_id = %1 AND "
                                       "trv_adr_prac <> 0")
                            .arg(id))
                      .toString(),
                  QStringLiteral("Blansko"));
        // Back to a plain name and the old place for the next case.
        {
            ASSERT_EQ(stroj().OpenPracovnik(id), 0);
            CUiKPracovFrm view{CBoFormKontext(casovyStav)};
            view.show();
            view.OnInitialUpdate();
            pomer_okno::Odpovedi odpovedi;
            pomer_okno::Psat(&view, CUiKPracovFrm::kIdJmeno, QStringLiteral("Petr"));
            pomer_okno::Psat(&view, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
            EXPECT_TRUE(view.ValidateAndSave()) << odpovedi.texty.join(u'\n').toStdString();
            stroj().ClosePracovnik();
        }
    }
}

// With "datum nároku - zadáno" the clerk types the entitlement date: emptying it works it out
// again from the typed entitlement age, and a changed age moves the date without a question.
// Born 12.5.1985, age 65/0 and no shift: 12.5.2050; age 66/0: 12.5.2051.
TEST_F(PracovFrmTest, ATypedEntitlementDateFollowsTheTypedAge)
{
    qint32 id = 0;
    CUiKPracovFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazatNovaka(view, id));
    CBoKPracovWiz& w = view.GetKontroler();
    pomer_okno::Odpovedi odpovedi;
    pomer_okno::Vybrat(&view, CUiKPracovFrm::kIdVypocetVeku, 1); // "věk nároku + posun"
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdVekNaroku, QStringLiteral("65/0"));
    ASSERT_EQ(w.m_duchodNarok, COleDateTime(2050, 5, 12, 0, 0, 0));
    pomer_okno::Vybrat(&view, CUiKPracovFrm::kIdVypocetVeku, 1); // "datum nároku - zadáno"
    ASSERT_EQ(w.m_vypocetVeku, 2);
    ASSERT_TRUE(pomer_okno::Povolene(&view, CUiKPracovFrm::kIdDuchodNarok));

    pomer_okno::Psat(&view, CUiKPracovFrm::kIdDuchodNarok, QString());
    EXPECT_EQ(w.m_duchodNarok, COleDateTime(2050, 5, 12, 0, 0, 0));
    EXPECT_FALSE(pomer_okno::Text(&view, CUiKPracovFrm::kIdDuchodNarok).isEmpty());

    odpovedi.texty.clear();
    pomer_okno::Psat(&view, CUiKPracovFrm::kIdVekNaroku, QStringLiteral("66/0"));
    EXPECT_EQ(w.m_duchodNarok, COleDateTime(2051, 5, 12, 0, 0, 0));
    EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
    {
        pomer_okno::Odpovedi ulozeni;
        ASSERT_TRUE(view.ValidateAndSave()) << ulozeni.texty.join(u'\n').toStdString();
    }
    stroj().ClosePracovnik();
    EXPECT_EQ(prac(QStringLiteral("duchod_vyp || '|' || duchod_vek"), id), "2|6600");
}
