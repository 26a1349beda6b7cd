// Wage items priced from a base sum of the month's other wage items, from the relation's tariff
// or from the minutes of an interval of the month. The bases are in hundredths; a percentage
// is per ten thousand; amounts are rounded once, half away from zero, to whole crowns.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <cmath>

namespace {

// The quotient of exact integers rounded half away from zero; 0 for a divisor of 0.
qint32 ocenZakladyPodil(__int128 citatel, __int128 jmenovatel)
{
    if (jmenovatel == 0)
        return 0;
    if (jmenovatel < 0) {
        citatel = -citatel;
        jmenovatel = -jmenovatel;
    }
    const bool zaporny = citatel < 0;
    const __int128 a = zaporny ? -citatel : citatel;
    const __int128 q = (2 * a + jmenovatel) / (2 * jmenovatel);
    return qint32(zaporny ? -q : q);
}

// Hundredths with the working-time ratio in them, rounded half away from zero to crowns.
qint32 ocenZakladyKoruny(long double halere)
{
    const long double k = halere / 100.0L;
    return qint32(k < 0 ? -std::floor(-k + 0.5L) : std::floor(k + 0.5L));
}

qint32 ocenZakladyDolni(qint32 j)
{
    return j & 0xFFFF;
}

qint32 ocenZakladySPoloviny(quint16 horni, qint32 dolni)
{
    return qint32((quint32(horni) << 16) | (quint32(dolni) & 0xFFFF));
}

// Full-time minutes per day of item 6000 (480 without the item, 510 before 2001) and the
// working-time kind.
void ocenZakladyDen(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint64& den, int& rozvrh)
{
    quint8 druh = 0;
    qint32 rezim = 0;
    if (mes.GetUvazek(&druh, &rezim)) {
        den = rezim;
        rozvrh = druh;
        return;
    }
    den = obdobi.GetRok() < 2001 ? 510 : 480;
    rozvrh = 0;
}

// B x S x J over the monthly minutes of the older rules: d x 11100 / 510.
qint32 ocenZakladyDo2001(qint64 b, qint64 s, qint64 j, qint64 den)
{
    if (den < 1)
        return 0;
    return ocenZakladyPodil(__int128(b) * s * j * 510, __int128(den) * 11100 * 10000 * 100);
}

// S x J x ratio x B over the fund, per ten thousand, in crowns.
qint32 ocenZakladyZaFond(qint64 s, qint64 j, double pomer, qint64 b, qint64 f)
{
    if (f < 1)
        return 0;
    return ocenZakladyKoruny(static_cast<long double>(s) * j * pomer * b / f / 10000.0L);
}

// The item's amount for its minutes of the fund at the rate (its percentage of the rate, per
// ten thousand), with the rate and the two halves of its units recorded.
void ocenZakladyZaHodiny(const CBoPomerMes& mes, CBoMzdaS& m, const CAoObdobi& obdobi, bool vyjimka,
                         double pomer, qint32 sazba, quint16 horni, qint32 minuty, qint32 zaklad,
                         qint32 procento = 10000)
{
    m.hodnota =
        mes.GetCastkaZaHodinyProc(obdobi, m.kod, vyjimka, sazba, procento, pomer, minuty, zaklad);
    m.sazba = sazba;
    m.pocjed = ocenZakladySPoloviny(horni, minuty);
}

} // namespace

bool CBoPomerMes::OcenMzduZakladem(CBoMzdaS& m, quint8 vypocet, const CAoObdobi& obdobi,
                                   double pomer, qint32 wo, qint32 wn, qint32 f)
{
    Q_UNUSED(wn);
    if (!FindKontext())
        return false;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const qint64 s = m.sazba;
    const qint64 j = m.pocjed;
    const int rok = obdobi.GetRok();
    switch (vypocet) {
    case Vypocet::PRHOD:
    case Vypocet::NADHOD:
    case Vypocet::PRHOD_KL:
    case Vypocet::NADHOD_KL: {
        const qint32 sazba = rok < 2003 ? ZakladPrescas(slozky, obdobi, 1.0)
                                        : ZakladPrescas2003(slozky, obdobi, 1.0);
        m.hodnota = GetCastkaZaHodiny(obdobi, m.kod, false, sazba, pomer, m.pocjed, f);
        return true;
    }
    case Vypocet::PROC_HOD: {
        qint64 den = 0;
        int rozvrh = 0;
        ocenZakladyDen(*this, obdobi, den, rozvrh);
        const qint64 b = ZakladProcHod(slozky, obdobi, 1.0);
        if (rok < 2001) {
            m.hodnota = ocenZakladyDo2001(b, s, j, den);
            return true;
        }
        // Monthly minutes: d x 21,74 for the weekly kinds, d for the monthly ones.
        switch (rozvrh) {
        case 0:
        case 1:
        case 2:
        case 10:
        case 11:
            m.hodnota = ocenZakladyPodil(__int128(b) * s * j, __int128(den) * 2174 * 10000);
            break;
        case 40:
        case 41:
            m.hodnota = ocenZakladyPodil(__int128(b) * s * j, __int128(den) * 10000 * 100);
            break;
        default:
            m.hodnota = 0;
            break;
        }
        return true;
    }
    case Vypocet::PROC_PLATU:
    case Vypocet::PROC_PRES:
    case Vypocet::PROC_NAD:
    case Vypocet::PROC_CAS_JED:
    case Vypocet::PROC_CAS_REZ:
    case Vypocet::PROC_UKO_JED:
    case Vypocet::PROC_UKO_REZ:
    case Vypocet::PROC_PRES_KL:
    case Vypocet::PROC_NAD_KL: {
        qint32 b = 0;
        switch (vypocet) {
        case Vypocet::PROC_PLATU:
            b = ZakladProcPlatu(slozky, obdobi);
            break;
        case Vypocet::PROC_PRES:
            b = ZakladPremiePrescas(slozky);
            break;
        case Vypocet::PROC_NAD:
            b = ZakladPremieNadUvazek(slozky);
            break;
        case Vypocet::PROC_CAS_JED:
            b = ZakladPremieCasJed(slozky);
            break;
        case Vypocet::PROC_CAS_REZ:
            b = ZakladPremieCasRez(slozky);
            break;
        case Vypocet::PROC_UKO_JED:
            b = ZakladPremieUkolJed(slozky);
            break;
        case Vypocet::PROC_UKO_REZ:
            b = ZakladPremieUkolRez(slozky);
            break;
        case Vypocet::PROC_PRES_KL:
            b = ZakladPremiePrescasKlid(slozky);
            break;
        default:
            b = ZakladPremieNadUvazekKlid(slozky);
            break;
        }
        m.hodnota = ocenZakladyPodil(__int128(s) * b, 10000 * 100);
        m.pocjed = b;
        return true;
    }
    case Vypocet::POHOTNA_PROC_HOD:
    case Vypocet::POHOTMI_PROC_HOD: {
        const qint64 b = ZakladPohotovost(slozky, obdobi, 1.0);
        if (rok < 2001) {
            qint64 den = 0;
            int rozvrh = 0;
            ocenZakladyDen(*this, obdobi, den, rozvrh);
            m.hodnota = ocenZakladyDo2001(b, s, j, den);
        } else {
            m.hodnota = ocenZakladyZaFond(s, j, pomer, b, f);
        }
        return true;
    }
    case Vypocet::CASOV_PROC_HOD: {
        // A percentage of the hourly earnings of the month's time and piece wages: their amount
        // over their hours.
        qint32 hodiny = 0;
        const qint64 b = ZakladHodinovy(slozky, obdobi, hodiny);
        m.hodnota =
            hodiny == 0 ? 0 : ocenZakladyPodil(__int128(s) * j * b, __int128(hodiny) * 10000 * 100);
        return true;
    }
    case Vypocet::MUKOL_PROC_HOD: {
        // A percentage of the hourly earnings of the piece wages: their amount over the month's
        // fund of hours. A time wage alone has none.
        const qint64 b = SumaZakladMzdaUkol(slozky, obdobi);
        m.hodnota = f == 0 ? 0 : ocenZakladyPodil(__int128(s) * j * b, __int128(f) * 10000 * 100);
        return true;
    }
    case Vypocet::PROC_HODPLAT:
        m.hodnota = ocenZakladyZaFond(s, j, pomer, ZakladPrescas2003(slozky, obdobi, 1.0), f);
        return true;
    case Vypocet::KCS_MESINT:
    case Vypocet::KCS_ROKINT: {
        const qint32 minuty = SumaMinutPolozky(m);
        m.hodnota = GetCastkaZaHodiny(obdobi, m.kod, true, m.sazba, pomer, minuty, f);
        m.pocjed = ocenZakladySPoloviny(quint16(quint32(m.pocjed) >> 16), minuty);
        return true;
    }
    case Vypocet::TARIF_MES:
    case Vypocet::TARIFZA_MES:
    case Vypocet::TARIFZV_MES:
    case Vypocet::TARIF_ODHOD:
    case Vypocet::TARIF_MESINT:
    case Vypocet::TARIFZA_MESINT:
    case Vypocet::TARIFZV_MESINT:
    case Vypocet::TARIF_CASODHOD:
    case Vypocet::TARPR_MESINT:
    case Vypocet::TARPRZA_MESINT: {
        const CBoTTarifStav& tarify = GetKontext().GetTarifStav();
        quint16 klic = 0;
        qint32 sazba = 0;
        switch (vypocet) {
        case Vypocet::TARIFZA_MES:
        case Vypocet::TARIFZA_MESINT:
            sazba = GetTarifniPlatZaklad(tarify, m, klic, false, obdobi);
            break;
        case Vypocet::TARIFZV_MES:
        case Vypocet::TARIFZV_MESINT:
            sazba = GetTarifniZvyseni(tarify, m, klic, false, obdobi);
            break;
        case Vypocet::TARPR_MESINT:
            sazba = GetTarifNejvyssi(tarify, m, klic, false, obdobi);
            break;
        case Vypocet::TARPRZA_MESINT:
            sazba = GetTarifNejvyssiZaklad(tarify, m, klic, false, obdobi);
            break;
        default:
            sazba = GetTarifniPlat(tarify, m, klic, false, obdobi);
            break;
        }
        switch (vypocet) {
        case Vypocet::TARIF_MES:
        case Vypocet::TARIFZA_MES:
        case Vypocet::TARIFZV_MES:
            ocenZakladyZaHodiny(*this, m, obdobi, true, pomer, sazba, klic, wo, f);
            break;
        case Vypocet::TARIF_ODHOD:
            ocenZakladyZaHodiny(*this, m, obdobi, true, pomer, sazba, klic,
                                ocenZakladyDolni(m.pocjed), f);
            break;
        case Vypocet::TARIF_CASODHOD:
            // An item whose rate is not the tariff's takes the tariff in whole crowns.
            if (m.sazba != sazba)
                sazba /= 100;
            ocenZakladyZaHodiny(*this, m, obdobi, false, 1.0, sazba, klic,
                                ocenZakladyDolni(m.pocjed), 60);
            break;
        case Vypocet::TARPR_MESINT:
        case Vypocet::TARPRZA_MESINT:
            // The supplement is its percentage (`pocdal`) of the class's highest step.
            ocenZakladyZaHodiny(*this, m, obdobi, true, pomer, sazba, klic, SumaMinutRozsahu(m), f,
                                m.pocdal);
            break;
        default:
            ocenZakladyZaHodiny(*this, m, obdobi, true, pomer, sazba, klic, SumaMinutRozsahu(m), f);
            break;
        }
        return true;
    }
    default:
        return false;
    }
}
