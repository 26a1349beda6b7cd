#pragma once

#include "common/CAoVeta.h"
#include "forms/CBoKVydelekWiz.h"

// The average earnings for labour-law purposes of one employment relation (the relation
// month's item 6002, an hourly average in hundredths): the earnings controller in that
// configuration, with the names its forms use. The same controller stores the relation's
// average and assessable earnings of an exchange record (58).
class CBoKPrumvydWiz : public CBoKVydelekWiz
{
public:
    static constexpr int kOtazkaZrusitMinuly = 10096;
    // An imported value that is not a whole number of 0 or more that the item can hold.
    static constexpr int kChybaImportPrumer = 15966;
    static constexpr int kChybaImportZapvyd = 15967;

    CBoKPrumvydWiz(void*, qint32 id, const CAoParamDDX& param) : CBoKVydelekWiz(kPrumer, id, param)
    {
    }

    // One exchange record 58: the relation (field 3), the average in hundredths an hour
    // (field 4) and the assessable daily earnings in whole crowns (field 5), checked and
    // stored as typed values are; then the controller is bound again. The result code of the
    // check (0 when stored).
    int ImportVeta(const CAoVeta& veta);
    // The check-first form of the same (ImportZaznamu.h): loads the record without storing.
    void LoadFromVeta(const CAoVeta& veta);

    int OnZadanyPrumer(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        return OnZadany(smer, hodnota, typ, pole);
    }

    QString& m_textPrumeru = m_text;
    CBoMzdaS*& m_pPrumer = m_pPolozka;
    qint32& m_casMinut = m_delka;
};
