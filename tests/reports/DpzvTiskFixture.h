#pragma once

// The settlement fixture with the printed forms read back: the pages printed to PDF through
// the print device as the print dialog hands them their printable area, read by pdftotext.

#include "DpzvFixture.h"
#include "PdfStrany.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestDpzVd2.h"
#include "support/RozvrzeniFormulare.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

class DpzvTiskFixture : public DpzvFixture
{
protected:
    // The pages printed to PDF and read back, without diacritics.
    static QStringList pdf(CBoSestDpzVd2& s, int stran) { return dukaz::PdfStrany(s, stran, true); }

    // The sheet kinds of the built pages in order.
    static std::vector<int> druhyStran(const CBoSestava& s)
    {
        std::vector<int> v;
        for (std::size_t i = 0; i < s.Definice().PocetStran(); ++i)
            v.push_back(s.Definice().GetStrana(i).m_varianta);
        return v;
    }

    // Sheet `cislo` of the `stran` the report lays out, drawn as the printer gets it on an
    // upright form's area, each text where the device drew it.
    static std::vector<CAoTistenyText> nakreslenyList(CBoSestDpzVd2& s, int stran, int cislo)
    {
        return rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s.SetPrint(&device);
            ASSERT_EQ(s.PreparePages(1), stran);
            CAoTiskInfo info;
            info.m_nCurPage = cislo;
            info.m_right = 2020;
            info.m_bottom = -2880;
            s.DrawPage(info);
            s.SetPrint(nullptr);
        });
    }

    // A text one character per box, as pdftotext reads the boxes.
    static QString boxy(const char* text)
    {
        QStringList znaky;
        for (const QChar c : dukaz::bez(text))
            if (c != QLatin1Char(' '))
                znaky << QString(c);
        return znaky.join(QLatin1Char(' '));
    }
};
