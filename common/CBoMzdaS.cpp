#include "common/CBoMzdaS.h"

#include "common/CZulpasException.h"

CBoMzdaS::CBoMzdaS(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
                   qint32 sazba_hod, qint32 sazba_ext, quint16 cislo_obj, quint16 informace,
                   qint16 relace_info, quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
                   qint32 cislo_cinnost, quint32 cislo_zakazka, quint8 odkud, quint16 kod,
                   quint8 cislo)
    : odkud(odkud), kod(kod), cislo(cislo), hodnota(hodnota), sazba(sazba), pocjed(pocjed),
      pocdal(pocdal), sazba_ext(sazba_ext), sazba_hod(sazba_hod), sazba_mes(sazba_mes),
      cislo_obj(cislo_obj), informace(informace), relace_info(relace_info), infoauto(infoauto),
      cislo_zdroj(cislo_zdroj), cislo_stred(cislo_stred), cislo_cinnost(cislo_cinnost),
      cislo_zakazka(cislo_zakazka)
{
    if (kod < 1000 || (kod >= 7000 && kod <= 9999))
        ThrowZulpasException();
}

void CBoMzdaS::GetObdobi(CAoObdobi& obdobi) const
{
    obdobi.Clear();
}

bool CBoMzdaS::IsEqual(const CBoMzdaS& other) const
{
    return odkud == other.odkud && kod == other.kod && cislo == other.cislo;
}

bool CBoMzdaS::IsEqualAll(const CBoMzdaS& other) const
{
    return IsEqual(other) && hodnota == other.hodnota && sazba == other.sazba &&
           pocjed == other.pocjed && pocdal == other.pocdal && sazba_ext == other.sazba_ext &&
           sazba_hod == other.sazba_hod && sazba_mes == other.sazba_mes &&
           cislo_obj == other.cislo_obj && informace == other.informace &&
           relace_info == other.relace_info && infoauto == other.infoauto &&
           cislo_zdroj == other.cislo_zdroj && cislo_stred == other.cislo_stred &&
           cislo_cinnost == other.cislo_cinnost && cislo_zakazka == other.cislo_zakazka;
}

bool CBoMzdaS::IsAfter(const CBoMzdaS& other) const
{
    if (odkud != other.odkud)
        return other.odkud < odkud;
    if (kod != other.kod)
        return other.kod < kod;
    if (cislo == 0)
        return other.cislo != 0;
    if (other.cislo == 0)
        return false;
    return other.cislo < cislo;
}

void CBoMzdaS::Ocisluj(const CBoMzdaS* predchozi)
{
    if (cislo != 0)
        return;
    if (predchozi && predchozi->odkud == odkud && predchozi->kod == kod)
        cislo = quint8(predchozi->cislo + 1);
    else
        cislo = 1;
}
