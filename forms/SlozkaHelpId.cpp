/*
 * Computes a help topic number by adding a fixed offset either to the component code or to the
 * calculation method.
 */
#include "forms/SlozkaHelpId.h"

#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

int GetSlozkaHelpId(quint16 kod, int zpusobVypoctu)
{
    switch (zpusobVypoctu) {
    case Vypocet::INT_DAV_MINZ:
    case Vypocet::INT_DAV_MINNE:
    case Vypocet::DANE_NEZDANIT:
    case Vypocet::DANE_NEZDANIT_ROD:
    case Vypocet::DANE_VYPOCET:
    case Vypocet::DANE_NEPODEPSAL:
    case Vypocet::DANE_SNIZENI:
    case Vypocet::DANE_SNIZENI_ROD:
        // The code makes the topic, so components sharing a method still differ: code 3008 gives
        // 154080.
        return kod + 151072;
    default:
        return zpusobVypoctu + 133072;
    }
}

int GetSlozkaHelpId(quint16 kod, const CBoFormKontext& kontext)
{
    // The period is tested first, so the catalogue is asked only when the context has one.
    const int zpusob = kontext.GetCasovyStav() ? kontext.GetSlozkyStav().GetVypocet(kod) : 0;
    return GetSlozkaHelpId(kod, zpusob);
}
