// The month-end carry-over of the insurance items: the marked assessment-base items of a
// relation and the insurance overpayments of the past that are still open after the month.

#include "db/CDaoZulpasDataSestavy.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

constexpr quint16 kPojistneSeznam = 17; // the pay run's list in the message log

// The open balances: social (ends in 3017), pension (3020) and health with the employee's
// and the employer's parts (together in 3026).
struct PojistneZustatky
{
    // Money already paid counts with plus and contributions due with minus. A balance above zero
    // at the end is carried as an overpayment. One at or below zero produces no item of its own
    // and can only travel as a part of 3026.
    qint64 soc = 0;
    qint64 duch = 0;
    qint64 zdr = 0;
    qint64 zdrPrac = 0;
    qint64 zdrOrg = 0;
};

// Which rules count an item: those of the years up to 2007 (also the employee-level walk of
// 2008, there without the employer contributions) or those from 2009.
enum class PojistnePravidla
{
    Do2007,
    Od2009,
    Rok2008
};

qint64 pojistneF(const CBoMzdaS& x)
{
    // Widening the first operand makes the whole sum run in 64 bits, so four large 32-bit fields
    // cannot overflow.
    return qint64(x.pocjed) + x.hodnota + x.pocdal + x.cislo_cinnost;
}

qint64 pojistneA(const CBoMzdaS& x)
{
    // An own item has its amount in pocjed, a correction of another month has it in sazba.
    return x.odkud == 0 ? x.pocjed : x.sazba;
}

// One 3xxx item of a relation month into the balances; `mesic` is the source month's number.
void pojistneZapocti(const CBoMzdaS& x, PojistnePravidla pravidla, quint8 mesic,
                     PojistneZustatky& z)
{
    const bool vlastni = x.odkud == 0;
    const bool od2009 = pravidla == PojistnePravidla::Od2009;
    // Items that count always up to 2007, only as own items from 2009.
    const bool vzdy = od2009 ? vlastni : true;
    // The state-paid and minimum bases: from 2009 also corrections of this month or later.
    const bool statni = od2009 ? (vlastni || x.odkud >= mesic) : true;
    switch (x.kod) {
    case 3000:
    case 3001:
    case 3002:
        // The 2008 walk leaves these three kinds out here because PreplatkyPojistneho2008 deducts
        // them itself from the employee's tax items.
        if (vlastni && pravidla != PojistnePravidla::Rok2008) {
            z.soc -= x.pocjed;
            z.duch -= x.sazba;
            z.zdr -= x.pocdal;
        }
        break;
    case 3015:
        if (vlastni)
            z.soc -= pojistneF(x);
        break;
    case 3017:
        if (vzdy)
            z.soc += x.pocjed;
        break;
    case 3018:
        if (vlastni)
            z.duch -= pojistneF(x);
        break;
    case 3020:
        if (vzdy)
            z.duch += x.pocjed;
        break;
    case 3021:
        if (vlastni)
            z.zdr -= pojistneF(x);
        break;
    case 3022:
        if (vlastni) {
            // The full sum goes against the employee's part, but only two of its fields against
            // the common health balance. With pocjed 100, hodnota 50, pocdal 20 and cislo_cinnost
            // 10, zdrPrac falls by 180 and zdr by 30. Kind 3023 does the same with the employer's
            // part.
            z.zdrPrac -= pojistneF(x);
            z.zdr -= qint64(x.pocdal) + x.cislo_cinnost;
        }
        break;
    case 3023:
        if (vlastni) {
            z.zdrOrg -= pojistneF(x);
            z.zdr -= qint64(x.pocdal) + x.cislo_cinnost;
        }
        break;
    case 3024:
        if (statni)
            z.zdr += pojistneA(x);
        break;
    case 3026:
        if (vzdy) {
            z.zdr += x.pocjed;
            z.zdrPrac += x.pocdal;
            z.zdrOrg += x.cislo_cinnost;
        }
        break;
    case 3027:
        if (statni) {
            // The amount leaves the common balance and the employee's part together; the
            // employer's part is not touched.
            z.zdr -= pojistneA(x);
            z.zdrPrac -= pojistneA(x);
        }
        break;
    default:
        break;
    }
}

void pojistneZprava(const CBoMesicKontext* kontext, const char* text)
{
    // Without a context or its report data the message is dropped silently. The overpayment item
    // has been added by then, so the carry itself does not depend on the log.
    if (kontext) {
        if (CDaoZulpasDataSestavy* data = kontext->GetData<CDaoZulpasDataSestavy>())
            data->AddVyuctZmena(kPojistneSeznam, QString::fromUtf8(text), InitDatumNull());
    }
}

CBoMzdaS pojistnePreplatek(quint16 kod, qint64 pocjed, qint64 pocdal = 0, qint64 cinnost = 0)
{
    CBoMzdaS p;
    p.kod = kod;
    // Balances are summed in 64 bits and go back into 32-bit fields here, so each must fit qint32.
    p.pocjed = qint32(pocjed);
    p.pocdal = qint32(pocdal);
    p.cislo_cinnost = qint32(cinnost);
    return p;
}

const char* const kPojistneSoc = "Přeplatek sociálního pojištění!";
const char* const kPojistneZdr = "Přeplatek zdravotního pojištění!";

} // namespace

// Does two jobs in one walk over the relation's results: copies the marked base items into m_mesic
// and sums the balances that decide on overpayment items. The rules follow the year of the source
// month, not of the target. For a 2008 source only the base items are copied, since the balances
// of that year belong to the whole employee and are settled by PreplatkyPojistneho2008.
void CBoMzdyStroj::PrevodPojistneho(CBoPracMes& zdroj, PomerPos pomerPos, qint32 stav)
{
    if (pomerPos == m_pomery.end())
        return;
    const CAoPracPomerS& pomer = *pomerPos;
    // A relation without a month in the source has nothing to carry and no balance.
    const CBoPomerMes* m = zdroj.FindPomer(pomer.cislo_pp);
    if (!m)
        return;
    CBoPomerMes* t = m_mesic.FindPomer(pomer.cislo_pp);
    const quint16 rok = zdroj.GetObdobi().rok;
    const quint8 mesic = zdroj.GetObdobi().mesic;
    const PojistnePravidla pravidla =
        rok >= 2009 ? PojistnePravidla::Od2009 : PojistnePravidla::Do2007;
    PojistneZustatky z;
    if (rok != 2008) {
        for (const CBoMzdaS& p : m->m_polozky) {
            // Stopping at the first correction relies on own items standing before corrections in
            // the list; an own item after one would not be read.
            if (rok >= 2009 && p.odkud != 0)
                break;
            if (p.kod == 6006) {
                z.soc = p.sazba;
            } else if (p.kod == 6008) {
                z.zdr = p.sazba;
                z.zdrPrac = p.cislo_stred;
                z.zdrOrg = p.cislo_cinnost;
            }
        }
    }
    for (const CBoMzdaS& x : m->m_vysledky) {
        if (rok != 2008)
            pojistneZapocti(x, pravidla, mesic, z);
        const bool zaklad = x.kod == 3015 || x.kod == 3018 || (x.kod >= 3021 && x.kod <= 3023);
        // The new month gets the item with pocdal and its mark, so it can be carried again, while
        // the computed amounts start from zero. An item with no pocdal has nothing to hand on, and
        // a stav of -1 stops this carry altogether.
        if (t && x.odkud == 0 && (x.informace & 0x0080) && stav != -1 && zaklad && x.pocdal != 0) {
            CBoMzdaS nova = x;
            nova.cislo = 0;
            nova.hodnota = 0;
            nova.sazba = 0;
            nova.pocjed = 0;
            t->AddPolozka(nova);
        }
    }
    if (rok == 2008 || !t)
        return;
    // Social overpayment needs both participations in the new month; the pension one below needs
    // only the social one.
    if (z.soc > 0 && m_mesic.IsPomerUcastSoc(pomer) && m_mesic.IsPomerUcastNem(pomer)) {
        t->AddPolozka(pojistnePreplatek(3017, z.soc));
        pojistneZprava(FindKontext(), kPojistneSoc);
    }
    if (z.duch > 0 && m_mesic.IsPomerUcastSoc(pomer)) {
        t->AddPolozka(pojistnePreplatek(3020, z.duch));
        pojistneZprava(FindKontext(), kPojistneSoc);
    }
    // One part above zero is enough, and all three are then written as they are. Balances 0, 120
    // and -30 give a 3026 with pocjed 0, pocdal 120 and cislo_cinnost -30.
    if ((z.zdr >= 1 || z.zdrPrac >= 1 || z.zdrOrg >= 1) && m_mesic.IsPomerUcastZdr(pomer)) {
        t->AddPolozka(pojistnePreplatek(3026, z.zdr, z.zdrPrac, z.zdrOrg));
        pojistneZprava(FindKontext(), kPojistneZdr);
    }
}

// Takes the opening balances from the employee's own items, adds the results of every relation and
// then the tax items, and inserts what is left over into m_mesic itself, not into a relation. All
// sums must be complete before the first balance is tested, because one relation's surplus may
// cover another's debt.
void CBoMzdyStroj::PreplatkyPojistneho2008(CBoPracMes& zdroj)
{
    if (zdroj.GetObdobi().rok != 2008)
        return;
    const quint8 mesic = zdroj.GetObdobi().mesic;
    PojistneZustatky z;
    for (const CBoMzdaS& p : zdroj.m_zarazeni) {
        if (p.kod == 6006) {
            z.soc = p.sazba;
        } else if (p.kod == 6007) {
            z.duch = p.sazba;
        } else if (p.kod == 6008) {
            z.zdr = p.sazba;
            z.zdrPrac = p.cislo_stred;
            z.zdrOrg = p.cislo_cinnost;
        }
    }
    for (const CBoPomerMes& pomerMes : zdroj.m_pomery)
        for (const CBoMzdaS& x : pomerMes.m_vysledky)
            pojistneZapocti(x, PojistnePravidla::Rok2008, mesic, z);
    for (const CBoMzdaS& x : zdroj.m_dane) {
        if (x.kod >= 3000 && x.kod <= 3002) {
            if (x.odkud == 0) {
                z.soc -= x.sazba;
                z.duch -= x.sazba;
                z.zdr -= x.sazba;
            }
        } else if (x.kod == 3017 || x.kod == 3020 || x.kod == 3024 || x.kod == 3026 ||
                   x.kod == 3027) {
            // Only these kinds are taken from the tax items; under the 2008 rules they count for
            // corrections too.
            pojistneZapocti(x, PojistnePravidla::Rok2008, mesic, z);
        }
    }
    if (z.soc > 0 && m_mesic.IsAnyUcastSoc() && m_mesic.IsAnyUcastNem()) {
        m_mesic.InsertPolozka(pojistnePreplatek(3017, z.soc));
        pojistneZprava(FindKontext(), kPojistneSoc);
    }
    if (z.duch > 0 && m_mesic.IsAnyUcastSoc()) {
        m_mesic.InsertPolozka(pojistnePreplatek(3020, z.duch));
        pojistneZprava(FindKontext(), kPojistneSoc);
    }
    if ((z.zdr > 0 || z.zdrPrac > 0 || z.zdrOrg > 0) && m_mesic.IsAnyUcastZdr()) {
        m_mesic.InsertPolozka(pojistnePreplatek(3026, z.zdr, z.zdrPrac, z.zdrOrg));
        pojistneZprava(FindKontext(), kPojistneZdr);
    }
}
