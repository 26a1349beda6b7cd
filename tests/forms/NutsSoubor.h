#pragma once

#include "common/AdresarProgramu.h"
#include "forms/CUiKHCisXMLDlg.h"
#include "support/TestData.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The territorial units' code list in the code-list folder for the time of one test.
class NutsSoubor
{
public:
    NutsSoubor()
    {
        QDir().mkpath(GetAdresarCiselniku());
        QFile::remove(m_cesta);
        EXPECT_TRUE(QFile::copy(testDataFolder() + QStringLiteral("/codelist_nuts.xml"), m_cesta));
    }
    ~NutsSoubor() { QFile::remove(m_cesta); }
    NutsSoubor(const NutsSoubor&) = delete;
    NutsSoubor& operator=(const NutsSoubor&) = delete;

private:
    QString m_cesta = GetCestaKlasifikace(QStringLiteral("czNuts.xml"));
};

// The picker the next click opens: the code typed into its code field and confirmed.
inline void ZvolitVPickeru(const QString& kod)
{
    QTimer::singleShot(0, [kod] {
        auto* picker = dynamic_cast<CUiKHCisXMLDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(picker, CUiKHCisXMLDlg::kIdKod));
        pole->setFocus();
        QTest::keyClicks(pole, kod);
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(picker, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
}
