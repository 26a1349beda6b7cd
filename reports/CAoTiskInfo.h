#pragma once

#include <QRect>

// What a print job tells the report drawing a page: the page being drawn (numbered from 1
// across the whole job) and the drawing area in 0.1 mm, which the page header sets.
struct CAoTiskInfo
{
    int m_nCurPage = 1;
    // left, top, right, bottom in 0.1 mm with y growing upwards (top the larger y).
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    // Set while the job writes a PDF file rather than printing or previewing.
    bool m_pdfExport = false;

    int Sirka() const { return m_right - m_left; }
    int Vyska() const { return m_top > m_bottom ? m_top - m_bottom : m_bottom - m_top; }
};
