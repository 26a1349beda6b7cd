#include "ui/CUiExpCNBTajCast.h"

#include "support/ModalAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QLineEdit* tajnaPole(QWidget* dialog, int id)
{
    return dialog->findChild<QLineEdit*>(QString::number(id));
}

void tajnaKlik(QWidget* dialog, const char* id)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(id)), Qt::LeftButton);
}

} // namespace

TEST(CUiExpCNBTajCastTest, TheSecretPartIsTypedForTheHandOverDay)
{
    ModalAnswers odpovedi;
    odpovedi.then([](QWidget* dialog) {
        // The date is the medium's hand-over day, and it cannot be changed.
        QLineEdit* datum = tajnaPole(dialog, CUiExpCNBTajCast::kIdcDatum);
        EXPECT_EQ(datum->text(), QStringLiteral("12. 3.2009"));
        EXPECT_TRUE(datum->isReadOnly());
        // The dialog only confirms: there is no button that would end the export.
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("2")), nullptr);
        EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 1);
        // A seventh character does not go in, and what is typed is not shown.
        QLineEdit* tajna = tajnaPole(dialog, CUiExpCNBTajCast::kIdcTajnaCast);
        QTest::keyClicks(tajna, QStringLiteral("1234567"));
        EXPECT_EQ(tajna->echoMode(), QLineEdit::Password);
        dialog->grab().save(QStringLiteral("CUiExpCNBTajCastTest.png"));
        tajnaKlik(dialog, "1");
    });
    EXPECT_EQ(CUiExpCNBTajCast::Zadat(COleDateTime(2009, 3, 12, 0, 0, 0), nullptr),
              std::optional<QString>(QStringLiteral("123456")));

    // Confirmed without a secret part, the dialog closes at once and gives it empty: the
    // medium then carries zeros in its place.
    ModalAnswers prazdna;
    prazdna.then([](QWidget* dialog) { tajnaKlik(dialog, "1"); });
    EXPECT_EQ(CUiExpCNBTajCast::Zadat(COleDateTime(2009, 3, 12, 0, 0, 0), nullptr),
              std::optional<QString>(QString()));

    // Closed with Escape, the export goes on with what was typed.
    ModalAnswers escape;
    escape.then([](QWidget* dialog) {
        QTest::keyClicks(tajnaPole(dialog, CUiExpCNBTajCast::kIdcTajnaCast), QStringLiteral("42"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(CUiExpCNBTajCast::Zadat(COleDateTime(2009, 3, 12, 0, 0, 0), nullptr),
              std::optional<QString>(QStringLiteral("42")));
}
