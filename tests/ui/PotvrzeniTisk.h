#pragma once

// Prints a certificate report of the last run into a PDF file through the print device, as the
// report view prints it, for the tests that read the file back.

#include "../reports/PotvrzeniFixture.h"
#include "TiskDoPdf.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyPotvrzeni.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

class PotvrzeniTiskFixture : public PotvrzeniFixture
{
protected:
    // The report `kodLst` of user 7 into a file of the folder; its path.
    QString tisknout(quint16 kodLst, const TempFolder& slozka)
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyPotvrzeni(tovarna, &m_sestavy);
        CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
            return tovarna.CreateSestava(kod, param);
        });
        CBoCasovyStav::GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* param = m_stav->FindUzivNastaveni(kodLst);
        EXPECT_NE(param, nullptr);
        if (!param)
            return {};
        sestavy.AddSestava(kodLst, *param);
        const QString cesta = slozka.file(QStringLiteral("potvrzeni.pdf"));
        m_vytisknuto = TisknoutDoPdf(sestavy, cesta);
        return cesta;
    }

    int m_vytisknuto = 0;
};
