#include "app/QtPreklady.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

// Qt's own buttons speak Czech once the system's Qt translations are installed.
TEST(QtPreklady, TheButtonsOfQtsOwnDialogsAreCzech)
{
    QTranslator preklady;
    ASSERT_TRUE(InstallQtPreklady(preklady));
    QMessageBox otazka(QMessageBox::Question, QStringLiteral("Zulpas"), QStringLiteral("?"),
                       QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(otazka.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ano"));
    EXPECT_EQ(otazka.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Ne"));
    QDialogButtonBox tlacitka(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(tlacitka.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
              QStringLiteral("Zrušit"));
    QCoreApplication::removeTranslator(&preklady);
    // A language the system has no translation for leaves Qt's texts as they are.
    QTranslator zadne;
    EXPECT_FALSE(InstallQtPreklady(zadne, QStringLiteral("xx")));
}
