#pragma once

#include "db/recordsets/CAoDpzvVety.h"
#include "reports/CBoSestDpzVd2.h"

#include <QtGlobal>
#include <cstddef>
#include <vector>

// The attachment of the settlement of tax withheld at the special rate ("PŘÍLOHA K VYÚČTOVÁNÍ
// DANĚ", form "25 5466/A MFin 5466/A - vzor č. 8", report kind 71): the corrections of
// withholding made in the tax period, for every tax office and settlement group of the report
// year a first sheet of 16 rows, continuation sheets of 30 and a last sheet of 10 rows with the
// signature and the instructions.
class CBoSestDpzVS2VetaF : public CBoSestDpzVd2
{
public:
    static constexpr int kDruh = 71;
    static constexpr int kListPrvni = 1;
    static constexpr int kListDalsi = 2;
    static constexpr int kListPosledni = 3;
    static constexpr std::size_t kRadkuPrvni = 16;
    static constexpr std::size_t kRadkuDalsi = 30;
    static constexpr std::size_t kRadkuPosledni = 10;

    using CBoSestDpzVd2::CBoSestDpzVd2;

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void DrawPrvniList(CAoSestStrana& page) const;
    void DrawDalsiList(CAoSestStrana& page) const;
    void DrawPosledniList(CAoSestStrana& page) const;
    void FillPrvniList(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzvS2VetaE>& radky,
                       std::size_t od) const;
    void FillDalsiList(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzvS2VetaE>& radky,
                       std::size_t od) const;
    void FillPosledniList(CAoSestStrana& page, qint32 urad,
                          const std::vector<CAoDpzvS2VetaE>& radky, std::size_t od) const;
};
