/*
 * Keeps the firm's settings consistent and its holidays sorted by date without duplicates, which
 * the date lookup relies on.
 */
#include "payroll/CAoStavKonfig.h"

void CAoStavKonfig::SetAll(const CAoStavKonfigHodnoty& hodnoty)
{
    // This replaces only the inherited settings; holidays and form parameters stay. SetInformace
    // must follow, as it may zero the rozobdob_ppv just copied.
    static_cast<CAoStavKonfigHodnoty&>(*this) = hodnoty;
    SetInformace(hodnoty.informace);
}

void CAoStavKonfig::SetInformace(qint32 bity)
{
    informace = bity;
    if (!(informace & kJineRozhodneObdobi))
        rozobdob_ppv = 0;
}

void CAoStavKonfig::AddSvatek(const COleDateTime& datum, quint8 velikonoce)
{
    auto misto = m_svatky.begin();
    while (misto != m_svatky.end() && misto->datum < datum)
        ++misto;
    if (misto != m_svatky.end() && misto->datum == datum)
        return;
    m_svatky.Insert(misto, CAoSvatek{datum, velikonoce});
}

bool CAoStavKonfig::IsSvatek(const COleDateTime& datum) const
{
    if (datum.GetStatus() != COleDateTime::valid)
        return false;
    for (const CAoSvatek& svatek : m_svatky) {
        if (svatek.datum == datum)
            return true;
        // Later entries are later still, so the search can stop.
        if (datum < svatek.datum)
            break;
    }
    return false;
}
