#pragma once

#include "PomerFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "forms/CBoKSocpojWiz.h"

#include <gtest/gtest.h>

// The firm of PomerTest with two district social security offices, Brno-město (number 713,
// with a street address) and Praha 1 (number 100), and a new employee with a relation from
// January 2010 open in the engine.
class SocpojTest : public PomerTest
{
protected:
    void SetUp() override
    {
        PomerTest::SetUp();
        brno = sprava(QStringLiteral("713"), QStringLiteral("OSSZ Brno-město"),
                      QStringLiteral("Brno"), QStringLiteral("Veveří"));
        praha = sprava(QStringLiteral("100"), QStringLiteral("PSSZ Praha 1"),
                       QStringLiteral("Praha"), QString());
        novyPomer();
    }

    qint32 sprava(const QString& kod, const QString& nazev, const QString& misto,
                  const QString& ulice)
    {
        CAoOrganizace o;
        o.druh = CBoKSocpojWiz::kDruhSprava;
        o.ico_kod = kod;
        o.nazev = nazev;
        o.misto = misto;
        CAoAdresa a;
        a.obec = misto;
        a.ulice = ulice;
        a.cisdom_hod = ulice.isEmpty() ? 0 : 5;
        a.psc = QStringLiteral("60200");
        a.nazev_posty = QStringLiteral("Brno 2");
        const qint32 id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                                false, o, 0, a, {});
        EXPECT_NE(id, 0);
        return id;
    }

    // The office and the number in the item 6101 of the open employee's month.
    qint32 urad()
    {
        qint32 u = -1;
        EXPECT_NE(stroj().GetPracMes()->GetZarazeniUcet(u), nullptr);
        return u;
    }
    QString cislo()
    {
        QString c;
        stroj().GetCisloPojistence(c);
        return c;
    }

    // The stored item 6101 of the employee: office, then the three words of the number.
    QString ulozenaPolozka(qint32 id)
    {
        return Value(QStringLiteral("SELECT hodnota || ':' || sazba || ':' || pocjed || ':' || "
                                    "pocdal FROM DAN WHERE pracovnik_id = %1 AND kod = 6101")
                         .arg(id))
            .toString();
    }

    qint32 brno = 0;
    qint32 praha = 0;
};
