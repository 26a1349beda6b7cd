#include "reports/SumaSlozky.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "payroll/rules/TridySlozek.h"

#include <array>

namespace {

qint32 dolni(qint32 pole)
{
    return static_cast<qint16>(static_cast<quint32>(pole) & 0xFFFFu);
}

qint32 horni(qint32 pole)
{
    return pole >> 16;
}

bool isVybrana(const CBoMzdaS& polozka, quint16 kodOd, quint16 kodDo, quint8 rezimOdkud,
               quint8 odkud, quint16 tridaOdkud, qint32 stred, qint32 cinnost, qint32 zakazka)
{
    if (polozka.GetKod() < kodOd || polozka.GetKod() > kodDo)
        return false;
    if (tridaOdkud == 2 && polozka.GetOdkud() != 0)
        return false;
    if (tridaOdkud == 4 && polozka.GetOdkud() == 0)
        return false;
    if (!MatchDruhFiltr(polozka.GetOdkud(), rezimOdkud, odkud))
        return false;
    if (stred != 0 && polozka.GetCisloStred() != stred)
        return false;
    if (cinnost != 0 && polozka.GetCisloCinnost() != cinnost)
        return false;
    if (zakazka != 0 && static_cast<qint32>(polozka.GetCisloZakazka()) != zakazka)
        return false;
    return true;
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
    if (mesic > 12)
        return 0;
    const qint32 p = pole[(mesic - 1) / 2];
    return mesic % 2 == 1 ? dolni(p) : horni(p);
}

qint32 SumaSlozky(const CAoObdobi& obdobi, quint8 druh, const std::list<CBoMzdaS>& polozky,
                  quint16 kodOd, quint16 kodDo, quint8 rezimOdkud, quint8 odkud, quint16 mesic,
                  quint16 tridaOdkud, qint32 stred, qint32 cinnost, qint32 zakazka)
{
    qint32 suma = 0;
    for (const CBoMzdaS& p : polozky) {
        if (!isVybrana(p, kodOd, kodDo, rezimOdkud, odkud, tridaOdkud, stred, cinnost, zakazka))
            continue;
        switch (static_cast<DruhSumy>(druh)) {
        case DruhSumy::Sazba:
            suma += p.GetSazba();
            break;
        case DruhSumy::Hodnota:
            suma += p.hodnota;
            break;
        case DruhSumy::PocJed:
            suma += p.GetPocJed();
            break;
        case DruhSumy::PocJedDolni:
            suma += dolni(p.GetPocJed());
            break;
        case DruhSumy::PocJedHorni:
            suma += horni(p.GetPocJed());
            break;
        case DruhSumy::SazbaDolni:
            suma += dolni(p.GetSazba());
            break;
        case DruhSumy::SazbaHorni:
            suma += horni(p.GetSazba());
            break;
        case DruhSumy::PocDalDolni:
            suma += dolni(p.GetPocDal());
            break;
        case DruhSumy::PocDalHorni:
            suma += horni(p.GetPocDal());
            break;
        case DruhSumy::RocniPocitadla:
            if (p.GetCislo() == obdobi.GetRok() % 100)
                suma += SumaRocnichPocitadel(p, mesic);
            break;
        case DruhSumy::Cislo:
            suma += p.GetCislo();
            break;
        case DruhSumy::PocDal:
            suma += p.GetPocDal();
            break;
        case DruhSumy::CisloStred:
            suma += p.GetCisloStred();
            break;
        case DruhSumy::CisloZdroj:
            suma += static_cast<qint32>(p.GetCisloZdroj());
            break;
        case DruhSumy::CisloCinnost:
            suma += p.GetCisloCinnost();
            break;
        case DruhSumy::CisloZakazka:
            suma += static_cast<qint32>(p.GetCisloZakazka());
            break;
        }
    }
    return suma;
}
