#pragma once

#include "PracovFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoPracovnik.h"

#include <QChar>
#include <QList>
#include <gtest/gtest.h>

// Employees of the firm "Pila" stored through the payroll engine, all with the birth number
// 855512/0002, each with a permanent address in the street "Lesní".
class DuplprTest : public PracovTest
{
protected:
    qint32 ulozit(const QString& prijmeni, const QString& jmeno, quint16 cislo)
    {
        stroj().NovyPracovnik();
        CAoPracovnik& p = stroj().m_pracovnik;
        p.rodne_cislo = QStringLiteral("8555120002");
        p.rodne_prijmeni = prijmeni;
        p.prijmeni = prijmeni;
        p.jmeno = jmeno;
        p.misto_narozeni = QStringLiteral("Jihlava");
        qint32 adresa = 0;
        EXPECT_EQ(stroj().AddAdresa(adresa, 512, QStringLiteral("Brno"), QString(), cislo, 1,
                                    QStringLiteral("Lesní"), 0, QChar(), QStringLiteral("60200"),
                                    QString(), true, false),
                  0);
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        return id;
    }

    // The person about to be inserted.
    static CAoPracovnik novy()
    {
        CAoPracovnik p;
        p.rodne_cislo = QStringLiteral("8555120002");
        p.prijmeni = QStringLiteral("Nová");
        p.jmeno = QStringLiteral("Eva");
        p.titul_pred = QStringLiteral("Mgr.");
        p.rodne_prijmeni = QStringLiteral("Stará");
        p.misto_narozeni = QStringLiteral("Praha");
        return p;
    }

    // Nováková, Svobodová and Dvořáková, in this order.
    QList<qint32> triPracovnice()
    {
        return {ulozit(QStringLiteral("Nováková"), QStringLiteral("Jana"), 11),
                ulozit(QStringLiteral("Svobodová"), QStringLiteral("Petra"), 22),
                ulozit(QStringLiteral("Dvořáková"), QStringLiteral("Iva"), 33)};
    }
};
