#pragma once

#include "db/recordsets/CAoDpzvVety.h"
#include "reports/CBoSestDpzVd2.h"

#include <QtGlobal>
#include <vector>

// Attachment no. 1 of the settlement of advance tax ("POČET ZAMĚSTNANCŮ", form "25 5490/1 MFin
// 5490/1 - vzor č. 9", report kind 66): the employees by place of work, 18 places a table
// sheet, each table sheet followed by a signature sheet, for every tax office and settlement
// group of the report year.
class CBoSestDpzVd2VetaB : public CBoSestDpzVd2
{
public:
    static constexpr int kDruh = 66;
    static constexpr int kRadkuListu = 18;
    static constexpr int kListTabulka = 1;
    static constexpr int kListPodpis = 2;

    using CBoSestDpzVd2::CBoSestDpzVd2;

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void FillList(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzv2VetaB>& radky,
                  std::size_t od) const;
    void DrawPodpisovyList(CAoSestStrana& page) const;
    void DrawList(CAoSestStrana& page, int list, int listu) const;
};
