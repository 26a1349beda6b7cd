#include "reports/stores/CAoGrpRadek.h"

void CAoGrpRadek::SetHodnota(quint8 sloupec, const QVariant& hodnota)
{
    if (hodnoty.find(sloupec) == hodnoty.end()) {
        const auto cislo = cisla.find(sloupec);
        hodnoty[sloupec] = QVariant(cislo != cisla.end() ? cislo->second : 0);
    }
    if (hodnota.isValid())
        hodnoty[sloupec] = hodnota;
}

void CAoSoucet3::Add(const CAoSoucet3& other)
{
    klic1 = other.klic1;
    klic2 = other.klic2;
    castka1 += other.castka1;
    castka2 += other.castka2;
    castka3 += other.castka3;
}
