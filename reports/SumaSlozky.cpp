/*
 * Adds up one chosen field over the wage items that pass a filter. The template in the header
 * walks the list, asks IsSlozkaSumy about each item and adds what GetHodnotaSumy reads from it;
 * neither keeps any state between items. Some value kinds treat a field as two signed 16-bit
 * numbers, which the two helpers below split.
 */
#include "reports/SumaSlozky.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "payroll/rules/TridySlozek.h"

#include <array>

namespace {

// The cast to qint16 restores the sign that the mask drops: 0x0000FFFF gives -1, not 65535.
qint32 dolni(qint32 pole)
{
    return static_cast<qint16>(static_cast<quint32>(pole) & 0xFFFFu);
}

// The shift keeps the sign of the upper half: 0xFFFF0005 gives -1 here and 5 from dolni.
qint32 horni(qint32 pole)
{
    return pole >> 16;
}

} // namespace

qint32 SumaRocnichPocitadel(const CBoMzdaS& polozka, quint16 mesic)
{
    // Two months per field, in the order of the months.
    const std::array<qint32, 6> pole{
        polozka.GetSazba(),        polozka.GetPocJed(),
        polozka.hodnota,           polozka.GetCisloStred(),
        polozka.GetCisloCinnost(), static_cast<qint32>(polozka.GetCisloZakazka())};
    if (mesic == 0) {
        qint32 suma = 0;
        for (const qint32 p : pole)
            suma += dolni(p) + horni(p);
        return suma;
    }
    // Has to come before the index is computed: month 13 would give (13 - 1) / 2 = 6, one past the
    // last field.
    if (mesic > 12)
        return 0;
    // Month 5 gives index 2 and, being odd, the low half of hodnota; month 12 gives index 5 and
    // the high half of the GetCisloZakazka field.
    const qint32 p = pole[(mesic - 1) / 2];
    return mesic % 2 == 1 ? dolni(p) : horni(p);
}

bool IsSlozkaSumy(const CBoMzdaS& polozka, quint16 kodOd, quint16 kodDo, quint8 rezimOdkud,
                  quint8 odkud, quint16 tridaOdkud, qint32 stred, qint32 cinnost, qint32 zakazka)
{
    if (polozka.GetKod() < kodOd || polozka.GetKod() > kodDo)
        return false;
    // A tridaOdkud other than 2 or 4 sets no limit on the origin here.
    if (tridaOdkud == 2 && polozka.GetOdkud() != 0)
        return false;
    if (tridaOdkud == 4 && polozka.GetOdkud() == 0)
        return false;
    if (!MatchDruhFiltr(polozka.GetOdkud(), rezimOdkud, odkud))
        return false;
    // Zero switches a cost filter off, so these filters cannot pick out the items whose own number
    // is 0.
    if (stred != 0 && polozka.GetCisloStred() != stred)
        return false;
    if (cinnost != 0 && polozka.GetCisloCinnost() != cinnost)
        return false;
    if (zakazka != 0 && static_cast<qint32>(polozka.GetCisloZakazka()) != zakazka)
        return false;
    return true;
}

qint32 GetHodnotaSumy(const CAoObdobi& obdobi, quint8 druh, const CBoMzdaS& p, quint16 mesic)
{
    switch (static_cast<DruhSumy>(druh)) {
    case DruhSumy::Sazba:
        return p.GetSazba();
    case DruhSumy::Hodnota:
        return p.hodnota;
    case DruhSumy::PocJed:
        return p.GetPocJed();
    case DruhSumy::PocJedDolni:
        return dolni(p.GetPocJed());
    case DruhSumy::PocJedHorni:
        return horni(p.GetPocJed());
    case DruhSumy::SazbaDolni:
        return dolni(p.GetSazba());
    case DruhSumy::SazbaHorni:
        return horni(p.GetSazba());
    case DruhSumy::PocDalDolni:
        return dolni(p.GetPocDal());
    case DruhSumy::PocDalHorni:
        return horni(p.GetPocDal());
    case DruhSumy::RocniPocitadla:
        // An item of another year adds 0: for 2009 the sequence number must be 9. No other value
        // kind uses mesic.
        return p.GetCislo() == obdobi.GetRok() % 100 ? SumaRocnichPocitadel(p, mesic) : 0;
    case DruhSumy::Cislo:
        return p.GetCislo();
    case DruhSumy::PocDal:
        return p.GetPocDal();
    case DruhSumy::CisloStred:
        return p.GetCisloStred();
    case DruhSumy::CisloZdroj:
        return static_cast<qint32>(p.GetCisloZdroj());
    case DruhSumy::CisloCinnost:
        return p.GetCisloCinnost();
    case DruhSumy::CisloZakazka:
        return static_cast<qint32>(p.GetCisloZakazka());
    }
    // Reached for a druh above 15, which matches no case.
    return 0;
}

qint32 SumaSlozky(const CAoObdobi& obdobi, quint8 druh, const std::list<CBoMzdaS>& polozky,
                  quint16 kodOd, quint16 kodDo, quint8 rezimOdkud, quint8 odkud, quint16 mesic,
                  quint16 tridaOdkud, qint32 stred, qint32 cinnost, qint32 zakazka)
{
    // The explicit template argument is essential: a plain call would choose this non-template
    // overload again and never end.
    return SumaSlozky<const std::list<CBoMzdaS>&>(obdobi, druh, polozky, kodOd, kodDo, rezimOdkud,
                                                  odkud, mesic, tridaOdkud, stred, cinnost,
                                                  zakazka);
}
