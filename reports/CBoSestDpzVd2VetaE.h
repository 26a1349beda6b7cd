#pragma once

#include "db/recordsets/CAoDpzvVety.h"
#include "reports/CBoSestDpzVd2.h"

#include <QtGlobal>
#include <cstddef>
#include <vector>

// What attachments 3 and 4 of the annual settlement share: for every tax office and settlement
// group of the report year a first sheet, continuation sheets while rows are left and a
// signature sheet, each sheet's static form drawn at print time under its stored data.
template <class Sestava> class CBoSestDpzVd2Opravy : public CBoSestDpzVd2
{
public:
    static constexpr int kListPrvni = 1;
    static constexpr int kListDalsi = 2;
    static constexpr int kListPodpis = 3;

    using CBoSestDpzVd2::CBoSestDpzVd2;

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    // The closing block in its attachment wording, the date the day of printing.
    void DrawPodpisovyList(CAoSestStrana& page) const;
};

// Attachment no. 3 of the annual settlement of advance tax ("PŘÍLOHA K VYÚČTOVÁNÍ", form "25
// 5490 MFin 5490 - vzor č. 10", report kind 68): the corrections of advances and tax and of
// tax relief made in the tax period, a first sheet of 17 rows and continuation sheets of 29.
class CBoSestDpzVd2VetaE : public CBoSestDpzVd2Opravy<CBoSestDpzVd2VetaE>
{
public:
    static constexpr int kDruh = 68;
    static constexpr std::size_t kRadkuPrvni = 17;
    static constexpr std::size_t kRadkuDalsi = 29;

    using CBoSestDpzVd2Opravy::CBoSestDpzVd2Opravy;

    void DrawPrvniList(CAoSestStrana& page) const;
    void DrawDalsiList(CAoSestStrana& page) const;
    void FillPrvniList(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzv2VetaE>& radky,
                       std::size_t od) const;
    void FillDalsiList(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzv2VetaE>& radky,
                       std::size_t od) const;
};

// Attachment no. 4 ("Příloha č. 4", form "25 5531 MFin 5531 - vzor č. 5", report kind 69): the
// additional corrections of the monthly tax bonus and of the bonus paid from the annual
// settlement, 14 rows on the first sheet and 26 on each continuation sheet.
class CBoSestDpzVd2VetaF : public CBoSestDpzVd2Opravy<CBoSestDpzVd2VetaF>
{
public:
    static constexpr int kDruh = 69;
    static constexpr std::size_t kRadkuPrvni = 14;
    static constexpr std::size_t kRadkuDalsi = 26;

    using CBoSestDpzVd2Opravy::CBoSestDpzVd2Opravy;

    void DrawPrvniList(CAoSestStrana& page) const;
    void DrawDalsiList(CAoSestStrana& page) const;
    void FillPrvniList(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzv2VetaF>& radky,
                       std::size_t od) const;
    void FillDalsiList(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzv2VetaF>& radky,
                       std::size_t od) const;
};

extern template class CBoSestDpzVd2Opravy<CBoSestDpzVd2VetaE>;
extern template class CBoSestDpzVd2Opravy<CBoSestDpzVd2VetaF>;
