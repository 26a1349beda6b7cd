// The engine's access to the shift calendars of a relation month chosen by the relation's
// number, and the searches of the open employee's state-social-support income rows.

#include "common/CAoObdobi.h"
#include "common/CAoPomerKalendarS.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// The code is the year since 2000 times 100 plus the month, as FindPrijmySSPCtvrtleti takes it
// apart: 2405 is May 2024. FindPrijmySSP and FindPrijmySSPRok both search by this key.
quint16 seznamyKlicSSP(const CAoPrijmySSPS& radek)
{
    return radek.mesic;
}

} // namespace

namespace {

// The relation month of the relation in the chosen employee month, with that month's period;
// none when the month holds no such relation.
CBoPomerMes* seznamyPomerMes(CBoPracMes* mesic, quint16 cisloPp)
{
    // A null month gives null here, so callers need one test for both a missing month and a
    // missing relation.
    return mesic ? mesic->FindPomer(cisloPp) : nullptr;
}

} // namespace

// When the month or the relation is not there, nothing changes and the caller gets no sign of it;
// the other setters and the removals below behave alike.
void CBoMzdyStroj::SetPomerKalendarDruh(quint16 cisloPp, bool vazanyNaDny, quint8 delkaCyklu,
                                        const quint16* minutyCyklu, quint16 minutySmeny,
                                        quint8 posunCyklu, const quint16* minutyDnu, quint8 druh,
                                        quint16 cislo, bool dalsi, bool prvni, CBoPracMes* dany)
{
    // Kept in a variable because the month's period is passed on too. A relation found proves the
    // month is not null, so mesic is dereferenced only after that test.
    CBoPracMes* mesic = GetPracMes(prvni, dany);
    if (CBoPomerMes* pomerMes = seznamyPomerMes(mesic, cisloPp))
        pomerMes->SetKalendar(vazanyNaDny, delkaCyklu, minutyCyklu, minutySmeny, posunCyklu,
                              mesic->GetObdobi(), minutyDnu, druh, cislo, dalsi);
}

// Takes no cislo, unlike SetPomerKalendarDruh, and ends in SetKalendar1.
void CBoMzdyStroj::SetPomerKalendar(quint16 cisloPp, bool vazanyNaDny, quint8 delkaCyklu,
                                    const quint16* minutyCyklu, quint16 minutySmeny,
                                    quint8 posunCyklu, const quint16* minutyDnu, quint8 druh,
                                    bool dalsi, bool prvni, CBoPracMes* dany)
{
    CBoPracMes* mesic = GetPracMes(prvni, dany);
    if (CBoPomerMes* pomerMes = seznamyPomerMes(mesic, cisloPp))
        pomerMes->SetKalendar1(vazanyNaDny, delkaCyklu, minutyCyklu, minutySmeny, posunCyklu,
                               mesic->GetObdobi(), minutyDnu, druh, dalsi);
}

// Takes neither cislo nor dalsi and ends in SetKalendar2.
void CBoMzdyStroj::SetPomerKalendar2(quint16 cisloPp, bool vazanyNaDny, quint8 delkaCyklu,
                                     const quint16* minutyCyklu, quint16 minutySmeny,
                                     quint8 posunCyklu, const quint16* minutyDnu, quint8 druh,
                                     bool prvni, CBoPracMes* dany)
{
    CBoPracMes* mesic = GetPracMes(prvni, dany);
    if (CBoPomerMes* pomerMes = seznamyPomerMes(mesic, cisloPp))
        pomerMes->SetKalendar2(vazanyNaDny, delkaCyklu, minutyCyklu, minutySmeny, posunCyklu,
                               mesic->GetObdobi(), minutyDnu, druh);
}

void CBoMzdyStroj::RemovePomerKalendarDruh(quint16 cisloPp, quint8 druh, quint16 cislo, bool prvni,
                                           CBoPracMes* dany)
{
    // A removal passes no period, so the month goes straight into the search.
    if (CBoPomerMes* pomerMes = seznamyPomerMes(GetPracMes(prvni, dany), cisloPp))
        pomerMes->RemoveKalendar(druh, cislo);
}

void CBoMzdyStroj::RemovePomerKalendar(quint16 cisloPp, quint8 druh, bool prvni, CBoPracMes* dany)
{
    if (CBoPomerMes* pomerMes = seznamyPomerMes(GetPracMes(prvni, dany), cisloPp))
        pomerMes->RemoveKalendar1(druh);
}

void CBoMzdyStroj::RemovePomerKalendar2(quint16 cisloPp, quint8 druh, bool prvni, CBoPracMes* dany)
{
    if (CBoPomerMes* pomerMes = seznamyPomerMes(GetPracMes(prvni, dany), cisloPp))
        pomerMes->RemoveKalendar2(druh);
}

CBoMzdyStroj::PrijmySSP::iterator CBoMzdyStroj::FindPrijmySSP(quint16 mesic)
{
    return FindPodleKlice(m_prijmySSP, m_prijmySSP.begin(), mesic, seznamyKlicSSP);
}

CBoMzdyStroj::PrijmySSP::iterator CBoMzdyStroj::FindPrijmySSPRok(quint16 rok)
{
    return FindPodleRoku(m_prijmySSP, m_prijmySSP.begin(), rok, seznamyKlicSSP);
}

// Returns the first matching row in list order. The year is the full one, such as 2024, and a
// quarter outside 1 to 4 matches no row.
CBoMzdyStroj::PrijmySSP::iterator CBoMzdyStroj::FindPrijmySSPCtvrtleti(quint16 rok, int ctvrtleti)
{
    for (auto it = m_prijmySSP.begin(); it != m_prijmySSP.end(); ++it) {
        const int mesic = it->mesic % 100;
        // For 2405 the month 5 gives (5 - 1) / 3 + 1 = 2, the second quarter. The range test has
        // to stay: month 0 would otherwise give -1 / 3 + 1 = 1 and pass as the first quarter.
        if (it->mesic / 100 + 2000 == rok && mesic >= 1 && mesic <= 12 &&
            (mesic - 1) / 3 + 1 == ctvrtleti)
            return it;
    }
    // Callers must compare with end() before using the result.
    return m_prijmySSP.end();
}
