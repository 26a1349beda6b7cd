#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavStat.h"
#include "support/StavProgramu.h"

// A firm working in March 2010 (so the statistics page shows 2010) whose statistics rows and
// legal forms are made through the period state and the data layer.
class FirstatTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
        firma.aktualni = CAoObdobi(3, 2010);
        firma.vUziti = CAoObdobi(3, 2010);
    }

    // The year's row with the codes every test starts from.
    void radek(quint16 rok)
    {
        CAoStavStat::Hodnoty h;
        h.kody = {2, 1, 3, 9, 3702, 5, 9 * 256 + 1};
        h.texty = {QStringLiteral("CZ0622"), QStringLiteral("U1"), QStringLiteral("N1"),
                   QStringLiteral("62010"), QStringLiteral("600001")};
        h.rozpocet = {12, 3400000, 56000};
        Ulozit([&] { CBoCasovyStav::ProgramovyStav()->GetStavStat().SetAll(true, rok, h); });
    }

    // Legal forms 1 "s.r.o." and 2 "a.s.", and 3 "státní podnik" cancelled.
    void pravniFormy()
    {
        Ulozit([this] {
            data.InsertUzivCiselnik(kFirma, 9, 1, QStringLiteral("s.r.o."), {}, {}, 0);
            data.InsertUzivCiselnik(kFirma, 9, 2, QStringLiteral("a.s."), {}, {}, 0);
            data.InsertUzivCiselnik(kFirma, 9, 3, QStringLiteral("státní podnik"), {}, {}, 1);
        });
    }

    // The stored row of a year as "column|column|...".
    QString ulozeno(quint16 rok)
    {
        return Value(QStringLiteral(
                         "SELECT stat_vlast || '|' || stat_mzak || '|' || stat_limd "
                         "|| '|' || stat_ksml || '|' || stat_okres || '|' || "
                         "stat_kzam5 || '|' || stat_prfor || '|' || ifnull(stat_nuts, '') || "
                         "'|' || ifnull(stat_okec, '') || '|' || ifnull(stat_icz, '') || '|' || "
                         "rozpoc_zam || "
                         "'|' || rozpoc_plat || '|' || rozpoc_mimo FROM STAV_STAT "
                         "WHERE firma_id = %1 AND rok = %2")
                         .arg(CBoCasovyStav::ProgramovyStav()->GetFirmaId())
                         .arg(rok))
            .toString();
    }

    // A new firm in the middle of its guided set-up: stage 8 in the upper half of the version
    // word, data version 4.12 in the lower; the period state opens it.
    qint32 novaFirma()
    {
        const qint32 firma =
            data.InsertFirma(QStringLiteral("Nová"), QString(), (8 << 16) + 412, 1);
        casovyStav.SetFirma(firma, 0);
        return firma;
    }

    StavProgramu casovyStav{&DataCelek(data)};
};
