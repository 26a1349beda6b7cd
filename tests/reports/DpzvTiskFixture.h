#pragma once

// The settlement fixture with the printed forms read back: the pages printed to PDF through
// the print device as the print dialog hands them their printable area, read by pdftotext.

#include "DpzvFixture.h"
#include "PdfStrany.h"
#include "reports/CBoSestDpzVd2.h"

#include <QStringList>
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
