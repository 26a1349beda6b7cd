// The firm's event messages reach its users: the clerk enters them in "Události", and the next
// login shows those that are active and valid on its day.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKKonfMsgDlg.h"
#include "forms/CUiKonfMsgView.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString den(int posun)
{
    return QDate::currentDate().addDays(posun).toString(QStringLiteral("d.M.yyyy"));
}

class UdalostiPoPrihlaseniTest : public UrednikTest
{
protected:
    // A message typed into the dialog of "Nová událost" over the list and confirmed.
    void zadat(const QString& nazev, const QString& popis, const QString& od, const QString& do_,
               bool aktivni = true)
    {
        bool ulozeno = false;
        m_ruce->odpoved = [&](QWidget* w) {
            if (ulozeno || !dynamic_cast<CUiKKonfMsgDlg*>(w))
                return false;
            ulozeno = true;
            if (!od.isEmpty())
                urednik::psat(w, CUiKKonfMsgDlg::kIdPlatiOd, od);
            if (!do_.isEmpty())
                urednik::psat(w, CUiKKonfMsgDlg::kIdPlatiDo, do_);
            if (!aktivni) {
                auto* pole = qobject_cast<QCheckBox*>(GetDlgItem(w, CUiKKonfMsgDlg::kIdAktivni));
                pole->setFocus();
                QTest::keyClick(pole, Qt::Key_Space);
                EXPECT_FALSE(pole->isChecked());
            }
            urednik::psat(w, CUiKKonfMsgDlg::kIdNazev, nazev);
            if (!popis.isEmpty()) {
                auto* text = qobject_cast<QPlainTextEdit*>(GetDlgItem(w, CUiKKonfMsgDlg::kIdPopis));
                text->setFocus();
                QTest::keyClicks(text, popis);
            }
            m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(zvolit(CZulpasList::kCmdInsert));
        vyckat([&] { return ulozeno && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(ulozeno) << nazev.toStdString();
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
};

// Of four messages only the active one whose validity holds today is shown, with its text;
// one that starts today counts, one that ended yesterday, one not started yet and an inactive
// one do not. Without a message valid today the login shows nothing.
TEST_F(UdalostiPoPrihlaseniTest, TheLoginShowsTheActiveMessagesValidToday)
{
    okno()->resize(1280, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiKonfMsgView::kView));
    ASSERT_NO_FATAL_FAILURE(zadat(QStringLiteral("Inventura skladu"),
                                  QStringLiteral("Sklad je zavren."), den(0), den(7)));
    ASSERT_NO_FATAL_FAILURE(zadat(QStringLiteral("Uzávěrka roku"), QString(), den(-30), den(-1)));
    ASSERT_NO_FATAL_FAILURE(zadat(QStringLiteral("Nový ceník"), QString(), den(1), QString()));
    ASSERT_NO_FATAL_FAILURE(
        zadat(QStringLiteral("Stará zpráva"), QString(), QString(), QString(), false));
    ASSERT_NO_FATAL_FAILURE(zadat(QStringLiteral("Školení"), QString(), QString(), den(0)));

    EXPECT_EQ(prihlasitZnovu(),
              QStringList{QStringLiteral("Inventura skladu\nSklad je zavren.\n\nŠkolení")});

    // The messages valid today deleted, the next login shows nothing.
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiKonfMsgView::kView));
    auto* seznam = dynamic_cast<CUiKonfMsgView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->topLevelItemCount(), 5);
    for (const QString& nazev : {QStringLiteral("Inventura skladu"), QStringLiteral("Školení")}) {
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            if (seznam->topLevelItem(i)->text(2) == nazev)
                QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                                  seznam->visualItemRect(seznam->topLevelItem(i)).center());
        m_ruce->zpravy.clear();
        zvolit(CZulpasList::kCmdDelete);
        vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
    }
    ASSERT_EQ(seznam->topLevelItemCount(), 3);
    EXPECT_EQ(prihlasitZnovu(), QStringList{});
}

} // namespace
