#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <vector>

class IKonfigSlVyber;

// The headless side of the statistics group lists: which rows the list of one part shows
// (groups, sub-groups and wage components), what their cells say, how they are coloured, and
// the changes of one indicator bit in one component or a whole group, each written at once to
// the firm's definition row and kept in the catalogue. One list edits infstatist, the other
// infstat104.
class CBoKSkupinySlozek
{
public:
    enum class Maska
    {
        InfStatist,
        InfStat104
    };

    // Item data of the rows: 71000 to 76000 the group rows, 80000 + the hundred the sub-group
    // rows, below 70000 the component codes.
    static constexpr qint64 kSkupinaRadek = 70000;
    static constexpr qint64 kPodskupinaRadek = 80000;
    // Images of the document's image list.
    static constexpr int kImageSkupina = 416;
    static constexpr int kImageSkupinaVybrana = 417;
    static constexpr int kImagePodskupina = 413;
    static constexpr int kImagePodskupinaVybrana = 414;
    static constexpr int kImageSlozka = 415;
    static constexpr int kPocetSloupcu = 10;

    struct Radek
    {
        qint64 data;
        int image;
    };

    // The catalogue, the firm and the data services are those of the context.
    CBoKSkupinySlozek(Maska maska, IKonfigSlVyber& stav, const CBoFormKontext& kontext)
        : m_maska(maska), m_stav(stav), m_kontext(kontext)
    {
    }

    // The rows of the part shown by the command, in list order.
    std::vector<Radek> GetRadky(int prikaz) const;
    // The cell text of a row.
    QString GetText(qint64 data, int sloupec) const;
    // "Název -> " and the selected indicator's name.
    QString GetNazevSloupce1() const;
    // The row's background; an invalid colour for the window's own.
    static QColor GetBarva(qint64 data);
    // Whether the sought row `s` sorts after the row `a`, for the re-selection of the nearest
    // row when the sought one is gone.
    static bool IsPred(qint64 a, qint64 s);

    static bool IsSkupina(qint64 data) { return data >= kSkupinaRadek && data < kPodskupinaRadek; }
    static bool IsPodskupina(qint64 data) { return data >= kPodskupinaRadek; }
    static bool IsSlozka(qint64 data) { return data > 0 && data < kSkupinaRadek; }

    // "Oprava": the selected bit toggled in the component's mask; false for a code without a
    // definition.
    bool Oprava(qint64 data);
    // "Nastavit skupinu" / "Zrušit skupinu" on a group or sub-group row: every definition of
    // its range that is shown in the lists (information bit 0x08) gets the bit set or cleared.
    // The number of components changed.
    int Skupina(qint64 data, bool nastavit);

    quint32 GetMaska(quint16 kod) const;

private:
    void ulozit(quint16 kod, quint32 maska);

    Maska m_maska;
    IKonfigSlVyber& m_stav;
    CBoFormKontext m_kontext;
};
