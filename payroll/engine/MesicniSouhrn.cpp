/*
 * Picks the month through the engine, has it add up its summary with a catalogue of wage
 * components, and hands the figures out through optional pointers.
 */
#include "payroll/engine/MesicniSouhrn.h"

#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

qint64 GetMesicniSouhrn(CBoMzdyStroj& stroj, qint64* out1, qint64* out2, qint64* out3, qint64* out4,
                        qint64* out5, bool vse, bool prvni, CBoPracMes* dany, bool druhy)
{
    (void)out3; // the summary has no third figure; the callers' value stays
    CBoMesicniSouhrn souhrn;
    qint64 vysledek = 0;
    if (const CBoPracMes* mesic = stroj.GetPracMes(prvni, dany, druhy)) {
        // A month made outside the engine takes the engine's catalogue.
        const CBoMesicKontext* kontext = mesic->FindKontext();
        if (!kontext)
            kontext = stroj.FindKontext();
        // With no context on the month or the engine there is no catalogue to add up with, so the
        // result stays 0.
        if (kontext)
            vysledek = mesic->GetMesicniSouhrn(kontext->GetSlozkyStav(), souhrn, vse);
    }
    // A caller passes null for a figure it doesn't need. The others are written even when no month
    // was found, so no old value survives in them.
    const auto predej = [](qint64* cil, qint64 hodnota) {
        if (cil)
            *cil = hodnota;
    };
    predej(out1, souhrn.hruba);
    predej(out2, souhrn.nahrady);
    predej(out4, souhrn.cista);
    predej(out5, souhrn.dalsi);
    return vysledek;
}
