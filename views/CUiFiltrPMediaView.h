/*
 * Supplies the payment-medium variant of the filter list: a struct of static members from which
 * the CUiFiltrMediaSeznam template takes its row type, dialog, loader and columns, and a view
 * class that adds nothing but the inherited constructors.
 */
#pragma once

#include "common/CAoFiltrPMedia.h"
#include "forms/CUiKFiltrPmediaDlg.h"
#include "forms/FirmaData.h"
#include "views/CUiFiltrMediaSeznam.h"

// The filters of a payment medium (view 44113, table FILTR_PMEDIA).
struct FiltrPMediaDruh
{
    using Filtr = CAoFiltrPMedia;
    using Dialog = CUiKFiltrPmediaDlg;
    static constexpr int kView = 44113;
    static constexpr int kPrvniText = 5761;
    static constexpr int kFormaty[] = {kColFmtLeft, kColFmtLeft, kColFmtLeft, kColFmtRight};
    static void Nacist(const CBoFormKontext& kontext, qint32 medium,
                       CBoVector<CAoFiltrPMedia>& filtry)
    {
        FirmaData::NacistFiltry(kontext, medium, filtry);
    }
    static std::array<QString, 4> Bunky(const CAoFiltrPMedia& f)
    {
        // The order follows kFormaty, so the priority lands in the right-aligned fourth column.
        return {f.popis, f.FormatUcet(), f.cislo_pobocky, f.FormatPriorita()};
    }
};

class CUiFiltrPMediaView : public CUiFiltrMediaSeznam<FiltrPMediaDruh>
{
public:
    using CUiFiltrMediaSeznam::CUiFiltrMediaSeznam;
};
