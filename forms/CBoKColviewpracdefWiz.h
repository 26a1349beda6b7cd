#pragma once

#include "common/CAoColViewPrac.h"
#include "forms/CBoKSloupecbaseWiz.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The controller of the five user columns of the employee list: the heading of each column and,
// for the current column, its report value, format, alignment and refining wage component in
// the column edit buffer; the other columns wait in working copies until they become current.
// Confirmed, the five copies are written into the caller's records.
class CBoKColviewpracdefWiz : public CBoKSloupecbaseWiz
{
public:
    static constexpr int kSloupcu = 5;
    using Sloupce = std::array<CAoColViewPrac, kSloupcu>;

    CBoKColviewpracdefWiz(CAoUSestSloupecData* data, qint32 id, const CAoParamDDX& param);

    // The caller's five records: kept as the target, copied, the first column loaded.
    void SetSloupce(Sloupce* sloupce);
    // The current column's copy into the headings and the edit buffer.
    void LoadSloupec();
    // The current column's heading and value: 0, or the code of the first fault.
    int CheckSloupec() const;
    // A radio button chose another column: refused with the check's code while the current
    // column is incomplete; otherwise the current column is kept and the chosen one loaded.
    int OnSloupecZmenen(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // "Smazat definici sloupce": the current column emptied.
    void SmazatSloupec();
    // A wage component picked for the value.
    void SetSlozka(quint16 kod);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}

    const CAoColViewPrac& GetKopie(int index) const { return m_kopie.at(std::size_t(index)); }
    bool IsPrazdny() const;

    qint32 m_sloupec = 0;
    std::array<QString, kSloupcu> m_nadpisy;

private:
    void ulozitAktualni();

    Sloupce m_kopie;
    Sloupce* m_cil = nullptr;
};
