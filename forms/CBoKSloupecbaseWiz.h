#pragma once

#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CAoKontrolaPrvek;
class CAoUSestSloupecData;
class IKontrolaOkno;

// What every form that edits one user-report column through the column edit buffer shares:
// the choice lists of the value (group, type, value, format), of the alignment, the three time
// choices, the user labels and the referred column, and keeping the value choice consistent
// while the user changes group, type or value. The sheet or dialog owns the buffer.
class CBoKSloupecbaseWiz : public CAoKontrolaData
{
public:
    // The fixed-list texts: "Všechny" heads the type list.
    static constexpr int kIdVsechny = 6762;

    // Result codes of the column checks; each is also the string-table id of its message.
    static constexpr int kChybaNadpis = 15432;
    static constexpr int kChybaPoradi = 15431;
    static constexpr int kChybaPoradiNovy = 15435;
    static constexpr int kChybaPoradiUlozeny = 15436;
    static constexpr int kChybaSkupina = 15433;
    static constexpr int kChybaHodnota = 15455;
    static constexpr int kChybaKonstanta = 15414;
    static constexpr int kChybaUpresneni = 15434;
    static constexpr int kChybaFormat = 15456;

    CBoKSloupecbaseWiz(CAoUSestSloupecData* data, qint32 id, const CAoParamDDX& param);

    // The control ids of the ten list roles (0: the form has no such list).
    void SetControlIds(int skupina, int typ, int hodnota, int format, int zarovnani, int mesic,
                       int opravy, int hodnoty, int uzivNavesti, int testovany);
    // The ids both column pages pass, with their sorted value and user-label lists.
    void SetControlIdsStranky();
    // The value and user-label lists are added in the order of their texts (the column pages'
    // combo boxes sort their items); the others in the order they are given.
    void SetRaditDleTextu(bool flag) { m_bRaditDleTextu = flag; }

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnSkupinaChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnTypChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnHodnotaChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUzivNavestiChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    CAoUSestSloupecData& GetSloupec() { return m_data; }
    const CAoUSestSloupecData& GetSloupec() const { return m_data; }

protected:
    // The checks both column pages make first: heading, order (an order behind the last
    // possible one is corrected before its code is returned), group and value; 0 when passed.
    int CheckZaklad();
    // The heading of a column refined by a component or label, and no sum under a text, a
    // date or an XML element.
    void AfterLoadSloupec();

    CAoUSestSloupecData& m_data;

private:
    void NaplnitSkupiny(CAoKontrolaPrvek& prvek) const;
    void NaplnitTypy(CAoKontrolaPrvek& prvek);
    void NaplnitHodnoty(CAoKontrolaPrvek& prvek);
    void NaplnitFormaty(CAoKontrolaPrvek& prvek);
    void NaplnitUzivNavesti(CAoKontrolaPrvek& prvek) const;
    void NaplnitTestovany(CAoKontrolaPrvek& prvek) const;
    void PridatPolozku(CAoKontrolaPrvek& prvek, const QString& text, qint32 data,
                       bool raditDleTextu) const;

    int m_idSkupina = 0;
    int m_idTyp = 0;
    int m_idHodnota = 0;
    int m_idFormat = 0;
    int m_idZarovnani = 0;
    int m_idMesic = 0;
    int m_idOpravy = 0;
    int m_idHodnoty = 0;
    int m_idUzivNavesti = 0;
    int m_idTestovany = 0;
    bool m_bRaditDleTextu = false;
};
