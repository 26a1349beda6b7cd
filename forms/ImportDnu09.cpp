/*
 * Turns a month's day-by-day absence minutes into intervals of the payroll engine. Importuj finds
 * the relation and the component, reads and checks the days, removes the absences entered before,
 * and then walks the days in order: Otevri starts an interval, while Zavri or the partial-day
 * branch ends and saves it. The open interval, its first-day value and the caller's pending day
 * carry the state from one day to the next. An error during the walk drops the open interval and
 * marks the record as a problem, but the walk goes on with the next day.
 */
#include "forms/ImportDnu09.h"

#include "common/CAoObdobi.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VetaPole.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaData.h"
#include "forms/ImportVysledek09.h"
#include "forms/Nepr09Spolecne.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QChar>
#include <algorithm>
#include <array>

namespace {

constexpr int kPrvniPoleDne = 6;
constexpr int kPocetDnu = 31;

// One day of the record: the minutes of absence, the mark (an upper-case letter or none) and
// the day's working time of the component by the relation's shift calendar.
struct Den
{
    COleDateTime datum;
    qint32 minuty = 0;
    QChar znacka;
    qint32 uvazek = 0;
};

// The minutes: the field's leading decimal number, 0 when there is none; the mark: the
// field's first character when it is a letter.
Den CtiDen(const QString& pole)
{
    Den den;
    // A negative number counts as no absence. A field holding just "n" gives 0 minutes and the
    // mark N.
    den.minuty = std::max<qint32>(ParseLong(pole, 0), 0);
    if (!pole.isEmpty() && pole.at(0).isLetter())
        den.znacka = pole.at(0).toUpper();
    return den;
}

// One run of the routine over a record.
class ImportDnu
{
public:
    ImportDnu(CAoKontrolaData& wiz, COleDateTime& cekajiciDen,
              const std::function<void(CBoInterval09*)>& pripoj, const QString& radek,
              CAoImportLog& log)
        : m_wiz(wiz), m_cekajiciDen(cekajiciDen), m_pripoj(pripoj), m_radek(radek), m_log(log),
          m_stroj(wiz.GetKontext().GetMzdyStroj())
    {
    }

    bool Importuj(const CAoVeta& veta);

private:
    bool Nahlas(int kod);
    void ChybaZaznamu(int kod, const QString& argument = {});
    void Otevri(const COleDateTime& den, qint16 prvniDen);
    bool Zavri(const COleDateTime& konec);
    void Uspech();
    void NepracovniDen(const COleDateTime& den);
    void Zahod();
    COleDateTime KonecUzavreni(const COleDateTime& den) const;
    qint16 CastecnyDen(const Den& den) const;
    void OdeberZadane(CBoPomerMes& mes);

    // These references point at the caller's objects, so an ImportDnu must not outlive the call
    // that made it.
    CAoKontrolaData& m_wiz;
    COleDateTime& m_cekajiciDen;
    const std::function<void(CBoInterval09*)>& m_pripoj;
    const QString& m_radek;
    CAoImportLog& m_log;
    CBoMzdyStroj& m_stroj;
    quint16 m_cisloPp = 0;
    quint16 m_kod = 0;
    // The interval being built, null between intervals. It is only forgotten here, never deleted.
    CBoInterval09* m_interval = nullptr;
    // What SetOdpracZac gets when the interval closes: the CastecnyDen value of a partial first
    // day, or -1 when the interval began with a whole day.
    qint16 m_prvniDen = -1;
    bool m_problem = false;
};

// Writes a step's result; false when it was an error: the open interval is then dropped
// unsaved.
bool ImportDnu::Nahlas(int kod)
{
    if (!ZapisVysledek09(m_wiz, kod, m_radek, m_log))
        return true;
    // ZapisVysledek09 has already cleared the controller's results, so only the pointer remains to
    // be forgotten. Warnings do not come this way: they are logged and the step counts as passed.
    m_problem = true;
    m_interval = nullptr;
    return false;
}

void ImportDnu::ChybaZaznamu(int kod, const QString& argument)
{
    QString text;
    m_wiz.GetMessageText(text, kod, argument);
    m_log.WriteChyba(text);
    if (!m_radek.isEmpty())
        m_log.WriteChyba(m_radek);
    m_problem = true;
}

void ImportDnu::Zahod()
{
    m_wiz.ClearResults();
    m_interval = nullptr;
}

// May return with no interval open, so callers test m_interval again on the next day, and a later
// absence day then tries to open a new one.
void ImportDnu::Otevri(const COleDateTime& den, qint16 prvniDen)
{
    // The first day is also the end so far: a partial absence on the 10th followed by a worked
    // 11th closes on the 10th.
    m_cekajiciDen = den;
    CBoInterval09* interval = nullptr;
    const int vysledek = m_stroj.GetNeprInterval09(interval, m_kod, m_cisloPp, nullptr);
    // Called before the result is judged, so the callback must cope with a null interval.
    m_pripoj(interval);
    m_prvniDen = prvniDen;
    // Only an interval prepared without a word is used.
    if (!Nahlas(vysledek) || vysledek != 0 || !interval) {
        Zahod();
        return;
    }
    m_interval = interval;
    Nahlas(m_interval->SetZacatek(den));
}

bool ImportDnu::Zavri(const COleDateTime& konec)
{
    // Each step runs only if the one before gave no error, so nothing is saved after a failed end,
    // start value or check.
    if (!Nahlas(m_interval->SetKonec(konec)))
        return false;
    if (!Nahlas(m_interval->SetOdpracZac(m_prvniDen)))
        return false;
    if (!Nahlas(m_wiz.Validate(1)))
        return false;
    if (!Nahlas(m_wiz.Save(1)))
        return false;
    Uspech();
    return true;
}

void ImportDnu::Uspech()
{
    QString text;
    m_wiz.GetMessageText(text, nepr09::kZpravaVlozeno, {});
    m_log.WriteOk(text);
    if (!m_radek.isEmpty())
        m_log.WriteOk(m_radek);
    // Save has already stored the interval; this only lets go of it, so that the next absence day
    // opens a new one.
    Zahod();
}

void ImportDnu::NepracovniDen(const COleDateTime& den)
{
    // Moves the possible end onto this day. It is set before the text is fetched, so that the
    // controller already has the new day when it builds the message.
    m_cekajiciDen = den;
    QString text;
    m_wiz.GetMessageText(text, nepr09::kVarovaniNepracovniDen, {});
    m_log.WriteVarovani(text);
    if (!m_radek.isEmpty())
        m_log.WriteVarovani(m_radek);
}

COleDateTime ImportDnu::KonecUzavreni(const COleDateTime& den) const
{
    // The pending day is the last day known to belong to the absence. With absence to the 10th and
    // days off marked N on the 11th and 12th, a worked 13th closes the interval on the 12th.
    // Without a pending day, the end is the day before.
    return nepr09::IsPlatne(m_cekajiciDen) ? m_cekajiciDen : PlusDny(den, -1);
}

// The interval takes the time worked on a partial day for the codes 2300 to 2499 (absent the
// whole working time: nothing worked), the absence minutes for the others.
qint16 ImportDnu::CastecnyDen(const Den& den) const
{
    // With 480 minutes of working time and 120 of absence, code 2300 gives 360 (worked), while
    // code 2100 gives 120 (absent).
    if (m_kod >= 2300 && m_kod <= 2499) {
        if (den.minuty == 0)
            return -1;
        return qint16(den.minuty >= den.uvazek ? 0 : den.uvazek - den.minuty);
    }
    return qint16(den.minuty);
}

// Removes the absences of the component that were entered in the relation's month; the items
// carried from elsewhere (origin not 0) come after them and stay.
void ImportDnu::OdeberZadane(CBoPomerMes& mes)
{
    for (bool dalsi = true; dalsi;) {
        dalsi = false;
        for (const CBoNeprS& n : mes.m_neprit) {
            if (n.GetOdkud() != 0)
                break;
            if (n.GetKod() != m_kod)
                continue;
            // Copied before the deletion, because the item that n refers to may be gone
            // afterwards.
            const quint8 cislo = n.GetCislo();
            m_stroj.DeleteNeprPomer09(m_cisloPp, 0, m_kod, cislo, false);
            // Walk again from the start unless the item could not be removed.
            dalsi = mes.FindNepr(0, m_kod, cislo) == nullptr;
            // The list has changed, so the loop over it must not continue. An item that could not
            // be removed ends the whole removal, which keeps the outer loop from repeating
            // forever.
            break;
        }
    }
}

bool ImportDnu::Importuj(const CAoVeta& veta)
{
    // The variable belongs to the caller and may still hold a day from an earlier record.
    m_cekajiciDen = InitDatumNull();
    if (!nepr09::NajdiPomer(m_wiz.GetKontext(), veta, m_cisloPp)) {
        ChybaZaznamu(nepr09::kChybaBezIntervalu);
        Zahod();
        return m_problem;
    }
    m_kod = nepr09::NajdiKod(m_wiz.GetKontext(), veta);
    // An existing component is not enough: its code must also lie between 2000 and 2599.
    if (m_kod == 0 || !m_wiz.GetKontext().GetSlozkyStav().ExistsSlozka(m_kod) || m_kod < 2000 ||
        m_kod > 2599) {
        ChybaZaznamu(nepr09::kChybaNeznamyKod, QString::number(m_kod));
        return m_problem;
    }
    CBoPracMes* pracMes = m_stroj.GetPracMes();
    CBoPomerMes* mes = pracMes ? pracMes->FindPomer(m_cisloPp) : nullptr;
    if (!mes) {
        ChybaZaznamu(nepr09::kChybaBezIntervalu);
        Zahod();
        return m_problem;
    }

    const CAoObdobi obdobi = pracMes->GetObdobi();
    const int pocet = GetPocetDnu(obdobi.mesic, obdobi.rok);
    std::array<Den, kPocetDnu> dny;
    for (int d = 0; d < pocet; ++d) {
        QString pole;
        GetVetaPoleText(pole, veta, kPrvniPoleDne + d, nullptr);
        dny[std::size_t(d)] = CtiDen(pole);
        Den& den = dny[std::size_t(d)];
        den.datum = InitDatum(obdobi.rok, obdobi.mesic, quint16(d + 1));
        // Compared directly with the absence minutes, so it is in minutes too. 0 means a day
        // without working time, on which any absence minutes refuse the record.
        den.uvazek = mes->GetHodinyDne(den.datum, m_kod);
        // More absence than the day's working time: the record is refused before anything of
        // the month is removed.
        if (den.minuty > 0 && den.minuty > den.uvazek) {
            const QChar n(u'\n');
            ChybaZaznamu(nepr09::kChybaPrekroceniUvazku,
                         FormatDatum(den.datum) + n +
                             nepr09::FormatMinuty(den.uvazek, m_wiz.GetParamDDX()) + n +
                             nepr09::FormatMinuty(den.minuty, m_wiz.GetParamDDX()));
            Zahod();
            return m_problem;
        }
    }
    // Every day has passed the check, so from here minutes above 0 either equal the working time
    // (a whole day) or are less (a partial day).
    OdeberZadane(*mes);

    for (int d = 0; d < pocet; ++d) {
        const Den& den = dny[std::size_t(d)];
        const qint32 m = den.minuty;
        const qint32 h = den.uvazek;
        if (m > 0 && m == h) {
            // With an interval already open, a whole day only moves the possible end forward.
            m_cekajiciDen = den.datum;
            if (!m_interval)
                Otevri(den.datum, -1);
        } else if (m > 0) {
            m_cekajiciDen = InitDatumNull();
            if (!m_interval) {
                Otevri(den.datum, CastecnyDen(den));
                continue;
            }
            // The end is tried on the partial day first, because m_casKonPovolen is read after it
            // to decide whether the interval may end with a partial day. With whole days on the
            // 3rd and 4th and a partial 5th, the result is either one interval from the 3rd to the
            // 5th, or one to the 4th and a new one opened on the 5th.
            if (!Nahlas(m_interval->SetKonec(den.datum)))
                continue;
            if (m_interval->m_casKonPovolen) {
                if (Nahlas(m_interval->SetOdpracZac(m_prvniDen)) &&
                    Nahlas(m_interval->SetOdpracKon(CastecnyDen(den))) &&
                    Nahlas(m_wiz.Validate(1)) && Nahlas(m_wiz.Save(1)))
                    Uspech();
            } else {
                m_interval->SetKonec(PlusDny(den.datum, -1));
                if (Nahlas(m_wiz.Validate(1)) && Nahlas(m_interval->SetOdpracZac(m_prvniDen)) &&
                    Nahlas(m_wiz.Save(1)))
                    Uspech();
                Otevri(den.datum, CastecnyDen(den));
            }
        } else if (m_interval) {
            // A day off marked N extends the absence.
            if (h == 0 && den.znacka == u'N') {
                NepracovniDen(den.datum);
            } else if (h == 0 && den.znacka == u'X') {
                // A day off marked X ends the absence, even if the next working day is absent
                // again.
                Zavri(KonecUzavreni(den.datum));
                m_cekajiciDen = InitDatumNull();
            } else if (h == 0) {
                // An unmarked day off extends the absence only for codes from 2300. For lower
                // codes the interval stays open but its end does not move: with absence on the 5th
                // and days off on the 6th and 7th, a worked 8th closes it on the 5th, while a
                // whole absent 8th carries it on to the 8th.
                if (m_kod >= 2300)
                    NepracovniDen(den.datum);
            } else {
                Zavri(KonecUzavreni(den.datum));
            }
        } else if (h == 0 && den.znacka == u'N') {
            // An absence may also begin on a day off, but only when that day is marked N.
            Otevri(den.datum, -1);
        }
    }
    // An absence still running when the days run out is closed here, on the pending day if there
    // is one, otherwise on the last day of the month.
    if (m_interval) {
        const COleDateTime posledni = nepr09::IsPlatne(m_cekajiciDen)
                                          ? m_cekajiciDen
                                          : InitDatum(obdobi.rok, obdobi.mesic, quint16(pocet));
        Zavri(posledni);
    }
    return m_problem;
}

} // namespace

bool ImportujDny09(CAoKontrolaData& wiz, COleDateTime& cekajiciDen,
                   const std::function<void(CBoInterval09*)>& pripoj, const CAoVeta& veta,
                   const QString& radek, CAoImportLog& log)
{
    // A new object for each record, so no open interval or problem flag passes from one to the
    // next.
    ImportDnu beh(wiz, cekajiciDen, pripoj, radek, log);
    return beh.Importuj(veta);
}
