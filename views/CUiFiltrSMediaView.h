/*
 * Binds the filter list template to collecting media: the static members give it the row type,
 * dialog, view id and loader, and the view class only inherits the template's constructors.
 */
#pragma once

#include "common/CAoFiltrMedia.h"
#include "forms/CUiKFiltrmediaDlg.h"
#include "forms/FirmaData.h"
#include "views/CUiFiltrMediaSeznam.h"

// The filters of a collecting medium (view 44114, table FILTR_MEDIA).
struct FiltrSMediaDruh
{
    using Filtr = CAoFiltrMedia;
    using Dialog = CUiKFiltrmediaDlg;
    static constexpr int kView = 44114;
    static constexpr int kPrvniText = 5781;
    static constexpr int kFormaty[] = {kColFmtLeft, kColFmtLeft, kColFmtLeft, kColFmtLeft};
    static void Nacist(const CBoFormKontext& kontext, qint32 medium,
                       CBoVector<CAoFiltrMedia>& filtry)
    {
        FirmaData::NacistFiltry(kontext, medium, filtry);
    }
    static std::array<QString, 4> Bunky(const CAoFiltrMedia& f)
    {
        // The template's FillRows reads exactly four cells and stores the row's cislo with cell 0.
        return {f.popis, f.FormatUcet(), f.cislo_pobocky, f.FormatZpusob()};
    }
};

class CUiFiltrSMediaView : public CUiFiltrMediaSeznam<FiltrSMediaDruh>
{
public:
    using CUiFiltrMediaSeznam::CUiFiltrMediaSeznam;
};
