#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// The choice of which wage components to remove from the employees' monthly lists of the month
// in use, and from which employees. The controller only holds and checks the choice; the
// removal command that opens the form removes the items afterwards, asking this controller
// for each item's code whether it is chosen and whether the user may delete it.
class CBoKZslozWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaSeznamKodu = 16011;

    // The user's access to deleting an item of a component code: 0 granted, else denied.
    using PravoZruseni = std::function<int(quint16 kod)>;

    CBoKZslozWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
    int Save(int) override { return 0; }
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // The change handler of the code text: stores it and refuses a list that is not valid.
    int OnKody(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Decimal codes and ranges "from:to", each optionally preceded by "+" (include) or "-"
    // (exclude), separated by "+", "-", "," or ";"; the empty text is valid.
    static bool IsSeznamKodu(const QString& text);
    // Whether the code passes the code text under the code filter: with "only the listed
    // codes" when the first item that covers it includes it, with "all except the listed
    // codes" when no item covers it.
    bool IsKodVybran(quint16 kod) const;
    // The access check the removal asks for each item; none: the user's rights are not limited.
    void SetPravoZruseni(PravoZruseni pravo) { m_pravo = std::move(pravo); }
    // Whether an item of the code is to be removed: it passes the code text and the user may
    // delete items of that component.
    bool SmiZrusit(quint16 kod) const;

    QString m_osobniCisla;
    QString m_kody;
    // 0 the employees selected in the table, 1 a new choice by the two settlement flags.
    qint32 m_vyberPracovniku = 0;
    // 0 all except the listed personal numbers, 1 only the listed ones.
    qint32 m_filtrOsCisel = 0;
    qint32 m_prvniVyuctovani = 1;
    qint32 m_druheVyuctovani = 1;
    // 0 all except the listed codes, 1 only the listed codes.
    qint32 m_filtrKodu = 0;
    qint32 m_mzdy = 0;
    qint32 m_nahrady = 0;
    qint32 m_dan = 0;
    qint32 m_pojisteni = 0;
    qint32 m_zalohy = 0;
    qint32 m_srazky = 0;
    qint32 m_dalsiPracovnik = 0;
    qint32 m_dalsiPomer = 0;

private:
    PravoZruseni m_pravo;
};
