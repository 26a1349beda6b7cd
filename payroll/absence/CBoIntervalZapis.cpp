/*
 * Turns the parts of an interval into absence records of the relation month. Each part goes
 * through a cutting step, which splits it at a reduction interval or at a month end, and then
 * through a step that builds the record and gives it a freed sequence number if one is left. The
 * data passed along is working state that changes during the writing, so the records have to be
 * written in date order. Freed numbers must be set before the writing, and the holiday half days
 * collected are read after it.
 */
#include "payroll/absence/CBoIntervalZapis.h"

#include "common/CAoObdobi.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VypocetCisla.h"

namespace {

bool ZapisStaryPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Code 2407 is left out because it is the reduction itself. Code 2210 is not included either, so
// its records are not cut at a reduction.
bool ZapisStaryNemoc(quint16 kod)
{
    return (kod >= 2400 && kod <= 2406) || kod == 2450;
}

bool ZapisStaryVojenska(quint8 metoda)
{
    return metoda == Vypocet::INT_VOJ_MINNE || metoda == Vypocet::INT_VOJPR_MINNE;
}

bool ZapisStaryDovolena(quint8 metoda)
{
    return metoda == Vypocet::INT_DOV_MINZKPUL || metoda == Vypocet::INT_KRATD_MINZKPUL;
}

} // namespace

IntervalStaryZapis::IntervalStaryZapis(CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
    : m_pomerMes(pomerMes), m_obdobi(obdobi)
{
}

void IntervalStaryZapis::SetVolnaCisla(const CBoPomerMes::VolnaCisla& volna)
{
    ClearCisla();
    m_volna2210.assign(volna.kod2210.begin(), volna.kod2210.end());
    m_volna.assign(volna.ostatni.begin(), volna.ostatni.end());
}

void IntervalStaryZapis::ClearCisla()
{
    m_volna2210.clear();
    m_volna.clear();
}

// Numbers of 2210 records are kept in a queue apart from the rest. A returned number goes to the
// back and is handed out after those already waiting.
void IntervalStaryZapis::VratCislo(const CBoNeprS& zaznam)
{
    (zaznam.GetKod() == 2210 ? m_volna2210 : m_volna).push_back(zaznam.GetCislo());
}

quint8 IntervalStaryZapis::DejCislo(quint16 kod)
{
    std::deque<quint8>& fronta = kod == 2210 ? m_volna2210 : m_volna;
    // 0 stands for no freed number and is passed on to PridejNepr as it is.
    if (fronta.empty())
        return 0;
    const quint8 cislo = fronta.front();
    fronta.pop_front();
    return cislo;
}

void IntervalStaryZapis::Zapis(Data& data, const std::vector<IntervalStaryRozpis::Usek>& casti)
{
    for (std::size_t k = 0; k < casti.size(); ++k) {
        const IntervalStaryRozpis::Usek& u = casti[k];
        const bool posledni = k + 1 == casti.size();
        // Only the outer ends of the interval can have a minute; the borders between parts are
        // whole days, marked -1.
        const qint16 minOd = k == 0 ? data.minOd : qint16(-1);
        const qint16 minDo = posledni ? data.minDo : qint16(-1);
        const qint32 sazba = u.sazba == -1 ? data.sazba : u.sazba;
        ZapisUsek(data, u.od, minOd, u.do_, minDo, sazba, u.priznaky & 0xABFF,
                  static_cast<quint16>(u.statis), posledni);
    }
    if ((data.kod == 2402 || data.kod == 2404) && data.druh == 0) {
        // The loss-of-earnings records are written as items of their own component: by its
        // method they carry the given loss-of-earnings amount, not the injury's earnings.
        const quint16 kod = data.kod;
        const quint8 metoda = data.metoda;
        // Code and method are switched together, since the flags and the amount of a record depend
        // on both, and are put back afterwards because the caller's data is being changed.
        data.kod = 2210;
        data.metoda = data.metoda2210;
        if (!ZapisStaryPlatne(data.mesicOd)) {
            ZapisUsek(data, data.od, data.minOd, data.do_, data.minDo, data.sazba, 0, 0, false);
        } else {
            ZapisUsek(data, data.mesicOd, data.minOd, data.mesicDo, data.minDo, data.sazba, 0, 0,
                      false);
            // What lies past the month section gets a record of its own: with a section of 20 to
            // 30 April and an end on 10 May, it runs from 1 to 10 May.
            if (ZapisStaryPlatne(data.do_) && data.mesicDo < data.do_)
                ZapisUsek(data, PlusDny(data.mesicDo, 1), -1, data.do_, data.minDo, data.sazba, 0,
                          0, false);
        }
        data.kod = kod;
        data.metoda = metoda;
    }
}

quint16 IntervalStaryZapis::priznakyUseku(const Data& d, const COleDateTime& od, qint32 sazba,
                                          quint16 priznaky, bool posledni) const
{
    // The mask drops 0x0400, 0x1000 and 0x4000 from the incoming flags; these are decided only by
    // the conditions below.
    quint16 f = priznaky & 0xABFF;
    const bool k2210 = d.kod == 2210;
    if (d.nenavazuje)
        f |= 0x0002;
    // For military methods this flag comes from a zero rate; for the others it comes from
    // splatnost.
    if (ZapisStaryVojenska(d.metoda) ? sazba == 0 : d.splatnost != 0)
        f |= 0x0004;
    if (d.sazbaZadana)
        f |= 0x0008;
    if (d.druh == 1 || d.druh == 3)
        f |= 0x0010;
    if (k2210 ? d.vydelek2210Zadan : d.vydelekZadan)
        f |= 0x0020;
    if (k2210 ? d.vydelek2210Prevzat : d.vydelekPrevzat)
        f |= 0x0040;
    if ((d.osamely && (ZapisStaryVojenska(d.metoda) || d.kod == 2406)) ||
        (d.pulden && ZapisStaryDovolena(d.metoda)))
        f |= 0x0100;
    if (d.neplatiOrganizace)
        f |= 0x0200;
    if (d.druh == 2 || d.druh == 3)
        f |= 0x0400;
    // The year of the record's start decides. With navaz2007 set, a start in December 2007 gets no
    // flag and one in January 2008 gets 0x1400. Where both continuations would apply, the 2003 one
    // wins.
    if (ZapisStaryNemoc(d.kod) && ZapisStaryPlatne(od)) {
        const int rok = od.GetYear();
        if (d.navaz2003 && rok >= 2004)
            f |= 0x1000;
        else if (d.navaz2007 && rok >= 2008)
            f |= 0x1400;
        if (d.navaz2003Prevzato && rok >= 2004)
            f |= 0x2000;
        else if (d.navaz2007Prevzato && rok >= 2008)
            f |= 0x2400;
    }
    if (posledni && (d.hlaseni || d.hlaseniZaznam))
        f |= 0x4000;
    return f;
}

void IntervalStaryZapis::ZapisUsek(Data& data, COleDateTime od, qint16 minOd,
                                   const COleDateTime& do_, qint16 minDo, qint32 sazba,
                                   quint16 priznaky, quint16 statis, bool posledni)
{
    if (data.novyPripad)
        statis |= 1;
    const quint16 f = priznakyUseku(data, od, sazba, priznaky, posledni);
    if (ZapisStaryNemoc(data.kod)) {
        COleDateTime rs;
        COleDateTime re;
        qint32 k = 10000;
        // With a part from 1 to 20 and a reduction from 5 to 10 at 5000, days 1 to 4 are written
        // with 10000, meaning unreduced, days 5 to 10 with 5000, and days 11 to 20 go through this
        // method again.
        if (NajdiKraceni(od, do_, rs, re, k)) {
            if (od < rs) {
                ZapisZaznam(data, od, minOd, SubtractDny(rs, 1), -1, 10000, sazba, f, statis);
                od = rs;
                minOd = -1;
            }
            if (do_ <= re) {
                ZapisZaznam(data, od, minOd, do_, minDo, static_cast<qint16>(k), sazba, f, statis);
                return;
            }
            ZapisZaznam(data, od, minOd, re, -1, static_cast<qint16>(k), sazba, f, statis);
            // The unprocessed flags are passed on, so the rest works out its own from its later
            // start and may meet a further reduction.
            ZapisUsek(data, PlusDny(re, 1), -1, do_, minDo, sazba, priznaky, statis, posledni);
            return;
        }
    } else if (ZapisStaryVojenska(data.metoda) && sazba != 0 && data.druh == 0 &&
               (od.GetMonth() != do_.GetMonth() || od.GetYear() != do_.GetYear())) {
        const COleDateTime konecMesice =
            InitDatum(od.GetYear(), od.GetMonth(), GetPocetDnuMesiceDatumu(od));
        ZapisZaznam(data, od, minOd, konecMesice, -1, 10000, sazba, f, statis);
        od = PlusDny(konecMesice, 1);
        minOd = -1;
    }
    ZapisZaznam(data, od, minOd, do_, minDo, 10000, sazba, f, statis);
}

void IntervalStaryZapis::ZapisZaznam(Data& data, const COleDateTime& od, qint16 minOd,
                                     const COleDateTime& do_, qint16 minDo, qint16 kraceni,
                                     qint32 sazba, quint16 priznaky, quint16 statis)
{
    // Hundredths become ten-thousandths: 12345 gives 1234500, computed in 64 bits. A negative
    // amount stays -1, none, and is not scaled.
    const qint64 hodnota = data.metoda == Vypocet::INT_ZTR06_MINZ
                               ? (data.castka2210 < 0 ? qint64(-1) : qint64(data.castka2210) * 100)
                               : data.zapVydelek;
    if (ZapisStaryDovolena(data.metoda)) {
        // For holiday the rate field carries the number of half days instead of a rate.
        sazba = m_pomerMes.GetPulDnyDovolene(m_obdobi, od, minOd, do_, minDo);
        m_cerpani.emplace_back(od, static_cast<qint16>(sazba));
    }
    // The flags were worked out once for the whole part, before its first record set this mark, so
    // later pieces of the same part have to get it here.
    if (ZapisStaryNemoc(data.kod) && data.vydelekPrevzat)
        priznaky |= 0x0040;
    CBoMzdaS hodnoty;
    hodnoty.sazba = sazba;
    hodnoty.cislo_obj = data.cisloObj;
    hodnoty.informace = priznaky;
    hodnoty.cislo_zdroj = data.zdroj;
    hodnoty.cislo_stred = data.stredisko;
    hodnoty.cislo_cinnost = data.cinnost;
    hodnoty.cislo_zakazka = data.zakazka;
    m_pomerMes.PridejNepr(od, minOd, do_, minDo, hodnota, data.dokladCislo, data.dokladMater,
                          kraceni, hodnoty, 0, 0, 0, statis, QString(), 0, data.kod,
                          DejCislo(data.kod));
    if (ZapisStaryNemoc(data.kod)) {
        // Every further record of the case takes the earnings over from the first.
        data.vydelekPrevzat = 1;
    }
}

bool IntervalStaryZapis::NajdiKraceni(const COleDateTime& od, const COleDateTime& do_,
                                      COleDateTime& rs, COleDateTime& re, qint32& k) const
{
    bool nalezeno = false;
    // Relies on the items being sorted by start, as it stops at the first one past do_. Adjoining
    // reductions of equal rate are joined: 5 to 10 and 11 to 15 give 5 to 15. When none is found,
    // the output values stay untouched.
    for (const CBoNeprS& n : m_pomerMes.m_neprit) {
        if (n.GetKod() != 2407)
            continue;
        if (ZapisStaryPlatne(n.konec) && n.konec < od)
            continue;
        if (ZapisStaryPlatne(n.zacatek) && n.zacatek > do_)
            break;
        if (!nalezeno) {
            rs = n.zacatek;
            re = n.konec;
            k = n.GetSazba();
            nalezeno = true;
            continue;
        }
        if (IsDatumEqual(n.zacatek, PlusDny(re, 1)) && n.GetSazba() == k)
            re = n.konec;
        else
            break;
    }
    return nalezeno;
}
