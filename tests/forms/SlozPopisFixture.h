#pragma once

#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKSlozPopis2Wiz.h"
#include "forms/CBoKSlozPopis3Wiz.h"
#include "forms/CBoKSlozPopis4Wiz.h"
#include "forms/CBoKSlozPopis5Wiz.h"
#include "forms/CBoKSlozPopis6Wiz.h"
#include "forms/CBoKSlozPopis7Wiz.h"
#include "forms/CBoSlozPopisZapis.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

// A data set whose open firm works in March 2010, with the built-in calculation methods and
// two test methods of known value-field layouts: 241 uses the hours whole as the units word
// and the monthly rate whole as the rate word; 242 splits the units word into hours (low half)
// and standard hours (high half) and keeps the quarter whole in the rate word.
class SlozPopisTest : public DataServicesTest
{
protected:
    static constexpr quint8 kMetodaCele = 241;
    static constexpr quint8 kMetodaPulky = 242;

    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = CAoObdobi(3, 2010);
        firma.aktualni = CAoObdobi(3, 2010);
        firma.vUziti = CAoObdobi(3, 2010);
        CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        slozky.AddVestaveneRozlozeni();
        ASSERT_EQ(slozky.GetRozlozeni().count(kMetodaCele), 0u);
        ASSERT_EQ(slozky.GetRozlozeni().count(kMetodaPulky), 0u);
        slozky.AddRozlozeni(kMetodaCele, 0x01, {{0x8, 1}, {0x20, 2}});
        slozky.AddRozlozeni(kMetodaPulky, 0x01, {{0x8, 8}, {0x10, 16}, {0x1, 2}});
    }

    // A new component saved as the sheet's caller saves it: the code of the block chosen in
    // "Skupina" (0 the first offered), the name, the abbreviation and the method; its code.
    quint16 novaSlozka(quint8 trida, quint8 podskupina, const QString& nazev, quint8 vypocet,
                       int blok = 0, quint8 danTrida = 1, double sazba = 0.0)
    {
        CBoKSlozPopis1Wiz zakladni(&sdilena, 0, ParamKontextu(casovyStav));
        zakladni.InitNew(obdobi, trida, podskupina);
        CAoKontrolaOkno okno;
        CAoKontrolaPrvek& skupina = okno.AddPrvek(CBoKSlozPopis1Wiz::kIdNovyKod);
        zakladni.SetupControl(&okno, CBoKSlozPopis1Wiz::kIdNovyKod, 53);
        if (blok >= skupina.m_data.size())
            return 0;
        zakladni.m_novyKod = skupina.m_data.at(blok);
        zakladni.m_nazev = nazev;
        zakladni.m_zkratka = nazev.left(5);
        zakladni.m_vypocet = vypocet;
        zakladni.m_danTrida = danTrida;
        zakladni.m_sazba = sazba;
        EXPECT_EQ(zakladni.Validate(1), 0);
        CBoSlozPopisZapis::Stranky stranky;
        stranky.zakladni = &zakladni;
        EXPECT_TRUE(CBoSlozPopisZapis(stranky).UlozitSlozku());
        return zakladni.GetKodUlozeni();
    }

    CAoPopisSlozka definice(quint16 kod)
    {
        CAoPopisSlozka popis;
        EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().FindPopis(kod, popis)) << kod;
        return popis;
    }

    QVariant sloupec(quint16 kod, const QString& nazev)
    {
        return Value(QStringLiteral("SELECT %1 FROM POPIS_SLOZKA_H WHERE psloz_kod = %2")
                         .arg(nazev)
                         .arg(kod));
    }

    StavProgramu casovyStav{&DataCelek(data)};
    CAoSlozPopisData sdilena;
    CAoObdobi obdobi{1, 2009};
};
