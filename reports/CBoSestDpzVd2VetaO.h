#pragma once

#include "db/recordsets/CAoDpzvVety.h"
#include "reports/CBoSestDpzVd2.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

class CBoSestavyTovarna;

// The employer's annual settlement of advance tax on employment income ("VYÚČTOVÁNÍ", form
// "25 5459 MFin 5459 - vzor č. 15", report kind 65): four sheets per tax office and settlement
// group of the report year, from the monthly, header and overpayment rows of the settlement
// source. The static form of each sheet is drawn afresh under the stored data at print time.
class CBoSestDpzVd2VetaO : public CBoSestDpzVd2
{
public:
    static constexpr int kDruh = 65;
    // The settlement parameter text: the option of leaving columns 6, 7, 8 empty, then the
    // payment amount and date replacing column 9 of months 1 to 12 (the 13th amount replaces
    // the total), then the headcounts of box 05.
    static constexpr int kRadekNevyplnovat678 = 10;
    static constexpr int kRadekOdvedeno = 12;
    static constexpr int kRadekPocetZam = 38;

    CBoSestDpzVd2VetaO(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void DrawList1(CAoSestStrana& page) const;
    void DrawList1Data(CAoSestStrana& page, qint32 urad) const;
    void FillList1(CAoSestStrana& page, const std::vector<CAoDpzv2VetaD>& d,
                   const std::vector<CAoDpzv2VetaG>& g);
    void DrawList2(CAoSestStrana& page) const;
    void DrawList3(CAoSestStrana& page) const;
    void DrawList4(CAoSestStrana& page) const;
    void FillList2(CAoSestStrana& page, const std::vector<CAoDpzv2VetaO>& o) const;
    void FillList3(CAoSestStrana& page, const std::vector<CAoDpzv2VetaO>& o) const;
    void FillList4(CAoSestStrana& page, const std::vector<CAoDpzv2VetaO>& o,
                   const std::vector<CAoDpzv2VetaD>& d, const std::vector<CAoDpzv2VetaG>& g) const;

    bool m_bNevyplnovat678 = false;
    std::array<QString, 13> m_strOdvedenoDatum;
    // Replacements read as whole numbers; none for an empty or refused line.
    std::array<std::optional<qint64>, 13> m_strOdvedenoKc;
    std::array<std::optional<qint64>, 13> m_strPocetZam;

private:
    // The amount paid in month m (1..12): its replacement, else the row's.
    qint64 odvedeno(int m, const CAoDpzv2VetaO& o) const;
    qint64 odvedenoCelkem(const std::vector<CAoDpzv2VetaO>& o) const;
    quint16 rok() const { return Param().obdobiOd.GetRok(); }

    // The replacements the constructor refused, told to the clerk when the pages are built.
    QStringList m_odmitnute;
};

// The static forms of the settlement's four sheets, in edition 15 or the older edition 12:
// sheet 1 (the payer, boxes 01 to 07, the report year in box 05), part I's monthly sheets and
// part II with its declaration.
void DpzvList1(CAoSestStrana& page, quint16 rok, bool vzor12);
void DpzvCastIMesice(const CBoSestava& sestava, CAoSestStrana& page, bool vzor12);
void DpzvCastIOdvody(CAoSestStrana& page, CAoSestavyPrint* print, bool vzor12);
void DpzvCastII(const CBoSestDpzVd2& sestava, CAoSestStrana& page, bool vzor12);

// The blank older edition 12 of the settlement's form (report kind 64): its four sheets with
// the report year, stored whole when the pages are built, to be filled in by hand.
class CBoSestDpzVd2VetaD : public CBoSestDpzVd2
{
public:
    static constexpr int kDruh = 64;

    using CBoSestDpzVd2::CBoSestDpzVd2;

    int BuildPages() override;
    void BuildList1(CAoSestStrana& page) const;
    void BuildList2(CAoSestStrana& page) const { DpzvCastIMesice(*this, page, true); }
    void BuildList3(CAoSestStrana& page) const { DpzvCastIOdvody(page, m_print, true); }
    void BuildList4(CAoSestStrana& page) const { DpzvCastII(*this, page, true); }
};

// The printed annual settlements of the employer's taxes with the report factory.
void RegisterSestavyDpzv(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy, ShowMessage hlaseni);
