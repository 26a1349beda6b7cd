/*
 * Adds the deduction's own fields to a wage item and keeps three texts in one note. SestavText
 * joins the lines and returns the flags of those supplied from outside; GetTextPolozky, GetText1
 * and GetText2 take them apart again by position. The note and the flags in `informace` belong
 * together, as the flags decide whether a stored line is used at all.
 */
#include "common/CBoSrazkaS.h"

#include <QStringList>

CBoSrazkaS::CBoSrazkaS(const CAoObdobi& posledni, quint8 zpusob, qint32 cil, qint32 minhod,
                       qint32 exthod, const QString& poznamka, const CBoMzdaS& mzda)
    : CBoMzdaS(mzda), posledni(posledni), zpusob(zpusob), cil(cil), minhod(minhod), exthod(exthod),
      poznamka(poznamka)
{
}

bool CBoSrazkaS::IsEqualAll(const CBoSrazkaS& other) const
{
    return CBoMzdaS::IsEqualAll(other) && posledni == other.posledni && zpusob == other.zpusob &&
           cil == other.cil && minhod == other.minhod && exthod == other.exthod &&
           poznamka == other.poznamka;
}

// Both change together because the meaning of `cil` depends on `zpusob`.
void CBoSrazkaS::SetZpusob(quint8 zpusob, qint32 cil)
{
    this->zpusob = zpusob;
    this->cil = cil;
}

// The wage part is built first, so a rejected code throws before the deduction's fields exist.
CBoSrazkaS::CBoSrazkaS(const CAoObdobi& posledni, quint8 zpusob, qint32 cil, qint32 minhod,
                       qint32 exthod, const QString& poznamka, qint32 hodnota, qint32 sazba,
                       qint32 pocjed, qint32 pocdal, qint32 sazba_mes, qint32 sazba_hod,
                       qint32 sazba_ext, quint16 cislo_obj, quint16 informace, qint16 relace_info,
                       quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
                       qint32 cislo_cinnost, quint32 cislo_zakazka, quint8 odkud, quint16 kod,
                       quint8 cislo)
    : CBoMzdaS(hodnota, sazba, pocjed, pocdal, sazba_mes, sazba_hod, sazba_ext, cislo_obj,
               informace, relace_info, infoauto, cislo_zdroj, cislo_stred, cislo_cinnost,
               cislo_zakazka, odkud, kod, cislo),
      posledni(posledni), zpusob(zpusob), cil(cil), minhod(minhod), exthod(exthod),
      poznamka(poznamka)
{
}

void CBoSrazkaS::AssignMzda(const CBoMzdaS& mzda)
{
    *this = CBoSrazkaS(mzda);
}

void CBoSrazkaS::SetAll(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal,
                        qint32 sazba_mes, qint32 sazba_hod, qint32 sazba_ext, quint16 informace,
                        qint16 relace_info, quint16 infoauto, quint32 cislo_zdroj,
                        qint32 cislo_stred, qint32 cislo_cinnost, quint32 cislo_zakazka,
                        const CAoObdobi& posledni, quint8 zpusob, qint32 cil, qint32 minhod,
                        qint32 exthod, const QString& poznamka, quint16 cislo_obj)
{
    // `odkud`, `kod` and `cislo` are not among the parameters, so this call replaces values, not
    // the item's key.
    CBoMzdaS::SetAll(hodnota, sazba, pocjed, pocdal, sazba_mes, sazba_hod, sazba_ext, informace,
                     relace_info, infoauto, cislo_zdroj, cislo_stred, cislo_cinnost, cislo_zakazka);
    this->posledni = posledni;
    SetZpusob(zpusob, cil);
    this->minhod = minhod;
    this->exthod = exthod;
    this->poznamka = poznamka;
    // Set here because the wage item's SetAll has no parameter for it.
    this->cislo_obj = cislo_obj;
}

qint32 CBoSrazkaS::GetHodnota(qint32 maska) const
{
    // An exact comparison, not a bit test: this mask combined with other bits goes to the wage
    // item.
    if (maska == kMaskaMinHod)
        return minhod;
    return CBoMzdaS::GetHodnota(maska);
}

namespace {

// Line `index` (from 0) of a note whose lines each end with a line break; empty when missing.
QString srazkaRadekPoznamky(const QString& poznamka, int index)
{
    const QStringList radky = poznamka.split(QLatin1Char('\n'));
    return index < radky.size() ? radky.at(index) : QString();
}

} // namespace

QString CBoSrazkaS::GetTextPolozky() const
{
    return srazkaRadekPoznamky(poznamka, 0);
}

bool CBoSrazkaS::GetText1(QString& text, const QString& dodany) const
{
    // The flag alone decides; a stored second line is ignored while it is set, and an empty
    // `dodany` is taken as it is.
    if (informace & kText1Dodany) {
        text = dodany;
        return true;
    }
    text = srazkaRadekPoznamky(poznamka, 1);
    return false;
}

bool CBoSrazkaS::GetText2(QString& text, const QString& dodany) const
{
    if (informace & kText2Dodany) {
        text = dodany;
        return true;
    }
    text = srazkaRadekPoznamky(poznamka, 2);
    return false;
}

QString CBoSrazkaS::SestavText(const QString& radek1, bool dodany2, const QString& radek2,
                               bool dodany3, const QString& radek3, quint16& priznaky)
{
    // The flags are overwritten, not merged: with both lines supplied the result is 0x00C0, and
    // the caller has to bring it into `informace`. The names run one behind, `dodany2` setting the
    // flag of GetText1.
    priznaky = quint16((dodany2 ? kText1Dodany : 0) | (dodany3 ? kText2Dodany : 0));
    // Each text has to be a single line, since a break inside one would move the later lines to
    // wrong positions.
    return radek1 + QLatin1Char('\n') + radek2 + QLatin1Char('\n') + radek3 + QLatin1Char('\n');
}
