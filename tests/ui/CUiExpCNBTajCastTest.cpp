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
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi
        .then([](QWidget* dialog) {
            // The date is the medium's hand-over day, and it cannot be changed.
            QLineEdit* datum = tajnaPole(dialog, CUiExpCNBTajCast::kIdcDatum);
            EXPECT_EQ(datum->text(), QStringLiteral("12. 3.2009"));
            EXPECT_TRUE(datum->isReadOnly());
            // Confirming without a secret part keeps the dialog open with a message.
            tajnaKlik(dialog, "1");
            ASSERT_TRUE(dialog->isVisible());
            // A seventh character does not go in, and what is typed is not shown.
            QLineEdit* tajna = tajnaPole(dialog, CUiExpCNBTajCast::kIdcTajnaCast);
            QTest::keyClicks(tajna, QStringLiteral("1234567"));
            EXPECT_EQ(tajna->echoMode(), QLineEdit::Password);
            dialog->grab().save(QStringLiteral("CUiExpCNBTajCastTest.png"));
            tajnaKlik(dialog, "1");
        })
        .then(readMessage(zprava));
    EXPECT_EQ(CUiExpCNBTajCast::Zadat(COleDateTime(2009, 3, 12, 0, 0, 0), nullptr),
              std::optional<QString>(QStringLiteral("123456")));
    EXPECT_EQ(zprava, QStringLiteral("Tajná část pro datum podání není zadána."));

    // Cancel ends the export: no secret part.
    ModalAnswers zruseni;
    zruseni.then([](QWidget* dialog) {
        // The rejecting button speaks the language of the other dialogs.
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("2"))->text(),
                  QStringLiteral("Storno"));
        tajnaKlik(dialog, "2");
    });
    EXPECT_EQ(CUiExpCNBTajCast::Zadat(COleDateTime(2009, 3, 12, 0, 0, 0), nullptr), std::nullopt);
}
