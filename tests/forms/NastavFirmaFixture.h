#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/IKontrolaPristup.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

// A firm made by the new-firm set-up, open in the period state, for the utility pages that
// repair its settings; the page's access is full unless a test sets it.
class NastavFirmaTest : public DataServicesTest
{
protected:
    class Pristup : public IKontrolaPristup
    {
    public:
        int GetActiveViewAccess() const override { return m_pristup; }
        int m_pristup = 0;
    };

    void SetUp() override
    {
        DataServicesTest::SetUp();
        SetKontrolaPristup(&pristup);
        casovyStav.ResetBezFirmy();
        InitNovaFirma(CBoFormKontext(casovyStav), QStringLiteral("12345678"),
                      QStringLiteral("Pila"), QStringLiteral("Brno"), QStringLiteral("C 1234"), 0,
                      1, 1, 2010, 1, 2010);
        firma = Value(QStringLiteral("SELECT ffirma_id FROM FIRMA")).toInt();
    }
    void TearDown() override
    {
        SetKontrolaPristup(nullptr);
        DataServicesTest::TearDown();
    }

    qint64 sloupec(const QString& nazev, int kod)
    {
        return Value(QStringLiteral("SELECT %1 FROM POPIS_SLOZKA_H WHERE psloz_kod = %2")
                         .arg(nazev)
                         .arg(kod))
            .toLongLong();
    }
    // Reads the firm's definitions into the catalogue again, as a login does after an outside
    // change of the rows.
    void nactiKatalog() { CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().Load(data, firma, 1); }

    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + QStringLiteral("/") + nazev));
    }

    Pristup pristup;
    StavProgramu casovyStav{&DataCelek(data)};
    qint32 firma = 0;
};

// Answers every message box that opens while it lives: the question with `otazka`, every
// other box with Ok; the texts shown are kept in order.
class NastavOdpovedi
{
public:
    explicit NastavOdpovedi(QMessageBox::StandardButton otazka = QMessageBox::Ok)
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this, otazka] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty << box->text();
            QAbstractButton* tlacitko = box->button(otazka);
            if (!tlacitko || (!box->button(QMessageBox::Cancel) && box->button(QMessageBox::Ok)))
                tlacitko = box->button(QMessageBox::Ok);
            tlacitko->click();
        });
        m_casovac.start(10);
    }

    QStringList texty;

private:
    QTimer m_casovac;
};
