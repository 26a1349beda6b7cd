#pragma once

#include "db/recordsets/CAoDpzvVety.h"
#include "reports/CBoSestDpzVd2.h"

#include <QtGlobal>
#include <cstddef>
#include <vector>

// Attachment no. 2 of the annual settlement of advance tax ("PŘEHLED SOUHRNNÝCH ÚDAJŮ", form
// "25 5530 MFin 5530 - vzor č. 6", report kind 67): the summary data of the payroll sheets of
// the non-resident taxpayers, for every tax office and settlement group of the report year an
// overview page, a table sheet of two lying pages for every 30 taxpayers and the instructions
// with the signature.
class CBoSestDpzVd2VetaC : public CBoSestDpzVd2
{
public:
    static constexpr int kDruh = 67;
    static constexpr int kStranaPrehled = 1;
    static constexpr int kStranaTabulka2 = 2;
    static constexpr int kStranaTabulka3 = 3;
    static constexpr int kStranaPouceni = 4;
    static constexpr std::size_t kRadkuListu = 30;

    CBoSestDpzVd2VetaC(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void FillPrehled(CAoSestStrana& page, qint32 urad,
                     const std::vector<CAoDpzv2VetaC>& radky) const;
    void FillTabulkaStr2(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzv2VetaC>& radky,
                         std::size_t od) const;
    void FillTabulkaStr3(CAoSestStrana& page, qint32 urad, const std::vector<CAoDpzv2VetaC>& radky,
                         std::size_t od) const;
    // The instructions page carries no data of its own.
    void FillPouceni(CAoSestStrana& page, qint32 urad,
                     const std::vector<CAoDpzv2VetaC>& radky) const;

    // The static forms, drawn at print time onto a page that carries the stored page's second
    // key (the number of table sheets on the overview, the sheet number on a table page).
    void DrawPrehled(CAoSestStrana& page) const;
    void DrawTabulkaStr2(CAoSestStrana& page) const;
    void DrawTabulkaStr3(CAoSestStrana& page) const;
    void DrawPouceni(CAoSestStrana& page) const;

private:
    // The payer's tax number and the period in the head of a table page.
    void FillHlavaTabulky(CAoSestStrana& page) const;
};

// Sets bit month - 1 (month 1 to 12) of the mask to the value; other months leave it as it is.
void SetMesicBit(quint32& maska, int mesic, bool hodnota);
