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

// The report `kodLst` of user 7 printed through the certificates' forms over the report data
// service into the file; the pages printed (0 without the user's definition).
inline int TisknoutPotvrzeni(CBoCasovyStav& stav, CDBSestavy& data, quint16 kodLst,
                             const QString& cesta)
{
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyPotvrzeni(tovarna, &data);
    CZulpasSestavy sestavy(
        [&](quint16 kod, const CAoSestParam& param) { return tovarna.CreateSestava(kod, param); });
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    const CAoSestParam* param = stav.FindUzivNastaveni(kodLst);
    EXPECT_NE(param, nullptr);
    if (!param)
        return 0;
    sestavy.AddSestava(kodLst, *param);
    return TisknoutDoPdf(sestavy, cesta);
}

class PotvrzeniTiskFixture : public PotvrzeniFixture
{
protected:
    // The report `kodLst` of user 7 into a file of the folder; its path.
    QString tisknout(quint16 kodLst, const TempFolder& slozka)
    {
        const QString cesta = slozka.file(QStringLiteral("potvrzeni.pdf"));
        m_vytisknuto = TisknoutPotvrzeni(*m_stav, m_sestavy, kodLst, cesta);
        return cesta;
    }

    int m_vytisknuto = 0;
};
