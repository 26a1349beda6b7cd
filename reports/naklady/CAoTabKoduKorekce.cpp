// Rounding corrections of the premiums booked per cost key: each key's premium is rounded on
// its own share of the base, so their sum need not be the employee's premium; the difference
// goes to the keys whose booked premium lies furthest from the exact one.
#include "reports/naklady/CAoTabKodu.h"

#include <cstdlib>

namespace {

const CAoSeznamKodu kKodyKorekcePojistneho{25, 27, 33};
const CAoSeznamKodu kKodyKorekceDruhe{1, 6, 12, 13};
// The social premium the overview measures against: 26 % before 2009, 25 % from 2009; the
// pension part 21.5 %.
constexpr qint32 kSazbaDuchodova = 2150;
qint32 SazbaSocialni(const CAoObdobi& mesic)
{
    return mesic.rok < 2009 ? 2600 : 2500;
}

} // namespace

qint32 CAoTabKodu::RemaindersAtRate(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                                    quint16 kodZakladu, quint16 kodPojistneho, qint32 sazba) const
{
    const CAoObdobiPolozka klicMesice = MakeObdobiPolozka(mesic, polozka);
    qint64 soucet = 0;
    for (const auto& [klic, vnitrni] : m_podleKlicu) {
        const auto it = vnitrni.find(klicMesice);
        if (it == vnitrni.end() || !it->second.Has(kodPojistneho))
            continue;
        const qint64 zaklad = it->second.Get(kodZakladu);
        const qint32 pojistne = it->second.Get(kodPojistneho);
        // Hundredths of a crown, cut toward zero.
        const qint64 presne = zaklad * sazba / 100;
        CAoRozdeleniCast& c = vysledek[klic];
        c.cast += pojistne;
        c.zbytek += static_cast<qint32>(presne - qint64(pojistne) * 100);
        soucet += pojistne;
    }
    return static_cast<qint32>(soucet);
}

qint32 CAoTabKodu::RemaindersSocial(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                                    quint16 kodZakladu, quint16 kodPojistneho) const
{
    return RemaindersAtRate(vysledek, mesic, polozka, kodZakladu, kodPojistneho,
                            SazbaSocialni(mesic));
}

qint32 CAoTabKodu::RemaindersPension(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                                     quint16 kodZakladu, quint16 kodPojistneho) const
{
    return RemaindersAtRate(vysledek, mesic, polozka, kodZakladu, kodPojistneho, kSazbaDuchodova);
}

qint32 CAoTabKodu::RemaindersHalf(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                                  quint16 kodZakladu, quint16 kodPojistneho) const
{
    return RemaindersAtRate(vysledek, mesic, polozka, kodZakladu, kodPojistneho, 5000);
}

void CAoTabKodu::PostCorrections(CAoRozdeleni& zbytky, const CAoObdobi& mesic, qint32 polozka,
                                 const CAoSeznamKodu* kody, qint32 rozdil, CAoTabKodu* druha,
                                 const CAoSeznamKodu* kodyDruhe)
{
    if (rozdil != 0) {
        std::vector<CAoKandidatZbytku> kandidati;
        for (auto& [klic, c] : zbytky) {
            if (rozdil > 0 ? c.zbytek <= 0 : c.zbytek >= 0)
                continue;
            const qint32 k = static_cast<qint32>(kandidati.size());
            kandidati.push_back({{rozdil > 0 ? 50 - c.zbytek : c.zbytek, c.cast, k}, &c.oprava});
        }
        RozdelRozdilKandidatum(std::move(kandidati), rozdil);
    }
    for (const auto& [klic, c] : zbytky) {
        if (c.oprava == 0)
            continue;
        if (kody)
            pridejKody(mesic, polozka, *kody, klic, c.oprava, false);
        if (druha && kodyDruhe)
            druha->pridejKody(mesic, polozka, *kodyDruhe, klic, c.oprava, false);
    }
}

qint32 CAoTabKodu::opravPojistne(CAoRozdeleni& zbytky, const CAoObdobi& mesic, qint32 polozka,
                                 qint32 rozdil, CAoTabKodu* druha)
{
    PostCorrections(zbytky, mesic, polozka, &kKodyKorekcePojistneho, rozdil, druha,
                    &kKodyKorekceDruhe);
    return rozdil;
}

qint32 CAoTabKodu::CorrectSocial(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                                 quint16 kodPojistneho, qint32 pojistne, CAoTabKodu* druha)
{
    CAoRozdeleni zbytky;
    const qint32 rozdil =
        pojistne - RemaindersSocial(zbytky, mesic, polozka, kodZakladu, kodPojistneho);
    return opravPojistne(zbytky, mesic, polozka, rozdil, druha);
}

qint32 CAoTabKodu::CorrectPension(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                                  quint16 kodPojistneho, qint32 pojistne, CAoTabKodu* druha)
{
    CAoRozdeleni zbytky;
    const qint32 rozdil =
        pojistne - RemaindersPension(zbytky, mesic, polozka, kodZakladu, kodPojistneho);
    return opravPojistne(zbytky, mesic, polozka, rozdil, druha);
}

qint32 CAoTabKodu::CorrectHalf(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                               quint16 kodPojistneho, quint16 kod, qint32 castka,
                               CAoRozdeleni* sberKlicu)
{
    CAoRozdeleni zbytky;
    const qint32 rozdil =
        castka - RemaindersHalf(zbytky, mesic, polozka, kodZakladu, kodPojistneho);
    const CAoSeznamKodu kody{static_cast<qint16>(kod), -12, -13};
    PostCorrections(zbytky, mesic, polozka, &kody, rozdil, nullptr, nullptr);
    if (sberKlicu)
        for (const auto& [klic, c] : zbytky)
            (*sberKlicu)[klic].oprava += c.oprava;
    return rozdil;
}

qint32 CAoTabKodu::CorrectAtRate(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                                 quint16 kodPojistneho, quint16 kod, qint32 castka, qint32 sazba)
{
    CAoRozdeleni zbytky;
    const qint32 rozdil =
        castka - RemaindersAtRate(zbytky, mesic, polozka, kodZakladu, kodPojistneho, sazba);
    const CAoSeznamKodu kody{static_cast<qint16>(kod)};
    PostCorrections(zbytky, mesic, polozka, &kody, rozdil, nullptr, nullptr);
    return rozdil;
}
