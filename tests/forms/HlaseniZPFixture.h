#pragma once

#include "SocpojFixture.h"
#include "common/CAoHlaseniZPS.h"
#include "forms/CBoKHlaseniZPWiz.h"

#include <QString>
#include <gtest/gtest.h>

// The employee of SocpojTest (a woman born on 12 May 1985, birth number 8555120002) in the
// firm's first period, January 2010 (period key 10 x 100 + 1 = 1001), with a health insurer
// "901" of the firm.
class HlaseniZPTest : public SocpojTest
{
protected:
    void SetUp() override
    {
        SocpojTest::SetUp();
        CAoOrganizace o;
        o.druh = CBoKHlaseniZPWiz::kDruhPojistovna;
        o.ico_kod = QStringLiteral("901");
        o.zkratka = QStringLiteral("VZP");
        o.nazev = QStringLiteral("Pojišťovna 901");
        o.misto = QStringLiteral("Praha");
        CAoAdresa a;
        a.obec = QStringLiteral("Praha");
        pojistovna = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                           false, o, 0, a, {});
        ASSERT_NE(pojistovna, 0);
    }

    // A notice made elsewhere than in the dialog (information bit 0 clear).
    CAoHlaseniZPS& generovane(quint8 cislo, const QString& cisloPojist)
    {
        CAoHlaseniZPS h;
        h.cislo = cislo;
        h.mesic = 912;
        h.mesic_zad = 912;
        h.kod = 0x0106;
        h.datum = COleDateTime(2009, 12, 1, 0, 0, 0);
        h.cislo_pojist = cisloPojist;
        h.zdravpoj_id = pojistovna;
        return stroj().AddReport(h);
    }

    qint32 pojistovna = 0;
};
