#pragma once

#include "SocpojFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "payroll/base/ZabalText.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>
#include <gtest/gtest.h>
#include <utility>

// The firm of SocpojTest, where health insurers of its own are made, and the employee's
// insurer items read as text.
class ZdravpojZakladTest : public SocpojTest
{
protected:
    // A health insurer of the firm: the code, the town of its address and its own place
    // (none when empty).
    qint32 pojistovna(const QString& kod, const QString& obec, const QString& misto = {})
    {
        CAoOrganizace o;
        o.druh = 2; // health insurer
        o.ico_kod = kod;
        o.nazev = QStringLiteral("Pojišťovna ") + kod;
        o.misto = misto;
        CAoAdresa a;
        a.obec = obec;
        const qint32 id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                                false, o, 0, a, {});
        EXPECT_NE(id, 0);
        return id;
    }

    // The current insurer and the change as "insurer/number/foreigner", "-" without a change,
    // then the change's from-this-month mark.
    QString polozky()
    {
        const CBoMzdaS* p1 = nullptr;
        const CBoMzdaS* p2 = nullptr;
        std::as_const(*stroj().GetPracMes()).FindZdrPojPolozky(p1, p2);
        const auto text = [](const CBoMzdaS* p) {
            if (!p)
                return QStringLiteral("-");
            QString cislo;
            RozbalText(cislo, p->cislo_stred, p->cislo_cinnost, qint32(p->cislo_zakazka));
            return QStringLiteral("%1/%2/%3")
                .arg(p->pocjed)
                .arg(cislo)
                .arg((p->informace >> 1) & 1);
        };
        QString vysledek = text(p1) + u' ' + text(p2);
        if (p2)
            vysledek += QStringLiteral(" %1").arg((p2->informace >> 2) & 1);
        return vysledek;
    }

    qint32 prvni = 0;
    qint32 druha = 0;
};

// The new employee of SocpojTest (relation from 1 January 2010, January 2010 processed) with
// the insurers 901 (current, number 123) and 902 of the firm.
class ZdravpojTest : public ZdravpojZakladTest
{
protected:
    void SetUp() override
    {
        ZdravpojZakladTest::SetUp();
        prvni = pojistovna(QStringLiteral("901"), QStringLiteral("Brno"));
        druha = pojistovna(QStringLiteral("902"), QStringLiteral("Brno"));
        ASSERT_TRUE(stroj().SetZdravPoj(prvni, QStringLiteral("123"), false, false));
    }

    CAoPracPomerS& vztah() { return stroj().m_pomery.front(); }
};
