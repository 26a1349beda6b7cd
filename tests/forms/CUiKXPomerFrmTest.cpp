#include "forms/CUiKXPomerFrm.h"

#include "PracovFixture.h"
#include "forms/CBoKPracovWiz.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QLineEdit* pomerEdit(QWidget* view, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(view, id));
}

// Clicks into the edit, types the text and leaves it with Tab, as the clerk does.
void pomerPsat(QWidget* view, int id, const QString& text)
{
    QLineEdit* pole = pomerEdit(view, id);
    ASSERT_NE(pole, nullptr) << id;
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    for (const QChar znak : text) {
        if (znak.unicode() < 128)
            QTest::keyClick(pole, znak.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
    QTest::keyClick(pole, Qt::Key_Tab);
}

// Answers every message box with its default button (OK), keeping the texts.
class PomerOdpovedi
{
public:
    PomerOdpovedi()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty.append(box->text());
            QAbstractButton* tlacitko = box->button(QMessageBox::Yes);
            if (!tlacitko)
                tlacitko = box->defaultButton();
            if (!tlacitko && !box->buttons().isEmpty())
                tlacitko = box->buttons().first();
            if (tlacitko)
                tlacitko->click();
        });
        m_casovac.start();
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

class XPomerFrmTest : public PracovTest
{
protected:
    void novyPracovnik()
    {
        stroj().NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, {});
        w.ClearForNew();
        w.m_rodneCislo = QStringLiteral("8555120002");
        w.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
        w.m_pohlavi = 2;
        w.m_osobniCislo = QStringLiteral("101");
        w.m_rodnePrijmeni = w.m_prijmeni = QStringLiteral("Nováková");
        w.m_jmeno = QStringLiteral("Jana");
        w.m_utvar = utvar;
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
    }
};

// The guided sequence: a new relation is typed in January 2010 and stored with the employee.
TEST_F(XPomerFrmTest, ANewRelationIsTypedAndStored)
{
    novyPracovnik();
    pristup.krok = 'd';
    CUiKXPomerFrm view;
    view.resize(800, 800);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    EXPECT_EQ(pomerEdit(&view, CUiKXPomerFrm::kIdPopis)->text(), "(1) Pracovní poměr");
    EXPECT_TRUE(view.GetKontroler().IsModified());
    // 2010: pension and sickness insurance instead of social insurance; no tax bonus box
    // (only 2006) and the 2009 premium discount is over.
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdSocialni)->isVisible());
    EXPECT_TRUE(GetDlgItem(&view, CUiKXPomerFrm::kIdDuchodove)->isVisible());
    EXPECT_TRUE(GetDlgItem(&view, CUiKXPomerFrm::kIdNemocenske)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdBonus)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdUplatnitSlevu)->isEnabled());
    // Sickness insurance set by default: the pension start date is hidden.
    EXPECT_TRUE(GetDlgItem(&view, CUiKXPomerFrm::kIdUcastSoc)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdUcastDuch)->isVisible());

    // Leaving without a start is refused with its message; nothing reaches the engine.
    {
        PomerOdpovedi odpovedi;
        EXPECT_FALSE(view.ValidateAndSave());
    }
    EXPECT_EQ(stroj().GetPocetPomeru(), 0);

    PomerOdpovedi otazky;
    pomerPsat(&view, CUiKXPomerFrm::kIdZacatek, QStringLiteral("1.1.2010"));
    // The processing start follows the start within the period in use.
    EXPECT_EQ(pomerEdit(&view, CUiKXPomerFrm::kIdZpracovaniOd)->text(), "1. 1.2010");
    pomerPsat(&view, CUiKXPomerFrm::kIdMinMzda, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(view.GetKontroler().m_minMzda, 50.0);
    // Health insurance cleared: the minimum base goes with it and its box is read-only.
    auto* zdravotni = qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdZdravotni));
    zdravotni->setFocus();
    QTest::keyClick(zdravotni, Qt::Key_Space);
    EXPECT_EQ(view.GetKontroler().m_zdravotni, 0);
    EXPECT_EQ(view.GetKontroler().m_minimalniZP, 0);
    EXPECT_FALSE(
        qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdMinimalniZP))->isChecked());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdMinimalniZP)->isEnabled());
    pomerPsat(&view, CUiKXPomerFrm::kIdPopis, QStringLiteral("Dělník"));

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-pomer-novy.png")));

    {
        PomerOdpovedi odpovedi;
        ASSERT_TRUE(view.ValidateAndSave());
        EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
    }
    EXPECT_TRUE(otazky.texty.isEmpty()) << otazky.texty.join(u'\n').toStdString();
    EXPECT_EQ(view.GetStepParam(), 1);
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    stroj().ClosePracovnik();
    // 50 % of the minimum wage is kept as the complement 50 % in hundredths: 5000; health
    // insurance and the minimum base cleared are bits 0x02 and 0x08 of the flags word.
    EXPECT_EQ(Value(QStringLiteral("SELECT pompopis || '|' || proc_mm || '|' || (zapoc_mesice & 10)"
                                   " FROM PPOMER WHERE pracovnik_id = %1")
                        .arg(id))
                  .toString(),
              "Dělník|5000|10");
}

} // namespace
