/*
 * Keeps the answers of the dialog consistent with its input. The constructor derives the starting
 * values, Zmena applies the rules after each click, and the GetStav and GetText methods compute
 * their results anew at each call, so the controls have to be refreshed after Zmena.
 */
#include "views/CBoPomerKonec.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <cstdlib>

CBoPomerKonec::CBoPomerKonec(const Vstup& vstup) : m_vstup(vstup)
{
    // Without a valid declaration the choice stays -1 and no relief is set. With one, an earlier
    // signature gives choice 0 and the first relief, otherwise choice 1 and none.
    if (vstup.prohlaseniPlati) {
        m_volba = vstup.podepsanoPredem ? 0 : 1;
        m_slevy[0] = vstup.podepsanoPredem ? 1 : 0;
    }
    m_vysledek = m_volba;
    m_zobrazit = vstup.obdobiZmeny && vstup.obdobiZmeny->GetRok() <= vstup.zpracovavanyRok &&
                         vstup.prohlaseniPlati && !vstup.krokovani
                     ? 1
                     : 0;
}

bool CBoPomerKonec::IsNeeded(const Vstup& vstup)
{
    return IsPomerZmenaNeeded(vstup);
}

bool CBoPomerKonec::maObdobi() const
{
    // A missing period of change counts as none, and so does one in a year after the processed
    // year.
    return m_vstup.obdobiZmeny && m_vstup.zpracovavanyRok >= m_vstup.obdobiZmeny->GetRok();
}

CBoPomerKonec::Stav CBoPomerKonec::GetStavDovolene() const
{
    return !m_vstup.krokovani && m_vstup.dovolena != 0 ? kStavPovolen : kStavSkryt;
}

CBoPomerKonec::Stav CBoPomerKonec::GetStavProhlaseni() const
{
    if (!maObdobi())
        return kStavSkryt;
    return m_vstup.prohlaseniPlati ? kStavPovolen : kStavZakazan;
}

CBoPomerKonec::Stav CBoPomerKonec::GetStavSlev() const
{
    if (!maObdobi())
        return kStavSkryt;
    if (!m_vstup.prohlaseniPlati)
        return kStavZakazan;
    // Reliefs belong to a signed declaration only.
    return m_volba == 0 ? kStavPovolen : kStavZakazan;
}

CBoPomerKonec::Stav CBoPomerKonec::GetStavZobrazit() const
{
    return m_vstup.krokovani ? kStavSkryt : kStavPovolen;
}

void CBoPomerKonec::Zmena(int volba, const bool slevy[4])
{
    const int predtim = m_volba;
    for (int i = 0; i < 4; ++i)
        m_slevy[i] = slevy[i] ? 1 : 0;
    m_volba = volba;
    // Only the switch to 0 resets the reliefs to the first one. A click on a relief while 0 is
    // already chosen keeps the boxes as passed in.
    if (volba == 0 && predtim != 0) {
        m_slevy[0] = 1;
        m_slevy[1] = m_slevy[2] = m_slevy[3] = 0;
    } else if (volba == 1 || volba == 2) {
        m_slevy[0] = m_slevy[1] = m_slevy[2] = m_slevy[3] = 0;
    }
    m_vysledek = m_volba;
}

QString CBoPomerKonec::GetTextNepodepsal() const
{
    // Without a period the year is 0, which selects the text for 2000 and earlier.
    const int rok = m_vstup.obdobiZmeny ? m_vstup.obdobiZmeny->GetRok() : 0;
    return platform::tr(rok <= 2000 ? 5994 : (rok <= 2003 ? 5995 : 5996));
}

QString CBoPomerKonec::GetTextZalohove() const
{
    const int rok = m_vstup.obdobiZmeny ? m_vstup.obdobiZmeny->GetRok() : 0;
    return platform::tr(rok >= 2008 ? 7072 : 7073);
}

QString CBoPomerKonec::GetTextDovolena() const
{
    return platform::tr(m_vstup.dovolena > 0 ? 6523 : 6524);
}

QString CBoPomerKonec::GetTextDnu() const
{
    // The balance is held in half days: -5 reads as 2.5. The sign is dropped here, since
    // GetTextDovolena chooses its text by it.
    return platform::formatPrintf(platform::tr(6525), {std::abs(int(m_vstup.dovolena)) / 2.0});
}

QString CBoPomerKonec::GetTextObdobi() const
{
    return m_vstup.obdobiZmeny ? m_vstup.obdobiZmeny->FormatNazevMesice(1) : QString();
}
