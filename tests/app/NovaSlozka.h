#pragma once

// A new component made as the component sheet saves it: the first free code of the class
// offered, the name, short name and calculation method typed on the sheet's first page, and the
// bases it enters ticked on its page of summations.

#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKSlozPopis5Wiz.h"
#include "forms/CBoSlozPopisZapis.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <gtest/gtest.h>

namespace urednik {

// The new component's code; 0 when the class offers none. `sumace` holds the summation bits
// whose boxes are ticked; none leaves the page unvisited.
inline quint16 zalozitSlozku(const CBoFormKontext& kontext, quint8 trida, const QString& nazev,
                             const QString& zkratka, quint8 vypocet, quint32 sumace = 0)
{
    CAoSlozPopisData sdilena;
    CBoKSlozPopis1Wiz zakladni(&sdilena, 0, CAoParamKontextDDX({}, kontext));
    zakladni.InitNew(CAoObdobi(1, 2010), trida, 0);
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& skupina = okno.AddPrvek(CBoKSlozPopis1Wiz::kIdNovyKod);
    zakladni.SetupControl(&okno, CBoKSlozPopis1Wiz::kIdNovyKod, 53);
    EXPECT_FALSE(skupina.m_data.isEmpty());
    if (skupina.m_data.isEmpty())
        return 0;
    zakladni.m_novyKod = skupina.m_data.at(0);
    zakladni.m_nazev = nazev;
    zakladni.m_zkratka = zkratka;
    zakladni.m_vypocet = vypocet;
    EXPECT_EQ(zakladni.Validate(1), 0);
    CBoSlozPopisZapis::Stranky stranky;
    stranky.zakladni = &zakladni;
    CBoKSlozPopis5Wiz zapocty(&sdilena, 0, CAoParamKontextDDX({}, kontext));
    if (sumace != 0) {
        zapocty.InitNew(CAoObdobi(1, 2010), trida, 0, false);
        for (const quint32 bit : CBoKSlozPopis5Wiz::kBitySumace)
            if (sumace & bit)
                zapocty.Sumace(bit) = 1;
        stranky.zapocty = &zapocty;
    }
    EXPECT_TRUE(CBoSlozPopisZapis(stranky).UlozitSlozku());
    return zakladni.GetKodUlozeni();
}

} // namespace urednik
