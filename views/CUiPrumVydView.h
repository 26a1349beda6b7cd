#pragma once

#include "common/CAoObdobi.h"
#include "ui/CZulpasList.h"
#include "ui/IPrikazyPohledu.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

class CAoPracPomerS;
class ISeznamyStav;
class QShortcut;
class QWidget;

// The working records of one employment relation from which average earnings, insurance
// bases, observed periods, holiday and the disability-share data are derived: one row per
// record item with its unit, the sum over a chosen span and the values of the last thirteen
// months. It writes nothing.
class CUiPrumVydView : public CZulpasList, public IPrikazyPohledu
{
public:
    static constexpr int kView = 44085;
    // Group flags.
    static constexpr quint8 kPrumer = 0x01;
    static constexpr quint8 kZapocitatelny = 0x02;
    static constexpr quint8 kSledovane = 0x04;
    static constexpr quint8 kDovolena = 0x08;
    static constexpr quint8 kOzp = 0x10;
    static constexpr quint8 kPrepinace = 0x20;
    static constexpr quint8 kVse = 0x1F;
    // Spans of column 2.
    enum Rozpeti : quint8
    {
        kRok = 0,
        kCtvrtleti = 1,
        kPololeti = 2,
        kDvanactMesicu = 3
    };
    // The commands of the view.
    static constexpr int kCmdSkupina = 44290; // to 44294
    static constexpr int kCmdPrepinace = 44396;
    static constexpr int kCmdVse = 44397;
    static constexpr int kCmdRok = 44392;
    static constexpr int kCmdPololeti = 44393;
    static constexpr int kCmdCtvrtleti = 44394;
    static constexpr int kCmdDvanact = 44395;
    // The drop-down of the spans on the view's bar; choosing it does nothing.
    static constexpr int kCmdSumarni = 44295;
    // The group and span commands, in the order the menu offers them (0 a separator).
    static constexpr int kPrikazyZobrazeni[] = {kCmdSkupina,     kCmdSkupina + 1, kCmdSkupina + 2,
                                                kCmdSkupina + 3, kCmdSkupina + 4, 0,
                                                kCmdPrepinace,   kCmdVse,         0,
                                                kCmdRok,         kCmdPololeti,    kCmdCtvrtleti,
                                                kCmdDvanact};
    static constexpr int kPrikazyRozpeti[] = {kCmdRok, kCmdPololeti, kCmdCtvrtleti, kCmdDvanact};
    // Whether the command shows a mark of the view's groups or span.
    static bool IsPrikazZobrazeni(int prikaz);

    struct Radek
    {
        int polozka = 0;
        quint8 skupina = 0;
        QStringList texty;
    };

    CUiPrumVydView(CZulpasListHost* host, ISeznamyStav& stav, const CBoFormKontext& kontext,
                   QWidget* parent = nullptr);

    // The rows of the relation for the flags and span in month `obdobi`.
    static std::vector<Radek> Radky(const CAoPracPomerS& pomer, quint8 skupiny, quint8 rozpeti,
                                    const CAoObdobi& obdobi);
    // The first and the last month of the span ending with `obdobi`.
    static void GetRozpeti(quint8 rozpeti, const CAoObdobi& obdobi, CAoObdobi& od, CAoObdobi& do_);
    // The column titles: value, unit, the span, thirteen months back from `obdobi`.
    static QStringList GetTitulky(quint8 rozpeti, const CAoObdobi& obdobi);

    quint8 GetSkupiny() const { return m_skupiny; }
    quint8 GetRozpeti() const { return m_rozpeti; }
    // The flags and span kept as the view's 16-bit parameter (flags low, span high).
    void SetParam(qint16 param);
    qint16 GetParam() const { return qint16(m_skupiny | (m_rozpeti << 8)); }

    // Runs a command of the view; false for any other command.
    bool OnCommand(int prikaz) override;
    // Its group, span and summary commands are always offered while it is shown.
    int GetCommandState(int prikaz) const override;

    // Insert (44023): a component of the monthly lists for the relation shown, chosen as the
    // insert mode the list shares with the pay slip says, and handed to the document as its
    // component command.
    bool IsInsertAllowed() const;
    void OnInsert() override;
    // The relation a new item goes to: the one shown, else the employee's first relation.
    qint16 GetPomerVlozeni() const;
    // The code dialog of insert modes 1 and 2 (the tests answer it); false on cancel.
    using ZadaniKodu = std::function<bool(QString& text)>;
    void SetZadaniKodu(ZadaniKodu zadani) { m_zadaniKodu = std::move(zadani); }
    bool IsCommandChecked(int prikaz) const;

    void OnInitialUpdate() override;
    int GetShortcutCount() const { return int(m_zkratky.size()); }

protected:
    bool IsRowShaded(int row, qint64 data) const override;
    QColor GetShadeColor(int row, qint64 data) const override;
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    void zmena();

    ISeznamyStav& m_stav;
    ZadaniKodu m_zadaniKodu;
    // The Ctrl+letter shortcuts of the components, children of the view.
    std::vector<QShortcut*> m_zkratky;
    quint8 m_skupiny = kVse;
    quint8 m_rozpeti = kRok;
};
