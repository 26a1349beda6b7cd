/*
 * Fills the calendar record of a month and derives from it the planned minutes of a date, the
 * working-time ratio and the day counts. The constructor goes through SetHodnoty, which zero-fills
 * both arrays past their used length; the sums and counts run over fixed ranges and rely on that.
 * Dates within the month are read from the stored days, later ones from the repeating cycle. The
 * look-ups at the end select a record from a list by number and origin.
 */
#include "common/CAoPomerKalendarS.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DnyMesice.h"

#include <algorithm>

CAoPomerKalendarS::CAoPomerKalendarS(bool vazanyNaDny, quint8 delkatur, const quint16* minsmena,
                                     quint16 minpronepr, quint8 zactur, const CAoObdobi& obdobi,
                                     const quint16* minden, quint8 odkud, quint16 kod,
                                     bool neukladat)
    : odkud(odkud), kod(kod), neukladat(neukladat)
{
    SetHodnoty(vazanyNaDny, delkatur, minsmena, minpronepr, zactur, obdobi, minden);
}

void CAoPomerKalendarS::SetHodnoty(bool vazanyNaDny, quint8 delkatur, const quint16* minsmena,
                                   quint16 minpronepr, quint8 zactur, const CAoObdobi& obdobi,
                                   const quint16* minden)
{
    this->vazanyNaDny = vazanyNaDny;
    this->delkatur = delkatur;
    this->minpronepr = minpronepr;
    this->zactur = zactur;
    this->obdobi = obdobi;
    // Only the copied count is limited to 28; delkatur itself is stored as given, so GetMinutyDne
    // has to apply the same limit again.
    const int dnuCyklu = std::min<int>(delkatur, kDnuCyklu);
    // The array is cleared before the source is read, so the pointer must not refer to this
    // record's own values. A null pointer leaves all zeros.
    this->minsmena.fill(0);
    if (minsmena)
        std::copy_n(minsmena, dnuCyklu, this->minsmena.begin());
    const int pocet = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    // The limit keeps the copy below inside the 31 entries. In a month of 30 days the last entry
    // stays 0.
    delkames = quint8(std::clamp(pocet, 0, kDnuMesice));
    this->minden.fill(0);
    if (minden)
        std::copy_n(minden, delkames, this->minden.begin());
}

bool CAoPomerKalendarS::IsPred(const CAoPomerKalendarS& other) const
{
    return odkud != other.odkud ? odkud < other.odkud : kod < other.kod;
}

bool CAoPomerKalendarS::IsShoda(quint8 druh, quint16 cislo) const
{
    // The wildcards work from both sides here: a record with origin 100 or number 0 also matches
    // every request, whereas in FindKalendar only the requested values can be wildcards.
    const bool odkudShoda = odkud == druh || odkud == kKazdyOdkud || druh == kKazdyOdkud;
    const bool cisloShoda = kod == cislo || kod == 0 || cislo == 0;
    return odkudShoda && cisloShoda;
}

quint16 CAoPomerKalendarS::GetMinutyDne(const COleDateTime& datum) const
{
    const CAoObdobi mesic(quint8(datum.GetMonth()), quint16(datum.GetYear()));
    if (mesic.IsBefore(obdobi))
        return 0;
    if (mesic.IsEqual(obdobi)) {
        const int den = datum.GetDay();
        return den >= 1 && den <= kDnuMesice ? minden[den - 1] : quint16(0);
    }
    // A record without a cycle has no day to give after its month.
    const int delka = std::min<int>(delkatur, kDnuCyklu);
    if (delka == 0)
        return 0;
    // Brings the start day into 1 to the cycle length: with a cycle of 7, day 10 becomes 3, and 14
    // or 0 becomes 7. As the length is at most 28, the resulting day exists in every month.
    int start = zactur;
    if (delka < start)
        start %= delka;
    if (start == 0)
        start = delka;
    // The date is in a later month than the start day, so the index cannot be negative. With a
    // cycle of 7 started on 3 May, 1 June is 29 days on and takes entry 1, the second cycle day.
    const qint32 dny = GetRozdilDnu(datum, InitDatum(obdobi.GetRok(), obdobi.GetMesic(), start));
    return minsmena[std::size_t(dny % delka)];
}

double CAoPomerKalendarS::GetPomerUvazku(quint8 druh, quint16 denniMinuty, quint32 plneMinuty,
                                         quint32 sjednaneMinuty) const
{
    double citatel = 0;
    double jmenovatel = 0;
    const bool tydenniCyklus = delkatur == 7 && vazanyNaDny;
    if (druh == 2 || (druh == 11 && tydenniCyklus)) {
        // Five days of 360 minutes in a seven-day cycle against a full day of 480 give 1800 / 2400
        // = 0.75.
        citatel = SumaCyklu28(minsmena.data());
        // Entries beyond the cycle length are 0, so the 28 entries are the cycle's sum.
        jmenovatel = 5.0 * denniMinuty;
    } else if (druh == 11) {
        citatel = sjednaneMinuty;
        jmenovatel = plneMinuty;
    } else {
        return 1.0;
    }
    // A day length or full time of 0 gives the neutral ratio, as 0 against 0 does.
    if (jmenovatel == 0)
        return 1.0;
    return citatel / jmenovatel;
}

int CAoPomerKalendarS::GetPocetDnuTydne() const
{
    // A cycle shorter than seven days counts only its own days, because the entries after it are
    // 0.
    return int(
        std::count_if(minsmena.begin(), minsmena.begin() + 7, [](quint16 m) { return m != 0; }));
}

void CAoPomerKalendarS::SumaDnu(qint32& minuty, qint32& dny) const
{
    minuty = 0;
    dny = 0;
    // Both results are overwritten, not added to. The padding after a short month changes neither
    // of them.
    for (quint16 m : minden) {
        minuty += m;
        if (m != 0)
            ++dny;
    }
}

const CAoPomerKalendarS* FindKalendar(const std::list<CAoPomerKalendarS>& kalendare, quint16 cislo,
                                      quint8 odkud)
{
    const auto it = FindKalendarIter(kalendare.begin(), kalendare.end(), cislo, odkud);
    return it == kalendare.end() ? nullptr : &*it;
}

CAoPomerKalendarS* FindKalendar(std::list<CAoPomerKalendarS>& kalendare, quint16 cislo,
                                quint8 odkud)
{
    // Repeats the condition of FindKalendarIter, whose const iterators cannot give a modifiable
    // record; a change to the matching rule belongs in both places.
    for (CAoPomerKalendarS& k : kalendare)
        if ((k.odkud == odkud || odkud == CAoPomerKalendarS::kKazdyOdkud) &&
            (k.kod == cislo || cislo == 0))
            return &k;
    return nullptr;
}

std::list<CAoPomerKalendarS>::const_iterator
FindKalendarIter(std::list<CAoPomerKalendarS>::const_iterator od,
                 std::list<CAoPomerKalendarS>::const_iterator konec, quint16 cislo, quint8 odkud)
{
    // Starting again from the element after a hit finds the next matching record.
    return std::find_if(od, konec, [cislo, odkud](const CAoPomerKalendarS& k) {
        return (k.odkud == odkud || odkud == CAoPomerKalendarS::kKazdyOdkud) &&
               (k.kod == cislo || cislo == 0);
    });
}
