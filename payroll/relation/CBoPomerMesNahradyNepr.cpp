// Compensation of absences that the relation month pays itself, chosen by the component's
// calculation method.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "platform/COleDateTimeInline.h"

namespace {

quint8 nahradyNeprVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : 0;
}

// Relations under the pay-law codes 5 and 8 get no compensation of their holidays, public
// holidays, obstacles and lost salary.
bool nahradyNeprBezNahrady(quint8 zakon, quint8 vypocet)
{
    if (zakon != 5 && zakon != 8)
        return false;
    return IsVypocet(vypocet, VypocetSkupina::NahradaVolna);
}

bool nahradyNeprPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

double CBoPomerMes::GetNahradaZaMinuty(qint32 minuty, const CAoObdobi& obdobi, qint32* prumer)
{
    qint32 a = 0;
    if (prumer && *prumer >= 0) {
        a = *prumer;
    } else {
        FindMzdaPlat(true, &a, obdobi, true);
        if (prumer)
            *prumer = a;
    }
    return double(a) * double(minuty) / 60.0;
}

double CBoPomerMes::GetMinMzdaPomerna(const CBoNeprS& neprit) const
{
    const double mzda = double(GetMinimalniMzda(neprit.zacatek)) * 100.0;
    if (!nahradyNeprPlatne(neprit.zacatek) || !nahradyNeprPlatne(neprit.konec))
        return mzda;
    const int d = GetPocetDnu(neprit.zacatek.GetMonth(), neprit.zacatek.GetYear());
    int k = neprit.konec.GetDay() - neprit.zacatek.GetDay() + 1;
    // A first or last day worked in part is not a day of absence here.
    if (neprit.minzac != -1 && neprit.minzac < GetHodinyDne(neprit.zacatek, neprit.kod))
        --k;
    if (neprit.zacatek != neprit.konec && neprit.minkon != -1 &&
        neprit.minkon < GetHodinyDne(neprit.konec, neprit.kod))
        --k;
    if (k < d)
        return mzda * k / d;
    return mzda;
}

void CBoPomerMes::SpoctiNahraduVojSluzby(const CAoObdobi& obdobi, CBoMzdaS& polozka)
{
    qint32 prumer = 0;
    const CBoMzdaS* p6002 = GetMzdaPlat();
    if (obdobi.GetMesic() % 3 == 0 || !p6002)
        ComputeMzdaPlat(nullptr, &prumer, obdobi, false);
    else
        prumer = p6002->hodnota;
    polozka.hodnota = RoundKoruny(GetNahradaZaMinuty(polozka.pocjed, obdobi, &prumer));
    polozka.sazba = prumer;
}

void CBoPomerMes::SpoctiNahrady(CBoPracMes&, const CAoObdobi& obdobi, double pomerUvazku)
{
    if (m_neprit.empty())
        return;
    const quint8 zakon = m_pomer ? m_pomer->GetPlatovyZakon() : 0;
    // The fund of the whole month, read once: the lost salary is the month's salary for the
    // absent share of it.
    qint32 fond = 0;
    GetOdpracovano(nullptr, &fond, nullptr, nullptr, nullptr, nullptr);

    for (CBoNeprS& n : m_neprit) {
        if (nahradyNeprPlatne(n.zacatek) && obdobi.IsAfter(GetObdobiDatumu(n.zacatek)))
            continue;
        if (nahradyNeprPlatne(n.konec) && obdobi.IsBefore(GetObdobiDatumu(n.konec)))
            break;

        const quint8 vypocet = nahradyNeprVypocet(FindKontext(), n.kod);
        const bool bez = nahradyNeprBezNahrady(zakon, vypocet);
        const qint32 minuty = n.pocjed & 0xFFFF;
        // The average is read once per item and only for the methods that use it.
        auto nahrada = [&]() { return GetNahradaZaMinuty(minuty, obdobi, nullptr); };

        if (n.kod == 2007) {
            const double p = n.sazba / 10000.0;
            const qint32 c = RoundKoruny(nahrada() * p);
            const qint32 w = RoundKoruny(GetMinMzdaPomerna(n));
            bool doplatek = false;
            if ((n.informace & 0x0400) == 0)
                doplatek = (n.informace & 0x0010) != 0 || c < w;
            n.sazba_ext = doplatek ? std::max(w - c, 0) : 0;
        }

        switch (vypocet) {
        case Vypocet::INT_DOV_MINZKPUL:
        case Vypocet::INT_KRATD_MINZKPUL:
        case Vypocet::INT_NAHR_MINZK:
            n.hodnota = bez ? 0 : RoundKoruny(nahrada());
            break;
        case Vypocet::INT_SV_MINZK:
        case Vypocet::INT_PROCNAHR_MINZK:
        case Vypocet::INT_PROCNAHR_MINNE:
            n.hodnota = bez ? 0 : RoundKoruny(nahrada() * n.sazba / 10000.0);
            break;
        case Vypocet::INT_VOJCV_MINZK: {
            qint32 r = 0;
            if (obdobi.GetRok() < 2008) {
                r = n.doklad_cislo == 0   ? 6000
                    : n.doklad_cislo == 1 ? 7500
                    : n.doklad_cislo == 2 ? 9000
                                          : 9500;
            }
            n.hodnota = RoundKoruny(nahrada() * r / 10000.0);
            n.sazba = r;
            break;
        }
        case Vypocet::INT_VOJ_MINNE:
        case Vypocet::INT_VOJPR_MINNE:
            n.hodnota = (n.informace & 0x0104) ? 0 : RoundKoruny(nahrada());
            break;
        case Vypocet::INT_KC_MINZK:
        case Vypocet::INT_KC_MINNE:
            n.hodnota = RoundKoruny(n.sazba);
            break;
        case Vypocet::INT_NEPL_MINZK:
        case Vypocet::INT_NEPL_MINNE:
            n.hodnota = 0;
            n.sazba = (n.informace & 0x0410) == 0x0410 ? 0 : RoundKoruny(GetMinMzdaPomerna(n));
            break;
        case Vypocet::INTNAHR_PLAT_MINZK: {
            // The salary counted for the lost salary is the month's overtime base at full
            // working time (the items of summation bit 0x0100 of the relation's remuneration
            // kind, none without a working time), scaled by the working-time ratio.
            if (fond <= 0 || !FindKontext()) {
                n.hodnota = 0;
                break;
            }
            const double plat =
                double(ZakladPrescas2003(GetKontext().GetSlozkyStav(), obdobi, 1.0));
            n.hodnota = RoundKoruny(plat * pomerUvazku * minuty / fond);
            break;
        }
        default:
            break;
        }
    }
}
