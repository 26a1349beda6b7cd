#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <vector>

class IKonfigSlVyber;

// The rows and cell texts of the wage-component definition list: a row per thousands group of
// codes, in groups 1 and 2 a row per hundred block that has definitions, and under them the
// listed components (information bit 0x08) of every expanded group or block. Which groups and
// blocks are expanded is the document's set of category commands.
class CBoPopisSlSeznam
{
public:
    // Item data: 70000 + group x 1000 a group row, 80000 + the block's first code a block row,
    // below 70000 the component's code.
    static constexpr qint64 kSkupina = 70000;
    static constexpr qint64 kPodskupina = 80000;
    static constexpr int kImageSlozka = 415;
    static constexpr int kImagePodskupina = 413;
    static constexpr int kImagePodskupinaRozbalena = 414;
    static constexpr int kImageSkupina = 416;
    static constexpr int kImageSkupinaRozbalena = 417;
    static constexpr int kPocetSloupcu = 16;

    struct Radek
    {
        qint64 data;
        int image;
        bool operator==(const Radek&) const = default;
    };

    static bool IsSkupina(qint64 data) { return data >= kSkupina && data < kPodskupina; }
    static bool IsPodskupina(qint64 data) { return data >= kPodskupina; }
    static bool IsSlozka(qint64 data) { return data > 0 && data < kSkupina; }
    // The group (1 to 6) of any row.
    static int Skupina(qint64 data);

    // The catalogue of the window's period state, expanded as `rozbaleni` says.
    CBoPopisSlSeznam(const IKonfigSlVyber& rozbaleni, const CBoFormKontext& kontext)
        : m_rozbaleni(rozbaleni), m_kontext(kontext)
    {
    }

    // The rows of the view (44161 group 1, 44162 group 2, 44160 groups 3 and 6, 44165 groups 4
    // and 5, any other view all six).
    std::vector<Radek> GetRadky(int viewId) const;
    // The cell text of a row.
    QString GetText(qint64 data, int sloupec) const;
    // Whether the row `r` stands before the record `l` that the list is to select again.
    static bool IsPred(qint64 r, qint64 l);
    static bool IsStinovany(qint64 data);
    static QColor GetBarva(qint64 data);

private:
    bool IsRozbalena(int skupina) const;
    bool IsPodskupinaRozbalena(int skupina, int blok) const;

    const IKonfigSlVyber& m_rozbaleni;
    CBoFormKontext m_kontext;
};
