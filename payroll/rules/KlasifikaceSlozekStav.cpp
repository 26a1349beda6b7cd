// The classifications with the catalogue of the period state, apart from the rest so that
// code testing them with a catalogue of its own does not need the period state.
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/KlasifikaceSlozek.h"

bool IsNepritomnost(quint16 kod)
{
    return IsNepritomnost(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsDavkaNemocenska(quint16 kod)
{
    return IsDavkaNemocenska(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsPuldenni(quint16 kod)
{
    return IsPuldenni(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOmluvenaNepritomnost(quint16 kod)
{
    return IsOmluvenaNepritomnost(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrPohotovost(quint16 kod)
{
    return IsOsrPohotovost(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrNahrada(quint16 kod)
{
    return IsOsrNahrada(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrPriplatek(quint16 kod)
{
    return IsOsrPriplatek(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrMzda(quint16 kod)
{
    return IsOsrMzda(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrDavka(quint16 kod)
{
    return IsOsrDavka(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrDan(quint16 kod)
{
    return IsOsrDan(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrSrazka(quint16 kod)
{
    return IsOsrSrazka(CBoCasovyStav::GetSlozkyStav(), kod);
}

bool IsOsrCtvrtletni(quint16 kod)
{
    return IsOsrCtvrtletni(CBoCasovyStav::GetSlozkyStav(), kod);
}
