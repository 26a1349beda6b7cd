#pragma once

#include "platform/COleDateTime.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <array>

class CItemSink;
class CBoFormKontext;

// The values of the employee pre-selection as its four pages edit them, with the rules the
// pages share: which pages restrict the selection (their tab icon), the clearing of every
// criterion, the negation word of the twelve "reversed" check boxes and the kind-of-activity
// table of the processed year. The personal-number and record-id lists are shared by the first
// and third pages; the first page shows them on one line and keeps what it showed.
class CBoPracPredvyber
{
public:
    // Negation word, one bit per check box of the fourth page.
    enum Negace : quint32
    {
        kNegJmeno = 0x001,
        kNegUtvar = 0x002,
        kNegStredisko = 0x004,
        kNegCinnost = 0x008,
        kNegZakazka = 0x010,
        kNegOsCisla = 0x020,
        kNegUkoncene = 0x040,
        kNegDruh = 0x080,
        kNegRCislo = 0x100,
        kNegZacatekKonec = 0x200,
        kNegZdroj = 0x400,
        kNegPomery = 0x800,
    };
    // The check boxes of the negation word in bit order: control id, bit and label.
    struct NegaceBox
    {
        int id;
        quint32 bit;
        const char* text;
    };
    static const std::array<NegaceBox, 12> kNegaceBoxy;

    // The open firm's units, sources, cost centres, activities and orders as the combo boxes of
    // the filter page offer them, the chosen values selected; nothing without an open firm.
    struct StrukturaCombo
    {
        CItemSink& utvary;
        CItemSink& zdroje;
        CItemSink& strediska;
        CItemSink& cinnosti;
        CItemSink& zakazky;
    };

    // A default-made set of values has dates of day 0: Vymazat makes them empty.
    struct Hodnoty
    {
        QString jmeno;
        QString rCislo;
        QString osCisla;
        QString pkCisla;
        // The kind of the processed year's table; -1 none.
        qint32 druh = -1;
        qint32 utvar = 0;
        qint32 zdroj = 0;
        qint32 stredisko = 0;
        qint32 cinnost = 0;
        qint32 zakazka = 0;
        qint32 prUkonceno = 0;
        qint32 presVlastni = 0;
        COleDateTime prZacat1;
        COleDateTime prZacat2;
        qint32 prZKAndOr = 0;
        COleDateTime prKonec1;
        COleDateTime prKonec2;
        COleDateTime prZamPOd;
        COleDateTime prZamPDo;
        qint32 tridit = 0;
        qint32 descending = 0;
        quint32 negVyber = 0;
    };

    explicit CBoPracPredvyber(const Hodnoty& hodnoty) : m_hodnoty(hodnoty) {}

    Hodnoty& GetHodnoty() { return m_hodnoty; }
    const Hodnoty& GetHodnoty() const { return m_hodnoty; }
    void NaplnitStrukturu(const CBoFormKontext& kontext, const StrukturaCombo& combo) const;

    // The lists as the first page shows them: every line break replaced by ";".
    static QString FormatJednaRadka(const QString& seznam);
    // The first page is shown: its copies of the two lists are made.
    void ZobrazitSeznamy();
    // The first page is left with the edited texts: a text that differs from the one shown
    // replaces the shared list as typed.
    void PrevzitSeznamy(const QString& osCisla, const QString& pkCisla);
    const QString& GetOsCislaZobrazena() const { return m_osCislaZobrazena; }
    const QString& GetPkCislaZobrazena() const { return m_pkCislaZobrazena; }

    // Whether the pages restrict the selection (the tab shows the icon).
    bool IsFiltrOmezuje() const;
    bool IsOsCislaOmezuje() const { return !m_hodnoty.osCisla.isEmpty(); }
    bool IsNegaceOmezuje() const { return m_hodnoty.negVyber != 0; }

    // "Žádný filtr": every criterion off, the sort by name ascending, nothing reversed.
    void Vymazat();

    // The kinds of activity offered for the processed year: string id and kind code.
    static QList<QPair<int, qint32>> GetDruhy(bool po2008);

private:
    Hodnoty m_hodnoty;
    QString m_osCislaZobrazena;
    QString m_pkCislaZobrazena;
};
